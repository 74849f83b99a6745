#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// A decoded picture as straight RGBA bytes, for comparing what the generator drew.
struct RgbaPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  ///< 4 bytes a pixel, rows top to bottom

  static std::optional<RgbaPicture> fromPng(const std::vector<uint8_t>& png);

  uint8_t alpha(int x, int y) const {
    return pixels[static_cast<std::size_t>(4 * (y * width + x) + 3)];
  }
  /// Share of pixels that are not fully see-through.
  double coverage() const;
  bool opaque() const;
  /// Share of pixels whose colour over white differs from `other`'s by more than `tolerance`
  /// (0-255) in some channel; the pictures must be of one size.
  double differenceFrom(const RgbaPicture& other, int tolerance = 51) const;
};
