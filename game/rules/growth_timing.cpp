/*
 * Works out growth stages and boost times from the seconds passed in; it reads no clock and keeps
 * no state.
 */
#include "rules/growth_timing.h"

#include <algorithm>
#include <cmath>

namespace growth_timing {
namespace {
constexpr float kStepCeiling = 1000.0f;
constexpr int kTwentyfold = 20;
constexpr long kTwentyfoldLength = 600;
constexpr long kDayLongLength = 86400;
}  // namespace

int stepAt(long elapsed, int duration) {
  // With a duration of 1500, elapsed 1500 still gives 9 and 1501 gives 10. Clamping before the
  // cast keeps huge quotients within int range.
  float step = std::ceil(9.0f * float(elapsed) / float(std::max(duration, 1)));
  return int(std::clamp(step, -kStepCeiling, kStepCeiling));
}

int boostedDuration(int base, bool boostRunning, int multiplier) {
  if (!boostRunning || multiplier < 1) return base;
  return base / multiplier;
}

long boostSecondsLeft(long start, int multiplier, long now) {
  if (start == 0) return 0;
  const long length = multiplier == kTwentyfold ? kTwentyfoldLength : kDayLongLength;
  const long elapsed = now - start;
  if (elapsed < 0) return 0;
  return std::max(length - elapsed, 0L);
}

}  // namespace growth_timing
