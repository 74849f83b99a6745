/*
 * Registers one touch listener when built and removes it when destroyed, because the callbacks
 * capture `this`. The delegate is neither owned nor tested for null, so it must be valid for as
 * long as touches can arrive.
 */
#include "fryer/swipe_rc.h"

#include "engine/director.h"

SwipeRC::SwipeRC(SwipeDelegate* delegate)
    : engine::LayerColor(engine::Color4B{0, 0, 0, 1}), delegate_(delegate) {
  engine::TouchListener listener;
  listener.swallowTouches = false;
  listener.onTouchBegan = [this](const engine::Touch&) {
    delegate_->onTouchBegan();
    // Accepts the touch, so that its moves and its end are reported here as well.
    return true;
  };
  listener.onTouchMoved = [this](const engine::Touch& touch) {
    delegate_->onTouchMoved(touch.location);
  };
  listener.onTouchEnded = [this](const engine::Touch&) { delegate_->onTouchEnded(); };
  listener_ =
      engine::Director::instance().touchDispatcher().addWithSceneGraphPriority(listener, *this);
}

SwipeRC::~SwipeRC() { engine::Director::instance().touchDispatcher().remove(listener_); }
