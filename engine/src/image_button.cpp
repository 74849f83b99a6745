/*
 * A sprite that shows one of three pictures and runs a callback when a touch that began on it also
 * ends on it. The touch handlers, registered for the life of the object, update the tracking and
 * pressed flags; the picture is always derived anew from the pressed and enabled flags.
 */
#include "engine/image_button.h"

#include "engine/director.h"
#include "widget_touches.h"

namespace engine {

ImageButton::ImageButton(const std::string& normal, const std::string& selected,
                         const std::string& disabled, Callback callback)
    : Sprite(normal),
      normal_(normal),
      selected_(selected),
      disabled_(disabled),
      callback_(std::move(callback)) {
  listener_ = claimWidgetTouches(*this, &ImageButton::touchBegan, &ImageButton::touchMoved,
                                 &ImageButton::touchEnded, &ImageButton::touchCancelled);
}

ImageButton::~ImageButton() { Director::instance().touchDispatcher().remove(listener_); }

void ImageButton::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Drops a touch in progress: its end will not run the callback, even if the button is enabled
  // again by then.
  if (!enabled_) {
    tracking_ = false;
    pressed_ = false;
  }
  showState();
}

bool ImageButton::touchBegan(const Touch& touch) {
  if (!enabled_ || !hitTest(touch.location)) return false;
  tracking_ = true;
  setPressed(true);
  return true;
}

void ImageButton::touchMoved(const Touch& touch) {
  // Sliding off releases the button but keeps tracking, so sliding back presses it again.
  if (tracking_) setPressed(hitTest(touch.location));
}

void ImageButton::touchEnded(const Touch& touch) {
  if (!tracking_) return;
  tracking_ = false;
  setPressed(false);
  // Copied: the callback may replace itself or remove the button.
  if (enabled_ && hitTest(touch.location) && callback_) {
    Callback callback = callback_;
    callback();
  }
}

void ImageButton::touchCancelled() {
  tracking_ = false;
  setPressed(false);
}

void ImageButton::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  showState();
}

void ImageButton::showState() {
  const std::string* picture = &normal_;
  // A state without a picture of its own keeps the normal one.
  if (!enabled_ && !disabled_.empty()) picture = &disabled_;
  if (enabled_ && pressed_ && !selected_.empty()) picture = &selected_;
  if (*picture != textureName()) setTexture(*picture);
}

}  // namespace engine
