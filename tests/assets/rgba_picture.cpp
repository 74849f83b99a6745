/*
 * Turns PNG bytes into tightly packed RGBA and measures the result: how much is covered, whether
 * all is opaque, and how far two pictures differ.
 */
#include "rgba_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::optional<RgbaPicture> RgbaPicture::fromPng(const std::vector<uint8_t>& png) {
  SDL_Surface* decoded =
      IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (decoded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  if (rgba == nullptr) return std::nullopt;
  RgbaPicture picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.pixels.resize(static_cast<std::size_t>(4 * rgba->w * rgba->h));
  // Copied row by row because the surface's `pitch` may include padding, while `pixels` must have
  // none for `alpha()` to index it.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture.pixels.data() + static_cast<std::size_t>(4 * y * rgba->w),
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(4 * rgba->w));
  }
  SDL_FreeSurface(rgba);
  return picture;
}

double RgbaPicture::coverage() const {
  std::size_t covered = 0;
  for (std::size_t i = 3; i < pixels.size(); i += 4) covered += pixels[i] > 0 ? 1 : 0;
  return double(covered) / double(width * height);
}

bool RgbaPicture::opaque() const {
  for (std::size_t i = 3; i < pixels.size(); i += 4) {
    if (pixels[i] != 255) return false;
  }
  return true;
}

double RgbaPicture::differenceFrom(const RgbaPicture& other, int tolerance) const {
  // Blends a channel onto white: a black pixel with alpha 128 gives (0 * 128 + 255 * 127) / 255 =
  // 127. With alpha 0 the result is 255 whatever the stored colour, so hidden colours never count
  // as a difference.
  const auto overWhite = [](const std::vector<uint8_t>& p, std::size_t i, int channel) {
    const int alpha = p[i + 3];
    return (p[i + static_cast<std::size_t>(channel)] * alpha + 255 * (255 - alpha)) / 255;
  };
  std::size_t differing = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(overWhite(pixels, i, channel) - overWhite(other.pixels, i, channel)) >
          tolerance) {
        ++differing;
        // One channel beyond the tolerance is enough; stopping here counts the pixel once.
        break;
      }
    }
  }
  return double(differing) / double(width * height);
}
