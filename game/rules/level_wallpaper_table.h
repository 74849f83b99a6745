#pragma once

#include <optional>
#include <vector>

namespace rules {

/// The wallpaper a LEVEL band gives: the milestone shown in the notice and the element of the
/// wallpaper status array it unlocks (element i is wallpaper i + 1).
struct LevelWallpaper {
  int milestone;
  int element;
};

/// The level wallpaper of `level`'s band; none below LEVEL 5.
std::optional<LevelWallpaper> levelWallpaperFor(int level);

/// Elements unlocked when the level wallpaper of `level` is taken: its band's and those of
/// every lower band, lowest band first; empty below LEVEL 5.
std::vector<int> levelWallpaperElementsUpTo(int level);

}  // namespace rules
