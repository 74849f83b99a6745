#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

#include <cstdint>
#include <memory>

namespace engine {

// Actions that change one property of a node over a duration (seconds). "To" actions end at
// the value given; "By" actions end at the start value changed by the amount given, taken
// when the action starts. Every one ends exactly at its final value.

/// Moves the node's position to `to` (design points).
class MoveTo : public FiniteTimeAction {
 public:
  MoveTo(float duration, Vec2 to) : FiniteTimeAction(duration), to_(to) {}
  static std::unique_ptr<MoveTo> create(float duration, Vec2 to) {
    return std::make_unique<MoveTo>(duration, to);
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  Vec2 from_;
  Vec2 to_;
};

/// Moves the node by `delta` (design points).
class MoveBy : public MoveTo {
 public:
  MoveBy(float duration, Vec2 delta) : MoveTo(duration, {}), delta_(delta) {}
  static std::unique_ptr<MoveBy> create(float duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
  }

 protected:
  void onStart(Node& node) override;

 private:
  Vec2 delta_;
};

/// Turns the node to `degrees` (clockwise), straight from where it is: no wrapping, so
/// 350 -> 10 turns back by 340 and the node ends at exactly 10.
class RotateTo : public FiniteTimeAction {
 public:
  RotateTo(float duration, float degrees) : FiniteTimeAction(duration), to_(degrees) {}
  static std::unique_ptr<RotateTo> create(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, degrees);
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  float from_ = 0;
  float to_;
};

/// Turns the node by `degrees` (clockwise).
class RotateBy : public RotateTo {
 public:
  RotateBy(float duration, float degrees) : RotateTo(duration, 0), delta_(degrees) {}
  static std::unique_ptr<RotateBy> create(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
  }

 protected:
  void onStart(Node& node) override;

 private:
  float delta_;
};

/// Scales the node to `scale` (both axes) or to (`scaleX`, `scaleY`).
class ScaleTo : public FiniteTimeAction {
 public:
  ScaleTo(float duration, float scaleX, float scaleY)
      : FiniteTimeAction(duration), to_{scaleX, scaleY} {}
  static std::unique_ptr<ScaleTo> create(float duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale);
  }
  static std::unique_ptr<ScaleTo> create(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  Vec2 from_;
  Vec2 to_;
};

/// Multiplies the node's scale by `factor` (both axes) or by (`factorX`, `factorY`).
class ScaleBy : public ScaleTo {
 public:
  ScaleBy(float duration, float factorX, float factorY)
      : ScaleTo(duration, 1, 1), factor_{factorX, factorY} {}
  static std::unique_ptr<ScaleBy> create(float duration, float factor) {
    return std::make_unique<ScaleBy>(duration, factor, factor);
  }
  static std::unique_ptr<ScaleBy> create(float duration, float factorX, float factorY) {
    return std::make_unique<ScaleBy>(duration, factorX, factorY);
  }

 protected:
  void onStart(Node& node) override;

 private:
  Vec2 factor_;
};

/// Changes the node's opacity to `opacity` (0-255, rounded to the nearest step).
class FadeTo : public FiniteTimeAction {
 public:
  FadeTo(float duration, uint8_t opacity) : FiniteTimeAction(duration), to_(opacity) {}
  static std::unique_ptr<FadeTo> create(float duration, uint8_t opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;

 private:
  uint8_t from_ = 0;
  uint8_t to_;
};

/// Fades the node to fully opaque (255).
class FadeIn : public FadeTo {
 public:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  static std::unique_ptr<FadeIn> create(float duration) {
    return std::make_unique<FadeIn>(duration);
  }
};

/// Fades the node to fully transparent (0).
class FadeOut : public FadeTo {
 public:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  static std::unique_ptr<FadeOut> create(float duration) {
    return std::make_unique<FadeOut>(duration);
  }
};

/// Blinks the node `times` times over the duration: each blink is hidden for its first half
/// and shown for its second. When it ends or is stopped the node's visibility is put back as
/// it was at the start.
class Blink : public FiniteTimeAction {
 public:
  Blink(float duration, int times) : FiniteTimeAction(duration), times_(times) {}
  static std::unique_ptr<Blink> create(float duration, int times) {
    return std::make_unique<Blink>(duration, times);
  }
  void update(float t) override;

 protected:
  void onStart(Node& node) override;
  void onStop(Node& node) override;

 private:
  int times_;
  bool wasVisible_ = true;
};

/// Does nothing for its duration; spaces the steps of a Sequence.
class DelayTime : public FiniteTimeAction {
 public:
  explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
  static std::unique_ptr<DelayTime> create(float duration) {
    return std::make_unique<DelayTime>(duration);
  }
  void update(float) override {}
};

}  // namespace engine
