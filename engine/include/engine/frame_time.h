#pragma once

#include <cmath>

namespace engine {

/// Seconds by which accumulated frame time may fall short of a due moment and still count as
/// having reached it. Frame steps are floats, so 60 steps of 1/60 s can sum to a hair below
/// 1 s; without this tolerance a 1 s timer or action would end one frame late.
inline constexpr double kFrameTimeTolerance = 1e-6;

/// Most runs of a repeating callback or action made up within one frame; the rest of a long
/// stall is dropped so that a tiny interval after a huge frame cannot freeze the game.
inline constexpr int kMaxCatchUpRuns = 1000;

/// A frame step fit to advance clocks by: negative, NaN and infinite steps (a clock that
/// jumped back or broke) count as 0, so that no timer or action is thrown off for good.
inline float usableFrameTime(float dt) { return dt > 0 && std::isfinite(dt) ? dt : 0; }

}  // namespace engine
