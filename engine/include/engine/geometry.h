#pragma once

#include <cstdint>

namespace engine {

/// A point or offset in design points (the application's design area, origin bottom left, y up).
struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// A width and height in design points.
struct Size {
  float width = 0;
  float height = 0;

  friend bool operator==(Size a, Size b) = default;
};

/// An axis-aligned rectangle; origin is its bottom-left corner.
struct Rect {
  Vec2 origin;
  Size size;

  bool contains(Vec2 p) const {
    return p.x >= origin.x && p.x <= origin.x + size.width && p.y >= origin.y &&
           p.y <= origin.y + size.height;
  }
  friend bool operator==(Rect a, Rect b) = default;
};

/// 8-bit colour without alpha; opacity travels separately and cascades through the tree.
struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  friend bool operator==(Color3B a, Color3B b) = default;
};

/// 8-bit colour with alpha.
struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  friend bool operator==(Color4B a, Color4B b) = default;
};

/// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// this after other: (this * other)(p) == this(other(p)).
  AffineTransform operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// Inverse; a degenerate transform (zero scale) inverts to one that maps everything far away.
  AffineTransform inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 1e30f, 1e30f};
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
};

}  // namespace engine
