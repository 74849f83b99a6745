#pragma once

#include "engine/geometry.h"

/// Hears the fryer's swipe layer: every touch over the screen, from its start to its end.
class SwipeDelegate {
 public:
  virtual ~SwipeDelegate() = default;
  /// `location`: the finger's design point.
  virtual void onTouchMoved(engine::Vec2 location) = 0;
  virtual void onTouchBegan() = 0;
  virtual void onTouchEnded() = 0;
};
