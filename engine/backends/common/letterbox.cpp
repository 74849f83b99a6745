/*
 * Fits the design area into the output at one scale, centred, and maps design rectangles to whole
 * pixels.
 */
#include "common/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Size output, Size design) {
  Letterbox box(design);
  if (output.width <= 0 || output.height <= 0 || design.width <= 0 || design.height <= 0) {
    return box;
  }
  // The tighter axis decides: 640x1136 in 1080x1920 takes 1.6875 over 1.690, making the picture
  // 1917 pixels high, and floor(1.5) puts one row above it.
  box.scale_ = std::min(output.width / design.width, output.height / design.height);
  // Whole-pixel borders keep the edges of the picture crisp.
  box.offset_ = {std::floor((output.width - design.width * box.scale_) / 2),
                 std::floor((output.height - design.height * box.scale_) / 2)};
  return box;
}

PixelRect Letterbox::designRectToPixels(const Rect& r) const {
  Vec2 topLeft = designToPixel({r.origin.x, r.origin.y + r.size.height});
  Vec2 bottomRight = designToPixel({r.origin.x + r.size.width, r.origin.y});
  // Rounding edges instead of sizes lets rectangles that share an edge meet without gap or
  // overlap.
  int left = static_cast<int>(std::lround(topLeft.x));
  int top = static_cast<int>(std::lround(topLeft.y));
  int right = static_cast<int>(std::lround(bottomRight.x));
  int bottom = static_cast<int>(std::lround(bottomRight.y));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine
