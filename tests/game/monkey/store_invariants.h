#pragma once

#include <cstdint>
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

/// What the player has achieved: it never goes back except through the full game reset.
struct Progress {
  int history = 0;
  int made = 0;
  int highScore1 = 0;
  int highScore2 = 0;
  int miniGame1 = 0;
  int miniGame2 = 0;
  bool agreed = false;              ///< the terms accepted
  std::vector<int32_t> collection;  ///< the four arrays one after the other
  std::vector<int32_t> wallpapers;

  static Progress of(const engine::KvStore& store);
  /// After the full reset: the terms not yet accepted, nothing earned, nothing made.
  bool looksReset() const;
};

/// What went back from `before` to `after`, one line each; nothing when `after` is a reset.
std::vector<std::string> lostProgress(const Progress& before, const Progress& after);
