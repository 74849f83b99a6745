/*
 * Maps a finger's place along the track to a value and draws the progress and thumb from that
 * value. Both setters and touches pass through `snapped`, which keeps `value_` in range and on a
 * step, and then `layOut` places the children. Setting a value from code emits nothing; a touch
 * emits Pressed, then ValueChanged as the value changes, and ends with Released or Cancelled.
 * `pressed_` guards this sequence, so moves and lifts without a press are ignored.
 */
#include "engine/slider.h"

#include "engine/director.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "widget_touches.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Drawing order inside the slider; the touch area draws nothing.
constexpr int kTrackZ = 0;
constexpr int kProgressZ = 1;
constexpr int kThumbZ = 2;
constexpr int kTouchAreaZ = 3;

}  // namespace

Slider::Slider(const std::string& track, const std::string& progress, const std::string& thumb,
               const std::string& thumbPressed, const std::string& thumbDisabled)
    : thumbNormal_(thumb),
      thumbPressed_(thumbPressed.empty() ? thumb : thumbPressed),
      thumbDisabled_(thumbDisabled.empty() ? thumb : thumbDisabled) {
  setAnchorPoint({0.5f, 0.5f});
  track_ = &add(Sprite::create(track), kTrackZ);
  track_->setAnchorPoint({0, 0});
  progress_ = &add(ProgressBar::create(progress), kProgressZ);
  progress_->setAnchorPoint({0, 0.5f});
  thumb_ = &add(Sprite::create(thumb), kThumbZ);
  touchArea_ = &add(Node::create(), kTouchAreaZ);

  listener_ = claimWidgetTouches(*this, &Slider::touchBegan, &Slider::touchMoved,
                                 &Slider::touchEnded, &Slider::touchCancelled);
  // Needs all four children in place; the slider takes its own size from the track picture here.
  layOut();
}

Slider::~Slider() { Director::instance().touchDispatcher().remove(listener_); }

// --- Value ----------------------------------------------------------------------------------

void Slider::setRange(float minimum, float maximum) {
  // `fraction` divides by the span, so an empty or reversed range is refused and the old one
  // stays. The negated comparison catches NaN too.
  if (!(minimum < maximum) || !std::isfinite(minimum) || !std::isfinite(maximum)) return;
  minimum_ = minimum;
  maximum_ = maximum;
  // Brings the current value into the new range and back onto a step counted from the new minimum.
  setValue(value_);
}

void Slider::setStep(float step) {
  step_ = std::isfinite(step) && step > 0 ? step : 0;
  setValue(value_);
}

void Slider::setValue(float value) {
  value_ = snapped(value);
  layOut();
}

float Slider::snapped(float value) const {
  if (!std::isfinite(value)) return minimum_;
  value = std::clamp(value, minimum_, maximum_);
  // Steps count from the minimum. In 0 to 10 with a step of 4, 9 becomes 8, while 10 rounds up to
  // 12 and the last clamp returns 10, so the maximum stays reachable.
  if (step_ > 0) value = minimum_ + std::round((value - minimum_) / step_) * step_;
  return std::clamp(value, minimum_, maximum_);
}

float Slider::fraction() const { return (value_ - minimum_) / (maximum_ - minimum_); }

void Slider::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  const bool wasPressed = pressed_;
  // Disabling drops a running press; the finger's later moves and lift are then ignored, and
  // Cancelled closes the press.
  pressed_ = pressed_ && enabled_;
  showThumb();
  if (wasPressed && !pressed_) emit(SliderEvent::Cancelled);
}

// --- Look -----------------------------------------------------------------------------------

void Slider::layOut() {
  const Size track = track_->contentSize();
  Node::setContentSize(track);
  progress_->setPosition(0, track.height / 2);
  progress_->setPercent(fraction() * 100);
  thumb_->setPosition(track.width * fraction(), track.height / 2);

  // The thumb may stick out of the track at either end and above and below it.
  const Size thumb = thumb_->contentSize();
  // A 200 by 10 track with a 30 by 30 thumb gives bottom -10 and top 20: the touch area starts at
  // x = -15 and measures 230 by 30.
  const float bottom = std::min(0.0f, (track.height - thumb.height) / 2);
  const float top = std::max(track.height, (track.height + thumb.height) / 2);
  touchArea_->setPosition(-thumb.width / 2, bottom);
  touchArea_->setContentSize({track.width + thumb.width, top - bottom});
}

void Slider::showThumb() {
  const std::string& picture = !enabled_ ? thumbDisabled_ : pressed_ ? thumbPressed_ : thumbNormal_;
  if (picture != thumb_->textureName()) thumb_->setTexture(picture);
  // The new picture may differ in size, which changes the touch area.
  layOut();
}

void Slider::emit(SliderEvent event) {
  if (!callback_) return;
  EventCallback callback = callback_;  // copied: it may replace itself
  callback(*this, event);
}

// --- Touches --------------------------------------------------------------------------------

bool Slider::touchBegan(const Touch& touch) {
  if (!enabled_ || pressed_ || !touchArea_->hitTest(touch.location)) return false;
  pressed_ = true;
  showThumb();
  emit(SliderEvent::Pressed);
  // Checked again because the Pressed callback may have disabled the slider. A press away from the
  // thumb moves it to the finger at once.
  if (pressed_ && followFinger(touch)) emit(SliderEvent::ValueChanged);
  return true;
}

void Slider::touchMoved(const Touch& touch) {
  if (pressed_ && followFinger(touch)) emit(SliderEvent::ValueChanged);
}

void Slider::touchEnded(const Touch& touch) {
  if (!pressed_) return;
  followFinger(touch);
  pressed_ = false;
  showThumb();
  // Emitted at each lift, even if the last move changed nothing, and before Released.
  emit(SliderEvent::ValueChanged);
  emit(SliderEvent::Released);
}

void Slider::touchCancelled() {
  if (!pressed_) return;
  pressed_ = false;
  showThumb();
  emit(SliderEvent::Cancelled);
}

bool Slider::followFinger(const Touch& touch) {
  const float width = contentSize().width;
  // Places beyond the track count as its ends, and a track without width gives the minimum. On a
  // 200-point track for 0 to 10 in steps of 1, x = 128 gives 0.64, then 6.4, then 6.
  const float along =
      width > 0 ? std::clamp(convertToNodeSpace(touch.location).x / width, 0.0f, 1.0f) : 0;
  const float value = snapped(minimum_ + along * (maximum_ - minimum_));
  // Moves within the same step report no change, so they emit no event.
  if (value == value_) return false;
  value_ = value;
  layOut();
  return true;
}

}  // namespace engine
