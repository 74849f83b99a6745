/*
 * Turns elapsed time into a growth step and shortens a duration under a boost.
 */
#include "fryer/growth_timing.h"

#include <algorithm>
#include <cmath>

namespace growth_timing {
namespace {
constexpr float kStepCeiling = 1000.0f;
}  // namespace

int stepAt(long elapsed, int duration) {
  // With duration 90, elapsed 10 gives 1 and 11 gives 2.
  float step = std::ceil(9.0f * float(elapsed) / float(std::max(duration, 1)));
  return int(std::clamp(step, -kStepCeiling, kStepCeiling));
}

int boostedDuration(int base, bool boostRunning, int multiplier) {
  if (!boostRunning || multiplier < 1) return base;
  return base / multiplier;
}

}  // namespace growth_timing
