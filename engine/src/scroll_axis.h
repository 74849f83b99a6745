#pragma once

#include <cmath>

namespace engine {

/// The motion of a scroll view along its one axis, in design points: `offset` is where the
/// inner container's edge sits, between `lower` and `upper` when at rest.
///
/// Dragging past an edge stretches with growing resistance (bounce on) or stops at the edge
/// (bounce off). A released drag flings on with a speed that falls exponentially, much faster
/// while past an edge, so an overshoot stays short; an edge pulled or overshot eases back.
/// Programmed scrolls are eased moves. Frame-rate independent: the fling is integrated in
/// closed form over each step.
class ScrollAxis {
 public:
  /// A fling's speed falls by e^-k per second inside the bounds ...
  static constexpr float kFlingDecay = 3.0f;
  /// ... and by this much faster rate past an edge.
  static constexpr float kOverscrollDecay = 24.0f;
  /// Points per second: a fling slower than this ends; past an edge, the return starts.
  static constexpr float kRestSpeed = 8.0f;
  static constexpr float kReturnSpeed = 60.0f;
  /// The fastest fling, points per second.
  static constexpr float kMaxFlingSpeed = 8000.0f;
  /// Seconds of the eased return from past an edge.
  static constexpr float kReturnSeconds = 0.3f;
  /// Share of a drag's movement that goes through at an edge, falling further out.
  static constexpr float kEdgeResistance = 0.5f;

  /// Bounds of the offset at rest; `lower` <= `upper`. The offset is not moved.
  void setBounds(float lower, float upper);
  /// The farthest an edge can be pulled out, in points (0: never).
  void setStretchLimit(float points) { stretchLimit_ = points; }
  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaEnabled(bool on) { inertia_ = on; }
  bool isInertiaEnabled() const { return inertia_; }

  float offset() const { return offset_; }
  float lower() const { return lower_; }
  float upper() const { return upper_; }
  float clamp(float offset) const;
  bool isOutOfBounds() const { return offset_ < lower_ || offset_ > upper_; }
  bool isMoving() const { return motion_ != Motion::None; }
  /// True while an eased move runs (a return from an edge, a programmed scroll).
  bool isEasing() const { return motion_ == Motion::Ease; }
  /// Points per second of a running fling (0 otherwise).
  float flingSpeed() const { return motion_ == Motion::Fling ? std::fabs(velocity_) : 0; }

  /// Puts the offset at `offset` clamped into the bounds and stops any motion.
  void jumpTo(float offset);
  /// Stops any motion where it is, even past an edge.
  void stop() { motion_ = Motion::None; }
  /// A finger takes hold: motion stops, later `dragBy` deltas move the offset.
  void beginDrag();
  /// The finger moved by `delta` points along the axis.
  void dragBy(float delta);
  /// The finger lifted moving at `velocity` points per second: fling, return or rest.
  void release(float velocity);
  /// Eases to `target` (clamped) over `seconds`; no time or no distance jumps there.
  void animateTo(float target, float seconds);
  /// Advances a running motion by `dt` seconds. True when a motion ended in this step.
  bool step(float dt);

 private:
  enum class Motion { None, Fling, Ease };

  bool canStretch() const;
  /// Where an edge drag of unresisted position `free` shows the offset, and back.
  float stretched(float free) const;
  float unstretched(float shown) const;
  /// How far past an edge `offset` lies, signed (0 inside).
  float overshoot(float offset) const;
  bool stepFling(float dt);
  bool stepEase(float dt);
  void easeTo(float target, float seconds);

  float lower_ = 0;
  float upper_ = 0;
  float stretchLimit_ = 0;
  bool bounce_ = true;
  bool inertia_ = true;
  float offset_ = 0;
  float free_ = 0;  ///< where the finger would put the offset without any resistance
  Motion motion_ = Motion::None;
  float velocity_ = 0;
  float easeFrom_ = 0;
  float easeTo_ = 0;
  float easeSeconds_ = 0;
  float easeElapsed_ = 0;
};

}  // namespace engine
