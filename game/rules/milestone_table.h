#pragma once

#include <span>
#include <vector>

namespace rules {

/// A count at which a wallpaper is given, with the wallpaper status element it unlocks.
struct WallpaperMilestone {
  int count;
  int element;
};

/// Characters-made counts that bring a wallpaper (200 ... 3000).
std::span<const WallpaperMilestone> characterCountWallpapers();
/// Collection counts that bring a wallpaper (27, 44, 62, 88).
std::span<const WallpaperMilestone> collectionWallpapers();
/// Collection counts of the collection reward and the big alert (27 ... 88, every tenth of 88).
std::span<const int> collectionMilestones();

/// Characters-made counts of the count reward: every multiple of 500 from 500 to 999500.
inline constexpr int kCharacterCountRewardStep = 500;
inline constexpr int kCharacterCountRewardLast = 999500;

bool isCharacterCountRewardMilestone(int charactersMade);
bool isCharacterCountWallpaperMilestone(int charactersMade);
bool isCollectionMilestone(int collectionCount);
bool isCollectionWallpaperMilestone(int collectionCount);

/// A milestone is due while its count sits on a milestone value that differs from the count
/// stored when that milestone was last handled.
bool isMilestoneDue(bool countIsMilestone, int count, int handledAt);

/// Elements a wallpaper milestone unlocks when `count` sits exactly on one: its own and those
/// of every lower milestone of the table, lowest first. Empty for any other count.
std::vector<int> wallpaperElementsAt(std::span<const WallpaperMilestone> table, int count);

}  // namespace rules
