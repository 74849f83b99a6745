#pragma once

#include "asset_manifest.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Paints the placeholder of a picture: its size, its folder's colour, its file name written
/// across it, and a see-through fill for overlays. Needs TTF_Init before use.
class PlaceholderPainter {
 public:
  explicit PlaceholderPainter(std::string fontPath);
  ~PlaceholderPainter();
  PlaceholderPainter(const PlaceholderPainter&) = delete;
  PlaceholderPainter& operator=(const PlaceholderPainter&) = delete;

  /// The PNG file of `entry`'s placeholder, or nothing with `error` set.
  std::optional<std::vector<uint8_t>> paint(const AssetEntry& entry, std::string& error);

 private:
  struct Layout {
    std::vector<std::string> lines;
    int pointSize = 0;
  };

  TTF_Font* font(int pointSize);
  Layout fitName(const std::string& name, int width, int height);
  int largestFittingSize(const std::vector<std::string>& lines, int width, int height);

  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;
};
