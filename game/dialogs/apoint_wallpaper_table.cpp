/*
 * Finds the first wallpaper whose balance threshold is passed and whose status is still 0. The
 * rows must stay in ascending order: at 11,111 with both locked, element 7 is returned before
 * element 10.
 */
#include "dialogs/apoint_wallpaper_table.h"

#include <array>
#include <cstddef>

namespace {

// clang-format off
const std::array<ApointWallpaper, 2> kApointWallpapers = {{
    { 7776,  "7,777", 7, {7}},
    {11110, "11,111", 10, {7, 10}},
}};
// clang-format on

bool isLocked(const std::vector<int32_t>& statuses, int element) {
  const auto index = static_cast<std::size_t>(element);
  // An element beyond the end of the statuses counts as not locked, so it is never due.
  return index < statuses.size() && statuses[index] == 0;
}

}  // namespace

std::optional<ApointWallpaper> apointWallpaperDue(int balance,
                                                  const std::vector<int32_t>& wallpaperStatuses) {
  for (const ApointWallpaper& wallpaper : kApointWallpapers) {
    if (balance > wallpaper.above && isLocked(wallpaperStatuses, wallpaper.element)) {
      return wallpaper;
    }
  }
  return std::nullopt;
}
