#pragma once

#include "play_style.h"

#include <cstdint>

namespace balance {

/// The work no simulator of a style can leave out: at every visit a fryer of seeds drawn from
/// the visit's table row, each with its harvest reward credited. No growth, no walk, no
/// milestones: the floor the simulator is measured against. Returns the sum of the balances.
int64_t playReference(const PlayStyle& style, int first, int count, int days, uint64_t seed);

}  // namespace balance
