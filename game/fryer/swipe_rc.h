#pragma once

#include "engine/layer_color.h"
#include "engine/touch_dispatcher.h"
#include "fryer/swipe_delegate.h"

#include <memory>

/// A practically invisible full-screen layer that follows every finger over the fryer and
/// passes the touch on to its delegate, without keeping it from the buttons below. Its
/// listener is paused while a reward dialog is open.
class SwipeRC : public engine::LayerColor {
 public:
  explicit SwipeRC(SwipeDelegate* delegate);
  ~SwipeRC() override;
  static std::unique_ptr<SwipeRC> create(SwipeDelegate* delegate) {
    return std::make_unique<SwipeRC>(delegate);
  }
  std::string className() const override { return "SwipeRC"; }

  engine::ListenerId listener() const { return listener_; }

 private:
  SwipeDelegate* delegate_;
  engine::ListenerId listener_ = 0;
};
