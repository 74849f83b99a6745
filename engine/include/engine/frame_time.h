#pragma once

namespace engine {

/// Seconds by which accumulated frame time may fall short of a due moment and still count as
/// having reached it. Frame steps are floats, so 60 steps of 1/60 s can sum to a hair below
/// 1 s; without this tolerance a 1 s timer or action would end one frame late.
inline constexpr double kFrameTimeTolerance = 1e-6;

}  // namespace engine
