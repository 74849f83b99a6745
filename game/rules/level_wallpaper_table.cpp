/*
 * Both lookups walk the same bands and stop at the first one above the level, so the table must
 * stay in ascending order; one keeps the last band passed, the other collects them all.
 */
#include "rules/level_wallpaper_table.h"

#include <array>

namespace rules {
namespace {

struct LevelWallpaperBand {
  int first;  ///< lowest LEVEL of the band
  LevelWallpaper wallpaper;
};

// clang-format off
constexpr std::array<LevelWallpaperBand, 5> kLevelWallpapers = {{
    { 5, { 5,  6}},
    {10, {10,  0}},
    {20, {20,  9}},
    {30, {30, 13}},
    {40, {40, 17}},
}};
// clang-format on

}  // namespace

std::optional<LevelWallpaper> levelWallpaperFor(int level) {
  std::optional<LevelWallpaper> found;
  for (const LevelWallpaperBand& band : kLevelWallpapers) {
    if (band.first > level) break;
    found = band.wallpaper;
  }
  return found;
}

// LEVEL 25 passes the bands at 5, 10 and 20, giving elements 6, 0 and 9.
std::vector<int> levelWallpaperElementsUpTo(int level) {
  std::vector<int> elements;
  for (const LevelWallpaperBand& band : kLevelWallpapers) {
    if (band.first > level) break;
    elements.push_back(band.wallpaper.element);
  }
  return elements;
}

}  // namespace rules
