/*
 * Draws the left part of a picture in proportion to a percentage.
 */
#include "engine/progress_bar.h"

#include "engine/renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressBar::ProgressBar(const std::string& bareFileName) : Sprite(bareFileName) {}

void ProgressBar::setPercent(float percent) {
  // NaN would pass through clamp unchanged, so anything not finite becomes 0.
  percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const AffineTransform& toDesign) {
  // An empty source rectangle would mean the whole picture to the renderer.
  if (!texture() || percent_ <= 0) return;
  const float share = percent_ / 100;
  const Size picture = texture()->size();
  const Color3B c = displayedColor();
  // Source and drawn width shrink together, so the picture is cut, not squeezed.
  renderer.drawTexture(*texture(), Rect{{0, 0}, {picture.width * share, picture.height}}, toDesign,
                       {contentSize().width * share, contentSize().height},
                       {c.r, c.g, c.b, displayedOpacity()});
}

}  // namespace engine
