/*
 * Checks three lookups: level from history, title from level, and reward for reaching a level.
 * Each table lists the values on both sides of a threshold, so a limit that is off by one fails.
 * One further test walks through a million history values to check the level between the listed
 * points.
 */
#include "rules/level_table.h"
#include "rules/level_up_reward_table.h"
#include "rules/title_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <string_view>

namespace {

TEST(LevelFromHistory, EdgesOfEveryBand) {
  struct Case {
    int history;
    int level;
  };
  // From 1000 a level takes 500 history, from 10000 it takes 1000: 986000 gives 23 + 976 = 999.
  // Levels stay at 999 above that and at 1 for negative history.
  const Case cases[] = {
      {INT_MIN, 1},  {-1, 1},       {0, 1},        {99, 1},           {100, 2},       {299, 2},
      {300, 3},      {499, 3},      {500, 4},      {999, 4},          {1000, 5},      {1499, 5},
      {9499, 21},    {9500, 22},    {9999, 22},    {10000, 23},       {10999, 23},    {11000, 24},
      {985999, 998}, {986000, 999}, {986999, 999}, {2000000000, 999}, {INT_MAX, 999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::levelFromHistory(c.history), c.level) << "history " << c.history;
  }
}

TEST(LevelFromHistory, NeverFallsAsHistoryGrows) {
  int previous = rules::levelFromHistory(-100);
  // Runs past 986000, where the top level begins, so the final check can expect the maximum.
  for (int history = -99; history <= 1'000'000; ++history) {
    const int level = rules::levelFromHistory(history);
    ASSERT_GE(level, previous) << "history " << history;
    // No single point of history may skip a level.
    ASSERT_LE(level - previous, 1) << "history " << history;
    previous = level;
  }
  EXPECT_EQ(previous, rules::kMaxLevel);
}

TEST(TitleForLevel, EachTitleAtItsFirstAndLastLevel) {
  struct Case {
    int level;
    std::string_view title;
  };
  // Level 0 shares the first title, and the last one has no upper end. The string_view comparison
  // is by content, not by pointer.
  const Case cases[] = {
      {0, "ど素人"},    {1, "ど素人"},      {5, "ど素人"},      {6, "研修中"},
      {11, "研修中"},   {12, "アルバイト"}, {17, "アルバイト"}, {18, "スタッフ"},
      {22, "スタッフ"}, {23, "頼れる先輩"}, {29, "頼れる先輩"}, {30, "リーダー"},
      {36, "リーダー"}, {37, "店長候補"},   {41, "店長候補"},   {42, "店長"},
      {47, "店長"},     {48, "社長"},       {54, "社長"},       {55, "達人"},
      {59, "達人"},     {60, "名人"},       {64, "名人"},       {65, "ネ申"},
      {999, "ネ申"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::titleForLevel(c.level), c.title) << "level " << c.level;
  }
}

TEST(LevelUpReward, BandEdges) {
  struct Case {
    int level;
    int reward;
  };
  // A band includes its upper level: 10 still gives 50 and 11 gives 100. Everything from 31 on
  // gives 200.
  const Case cases[] = {
      {1, 50}, {2, 50}, {10, 50}, {11, 100}, {20, 100}, {21, 150}, {30, 150}, {31, 200}, {999, 200},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::levelUpReward(c.level), c.reward) << "level " << c.level;
  }
}

}  // namespace
