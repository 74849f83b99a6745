/*
 * Checks which counts are milestones, when a milestone is due and which wallpapers it brings. Two
 * counts are covered: characters made and characters collected, each with its own milestones. The
 * predicates only look at the count; whether it was handled before is decided separately by
 * isMilestoneDue.
 */
#include "rules/milestone_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Milestones, CharacterCountRewardEveryFiveHundredUpToTheLast) {
  struct Case {
    int made;
    bool milestone;
  };
  // Being a multiple of 500 is not enough: 0, -500 and 1000000 are all refused, and 999500 is the
  // last one accepted.
  const Case cases[] = {
      {0, false},     {499, false},    {500, true},      {501, false},   {999, false},
      {1000, true},   {1001, false},   {1500, true},     {999000, true}, {999499, false},
      {999500, true}, {999501, false}, {1000000, false}, {-500, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::isCharacterCountRewardMilestone(c.made), c.milestone) << c.made;
  }
}

TEST(Milestones, CountsOfTheWallpapersAndCollectionMilestones) {
  struct Case {
    int count;
    bool countWallpaper;
    bool collection;
    bool collectionWallpaper;
  };
  // The columns are independent: 36 is a collection milestone without a wallpaper, 27 has both.
  // The collection steps are not even (27, 36, 44, then by nines to 80, then 88), and 1500 and
  // 4000 bring no wallpaper although they are round numbers.
  const Case cases[] = {
      {0, false, false, false},   {26, false, false, false},   {27, false, true, true},
      {28, false, false, false},  {35, false, false, false},   {36, false, true, false},
      {44, false, true, true},    {53, false, true, false},    {62, false, true, true},
      {71, false, true, false},   {80, false, true, false},    {87, false, false, false},
      {88, false, true, true},    {89, false, false, false},   {199, false, false, false},
      {200, true, false, false},  {201, false, false, false},  {500, true, false, false},
      {1000, true, false, false}, {1500, false, false, false}, {2000, true, false, false},
      {3000, true, false, false}, {3001, false, false, false}, {4000, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::isCharacterCountWallpaperMilestone(c.count), c.countWallpaper) << c.count;
    EXPECT_EQ(rules::isCollectionMilestone(c.count), c.collection) << c.count;
    EXPECT_EQ(rules::isCollectionWallpaperMilestone(c.count), c.collectionWallpaper) << c.count;
  }
}

TEST(Milestones, DueOnlyOnAMilestoneNotYetHandledAtThatCount) {
  // The arguments are whether the count is a milestone, the count, and the count last handled.
  // Equal counts mean it was already handled, and a count that is no milestone is never due.
  EXPECT_TRUE(rules::isMilestoneDue(true, 1000, 500));
  EXPECT_TRUE(rules::isMilestoneDue(true, 1000, 0));
  EXPECT_FALSE(rules::isMilestoneDue(true, 1000, 1000));
  EXPECT_FALSE(rules::isMilestoneDue(false, 1001, 1000));
  EXPECT_FALSE(rules::isMilestoneDue(false, 1001, 0));
}

TEST(Milestones, WallpaperElementsOfAMilestoneIncludeTheLowerOnes) {
  struct Case {
    int count;
    std::vector<int> elements;
  };
  // The list grows from one milestone to the next: 1000 gives 16, 14 and 5, and 2000 adds 11.
  // Between milestones it is empty, so 2500 gives nothing although lower milestones have been
  // passed. The vectors are compared in order.
  const Case made[] = {
      {199, {}},           {200, {16}},
      {500, {16, 14}},     {501, {}},
      {1000, {16, 14, 5}}, {2000, {16, 14, 5, 11}},
      {2500, {}},          {3000, {16, 14, 5, 11, 18}},
  };
  for (const Case& c : made) {
    EXPECT_EQ(rules::wallpaperElementsAt(rules::characterCountWallpapers(), c.count), c.elements)
        << "made " << c.count;
  }
  // 36 is a collection milestone but has no wallpaper, so its list is empty and does not repeat
  // the one from 27.
  const Case collected[] = {
      {27, {8}}, {36, {}}, {44, {8, 2}}, {62, {8, 2, 15}}, {88, {8, 2, 15, 12}}, {87, {}},
  };
  for (const Case& c : collected) {
    EXPECT_EQ(rules::wallpaperElementsAt(rules::collectionWallpapers(), c.count), c.elements)
        << "collected " << c.count;
  }
}

}  // namespace
