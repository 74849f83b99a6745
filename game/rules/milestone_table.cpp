/*
 * Decides whether a count sits exactly on a milestone and which wallpaper elements come with it.
 * The tests use equality, not thresholds, so 201 does not match the milestone at 200. Whether a
 * matching count still needs handling is a separate question, answered by comparing it with a
 * count the caller has stored.
 */
#include "rules/milestone_table.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

// clang-format off
constexpr std::array<WallpaperMilestone, 5> kCharacterCountWallpapers = {{
    { 200, 16},
    { 500, 14},
    {1000,  5},
    {2000, 11},
    {3000, 18},
}};

constexpr std::array<WallpaperMilestone, 4> kCollectionWallpapers = {{
    {27,  8},
    {44,  2},
    {62, 15},
    {88, 12},
}};

// Tenths of 88 from the third on, rounded up: 26.4 gives 27, 35.2 gives 36.
constexpr std::array<int, 8> kCollectionMilestones = {27, 36, 44, 53, 62, 71, 80, 88};
// clang-format on

bool isWallpaperMilestone(std::span<const WallpaperMilestone> table, int count) {
  return std::any_of(table.begin(), table.end(),
                     [count](const WallpaperMilestone& m) { return m.count == count; });
}

}  // namespace

std::span<const WallpaperMilestone> characterCountWallpapers() { return kCharacterCountWallpapers; }

std::span<const WallpaperMilestone> collectionWallpapers() { return kCollectionWallpapers; }

std::span<const int> collectionMilestones() { return kCollectionMilestones; }

// The lower bound matters for 0, which the remainder test alone would accept.
bool isCharacterCountRewardMilestone(int charactersMade) {
  return charactersMade >= kCharacterCountRewardStep &&
         charactersMade <= kCharacterCountRewardLast &&
         charactersMade % kCharacterCountRewardStep == 0;
}

bool isCharacterCountWallpaperMilestone(int charactersMade) {
  return isWallpaperMilestone(kCharacterCountWallpapers, charactersMade);
}

bool isCollectionMilestone(int collectionCount) {
  return std::find(kCollectionMilestones.begin(), kCollectionMilestones.end(), collectionCount) !=
         kCollectionMilestones.end();
}

bool isCollectionWallpaperMilestone(int collectionCount) {
  return isWallpaperMilestone(kCollectionWallpapers, collectionCount);
}

// The handled mark is a count, not a flag: after 500 is handled, 500 is no longer due but 1000 is.
bool isMilestoneDue(bool countIsMilestone, int count, int handledAt) {
  return countIsMilestone && count != handledAt;
}

std::vector<int> wallpaperElementsAt(std::span<const WallpaperMilestone> table, int count) {
  if (!isWallpaperMilestone(table, count)) return {};
  std::vector<int> elements;
  for (const WallpaperMilestone& milestone : table) {
    // Stopping here relies on ascending counts; for 500 in the characters-made table the result is
    // elements 16 and 14.
    if (milestone.count > count) break;
    elements.push_back(milestone.element);
  }
  return elements;
}

}  // namespace rules
