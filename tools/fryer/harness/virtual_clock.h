#pragma once

#include <atomic>
#include <cstdint>

namespace harness {

/// The device clock of a scenario: it stands still except when frames run (1/60 s each) or
/// the scenario sets or moves it. Frame steps are counted, not summed, so a long run does not
/// drift. Read from any thread; changed on the main thread only.
class VirtualClock {
 public:
  static constexpr double kDefaultStart = 1700000000;
  static constexpr double kFrameStep = 1.0 / 60.0;

  explicit VirtualClock(double start = kDefaultStart);
  /// Makes this the source of engine::DeviceClock until `uninstall`.
  void install();
  void uninstall();

  /// Unix seconds.
  void set(double seconds);
  void advance(double seconds);
  /// One frame's step.
  void stepFrame();
  double now() const { return now_.load(); }

 private:
  void publish();

  double base_;
  int64_t frames_ = 0;
  std::atomic<double> now_;
};

}  // namespace harness
