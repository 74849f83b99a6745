#include "common/quad_placement.h"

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
  return placement;
}

}  // namespace engine
