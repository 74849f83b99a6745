#pragma once

#include <string>
#include <vector>

namespace engine {
class KvStore;
}

/// What the store of a launched game holds whatever the player did: counters never below 0,
/// a balance below the limit (unless `overLimitAllowed`: a mini-game's bonus may lift it), the
/// fryer's 15 records of 28 bytes with whole characters in the occupied ones, and the
/// wallpaper and collection status arrays of their lengths holding only 0, 1 and 2. One line
/// a problem; none when all holds.
std::vector<std::string> storeProblems(const engine::KvStore& store, bool overLimitAllowed);
