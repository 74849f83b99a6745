/*
 * Checks the level rules for minigames and level wallpapers as plain functions of their arguments,
 * so no store or fixture is involved. The minigame tests feed a level and two unlock statuses to a
 * yes/no rule and to one that names the game owed. The wallpaper tests look up the band of a
 * single level, then the elements gathered from the lowest band up to it.
 */
#include "rules/level_wallpaper_table.h"
#include "rules/minigame_unlock_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MinigameUnlock, DueByLevelAndWhatIsAlreadyUnlocked) {
  struct Case {
    int level;
    int game1;
    int game2;
    bool due;
  };
  const Case cases[] = {
      {1, 0, 0, false},  {9, 0, 0, false}, {10, 0, 0, true},   {10, 1, 0, false}, {15, 1, 0, false},
      {19, 1, 0, false}, {19, 0, 1, true}, {20, 1, 0, true},   {20, 0, 0, true},  {20, 1, 1, false},
      {25, 1, 0, true},  {25, 0, 1, true}, {999, 1, 1, false}, {999, 1, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::isMinigameUnlockDue(c.level, c.game1, c.game2), c.due)
        << "level " << c.level << " game1 " << c.game1 << " game2 " << c.game2;
  }
}

TEST(MinigameUnlock, OwedGameComesSecondFirstFromLevel20) {
  struct Case {
    int level;
    int game1;
    int game2;
    int owed;
  };
  // 0 means nothing is owed. From level 20 game 2 goes first: with neither unlocked the answer is
  // 2, and game 1 follows once game 2 is in.
  const Case cases[] = {
      {9, 0, 0, 0},  {10, 0, 0, 1}, {19, 1, 0, 0}, {19, 0, 1, 1},  {20, 0, 0, 2},
      {20, 1, 0, 2}, {20, 0, 1, 1}, {20, 1, 1, 0}, {999, 0, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::miniGameOwed(c.level, c.game1, c.game2), c.owed)
        << "level " << c.level << " game1 " << c.game1 << " game2 " << c.game2;
  }
}

TEST(LevelWallpaper, BandEdges) {
  struct Case {
    int level;
    int milestone;  // 0: none
    int element;
  };
  // Bands are probed at both edges: 10 and 19 give milestone 10. Element 0 is a real wallpaper
  // there, so the milestone marks a level with none.
  const Case cases[] = {
      {1, 0, 0},   {4, 0, 0},   {5, 5, 6},    {9, 5, 6},    {10, 10, 0},  {19, 10, 0},
      {20, 20, 9}, {29, 20, 9}, {30, 30, 13}, {39, 30, 13}, {40, 40, 17}, {999, 40, 17},
  };
  for (const Case& c : cases) {
    const auto wallpaper = rules::levelWallpaperFor(c.level);
    if (c.milestone == 0) {
      EXPECT_FALSE(wallpaper.has_value()) << "level " << c.level;
      continue;
    }
    ASSERT_TRUE(wallpaper.has_value()) << "level " << c.level;
    EXPECT_EQ(wallpaper->milestone, c.milestone) << "level " << c.level;
    EXPECT_EQ(wallpaper->element, c.element) << "level " << c.level;
  }
}

TEST(LevelWallpaper, TakingOneUnlocksEveryLowerBandToo) {
  struct Case {
    int level;
    std::vector<int> elements;
  };
  // The vectors are compared in order, lowest band first: level 12 gives 6, then 0.
  const Case cases[] = {
      {4, {}},
      {5, {6}},
      {12, {6, 0}},
      {20, {6, 0, 9}},
      {39, {6, 0, 9, 13}},
      {40, {6, 0, 9, 13, 17}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::levelWallpaperElementsUpTo(c.level), c.elements) << "level " << c.level;
  }
}

}  // namespace
