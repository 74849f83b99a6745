#include "common/quad_placement.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// Relative size of the cosine between the edges at which a quad counts as skewed.
constexpr float kSkewTolerance = 1e-4f;

}  // namespace

QuadPlacement placeQuad(const AffineTransform& toDesign, Size size, const Letterbox& box) {
  // Pixel rows grow downwards, so design y flips. `across` follows the picture's rows to the
  // right; `down` follows its columns from top to bottom (node y runs the other way).
  const float s = box.scale();
  const Vec2 across{s * toDesign.a * size.width, -s * toDesign.b * size.width};
  const Vec2 down{-s * toDesign.c * size.height, s * toDesign.d * size.height};
  const float width = std::hypot(across.x, across.y);
  const float height = std::hypot(down.x, down.y);

  QuadPlacement placement;
  const float dot = across.x * down.x + across.y * down.y;
  placement.skewed = std::fabs(dot) > kSkewTolerance * width * height;
  const double radians = std::atan2(across.y, across.x);
  placement.angle = radians * kDegreesPerRadian;
  // The upright picture's downward axis after turning; against `down` it says mirrored.
  const double turnedDownX = -std::sin(radians);
  const double turnedDownY = std::cos(radians);
  if (turnedDownX * down.x + turnedDownY * down.y < 0) placement.flip = SDL_FLIP_VERTICAL;

  const Vec2 centre = box.designToPixel(toDesign.apply({size.width / 2, size.height / 2}));
  placement.dst = {centre.x - width / 2, centre.y - height / 2, width, height};
  placement.centre = {width / 2, height / 2};
  return placement;
}

bool cropToVisible(QuadPlacement& placement, SDL_Rect& src, const PixelRect& visible) {
  SDL_FRect& dst = placement.dst;
  if (visible.empty() || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return false;
  // Where the visible corners fall in the quad's own upright frame (origin: dst's corner).
  const double radians = placement.angle / kDegreesPerRadian;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  const double pivotX = dst.x + placement.centre.x;
  const double pivotY = dst.y + placement.centre.y;
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  for (int corner = 0; corner < 4; ++corner) {
    const double px = visible.x + (corner & 1 ? visible.w : 0) - pivotX;
    const double py = visible.y + (corner & 2 ? visible.h : 0) - pivotY;
    const double qx = cosine * px + sine * py + placement.centre.x;
    const double qy = -sine * px + cosine * py + placement.centre.y;
    left = std::min(left, qx);
    right = std::max(right, qx);
    top = std::min(top, qy);
    bottom = std::max(bottom, qy);
  }
  // In texels, widened by one for the filter's reach, and clamped to the picture.
  const double texelW = dst.w / src.w;
  const double texelH = dst.h / src.h;
  const bool flipped = placement.flip == SDL_FLIP_VERTICAL;
  auto clampTexel = [](double v, int limit) {
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
  };
  const int firstColumn = clampTexel(std::floor(left / texelW) - 1, src.w);
  const int endColumn = clampTexel(std::ceil(right / texelW) + 1, src.w);
  // Upright frame rows run down; a flipped picture's rows run up.
  const double rowTop = flipped ? src.h - bottom / texelH : top / texelH;
  const double rowBottom = flipped ? src.h - top / texelH : bottom / texelH;
  const int firstRow = clampTexel(std::floor(rowTop) - 1, src.h);
  const int endRow = clampTexel(std::ceil(rowBottom) + 1, src.h);
  if (firstColumn >= endColumn || firstRow >= endRow) return false;
  if (firstColumn == 0 && endColumn == src.w && firstRow == 0 && endRow == src.h) return true;

  const float offsetX = static_cast<float>(firstColumn * texelW);
  const float offsetY = static_cast<float>((flipped ? src.h - endRow : firstRow) * texelH);
  placement.centre = {placement.centre.x - offsetX, placement.centre.y - offsetY};
  dst = {dst.x + offsetX, dst.y + offsetY, static_cast<float>((endColumn - firstColumn) * texelW),
         static_cast<float>((endRow - firstRow) * texelH)};
  src = {src.x + firstColumn, src.y + firstRow, endColumn - firstColumn, endRow - firstRow};
  return true;
}

}  // namespace engine
