#pragma once

#include <deque>

namespace engine {

/// The speed of a finger along one axis from its recent positions.
class VelocityTracker {
 public:
  /// Seconds of history that count: a finger that rested longer than this before lifting
  /// has no speed left.
  static constexpr double kWindowSeconds = 0.1;

  void reset() { samples_.clear(); }
  /// The finger was at `position` (points) at `time` (seconds, never decreasing).
  void add(double time, float position);
  /// Points per second over the samples of the last kWindowSeconds before `now`; 0 when they
  /// span no time.
  float velocity(double now) const;

 private:
  struct Sample {
    double time;
    float position;
  };
  std::deque<Sample> samples_;
};

}  // namespace engine
