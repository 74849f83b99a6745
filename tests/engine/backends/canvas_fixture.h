#pragma once

#include "engine/geometry.h"
#include "engine/headless_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace engine {

inline std::ostream& operator<<(std::ostream& os, Color4B c) {
  return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

}  // namespace engine

namespace backend_test {

using engine::AffineTransform;
using engine::Color4B;
using engine::Size;
using engine::Vec2;

inline AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
inline AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
/// Clockwise as seen on screen, in y-up design space.
inline AffineTransform rotation(float degrees) {
  float r = degrees * 3.14159265358979f / 180.0f;
  float c = std::cos(r);
  float s = std::sin(r);
  return {c, -s, s, c, 0, 0};
}

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

/// True when every channel is within `tolerance` (filtering and blending round).
inline bool near(Color4B a, Color4B b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

/// A fresh folder under the system's temporary folder, removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

/// Writes a PNG of `side` x `side` pixels in four quadrants: top-left red, top-right green,
/// bottom-left blue, bottom-right white (as seen in an image viewer).
void writeQuadrantPng(const std::string& path, int side);

/// The canvas of the drawing tests: one pixel per point of a phone-shaped design area.
inline constexpr engine::Size kCanvasSize{640, 1136};

/// A headless backend with one frame drawn by `draw` between begin and end.
class CanvasTest : public ::testing::Test {
 protected:
  template <class Draw>
  void drawFrame(Draw draw) {
    backend.beginFrame();
    draw(backend.renderer());
    backend.endFrame();
  }
  Color4B at(float x, float y) const { return backend.pixelAt({x, y}); }

  engine::HeadlessBackend backend{kCanvasSize};
};

}  // namespace backend_test
