/*
 * Derives the bar's length and place from the visible share and scrolled fraction, and its opacity
 * from the time since the content last moved.
 */
#include "scroll_bar.h"

#include "engine/renderer.h"

#include <algorithm>

namespace engine {

ScrollBar::ScrollBar() { setOpacity(0); }

void ScrollBar::place(Size viewSize, bool vertical, float visible, float scrolled) {
  needed_ = visible < 1;
  const float track = (vertical ? viewSize.height : viewSize.width) - 2 * kMargin;
  // The inner `min` keeps the limits in order when the track is shorter than the minimum length. A
  // 206-point view has a track of 200; a quarter visible gives a bar of 50 with 150 to travel.
  const float length = std::clamp(track * visible, std::min(kMinLength, track), track);
  const float travel = std::max(0.0f, track - length) * std::clamp(scrolled, 0.0f, 1.0f);
  if (vertical) {
    setContentSize({kThickness, length});
    // The start is the top: the bar travels down as the content scrolls on.
    setPosition(viewSize.width - kMargin - kThickness, kMargin + track - length - travel);
  } else {
    setContentSize({length, kThickness});
    setPosition(kMargin + travel, kMargin);
  }
}

void ScrollBar::advance(float dt, bool active) {
  restedFor_ = active ? 0 : restedFor_ + dt;
  // Stays 0 through the hold, then rises to 1: after 0.65 seconds of rest it is about half.
  const float fade = std::clamp((restedFor_ - kHoldSeconds) / kFadeSeconds, 0.0f, 1.0f);
  setOpacity(needed_ ? static_cast<uint8_t>(kOpacity * (1 - fade)) : 0);
}

void ScrollBar::draw(Renderer& renderer, const AffineTransform& toDesign) {
  const uint8_t alpha = displayedOpacity();
  if (alpha == 0) return;
  renderer.fillRect(toDesign, contentSize(), {90, 90, 90, alpha});
}

}  // namespace engine
