#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// A wallpaper given for the A-POINT balance held.
struct ApointWallpaper {
  /// The balance must be above this.
  int above;
  /// The amount as the notice shows it.
  const char* shown;
  /// The element of the wallpaper status array that must still be locked for it to be due.
  int element;
  /// Elements unlocked when it is taken (this one and those of lower balances).
  std::vector<int> unlocks;
};

/// The lowest balance wallpaper still locked that `balance` has passed, or none.
std::optional<ApointWallpaper> apointWallpaperDue(int balance,
                                                  const std::vector<int32_t>& wallpaperStatuses);
