#pragma once

namespace desktop_host {

/// Host timers count time as differences of device-clock readings near 1.7e9 s, which carry
/// rounding of a few tenths of a microsecond each; a timer is due once less than this is left.
inline constexpr double kTimerTolerance = 1e-3;

}  // namespace desktop_host
