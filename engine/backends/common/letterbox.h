#pragma once

#include "engine/geometry.h"

namespace engine {

/// A rectangle of whole output pixels; origin is its top-left corner, rows go down.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(PixelRect a, PixelRect b) = default;
};

/// Where the design area sits in a backend's output pixels: scaled uniformly to fit, centred,
/// with black borders where the aspect ratios differ (no cropping, no distortion). Design space
/// has its origin bottom left with y up; output pixels have it top left with rows going down.
class Letterbox {
 public:
  Letterbox() = default;
  /// The design area shown one pixel per point from the top-left corner.
  explicit Letterbox(Size design) : design_(design) {}
  /// The design area fitted into `output` pixels. A zero-sized output (a minimised window)
  /// keeps the scale at 1 so the mapping stays invertible.
  static Letterbox fit(Size output, Size design);

  Size design() const { return design_; }
  float scale() const { return scale_; }
  /// The output pixel of the design area's top-left corner.
  Vec2 offset() const { return offset_; }

  Vec2 designToPixel(Vec2 p) const {
    return {offset_.x + p.x * scale_, offset_.y + (design_.height - p.y) * scale_};
  }
  Vec2 pixelToDesign(Vec2 px) const {
    return {(px.x - offset_.x) / scale_, design_.height - (px.y - offset_.y) / scale_};
  }
  /// The pixels a design rectangle covers, edges rounded to the nearest pixel boundary.
  PixelRect designRectToPixels(const Rect& r) const;
  /// The whole design area in output pixels.
  PixelRect area() const { return designRectToPixels({{0, 0}, design_}); }

 private:
  Size design_;
  float scale_ = 1;
  Vec2 offset_;
};

}  // namespace engine
