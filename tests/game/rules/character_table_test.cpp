/*
 * Checks the per-character values: duration factor, harvest reward, growth time, row and rare
 * flag. Expected values come from patterns over rows of four characters, where a character's row
 * and its place in the row pick the value. Further cases cover rounding and numbers outside 1 to
 * 88.
 */
#include "rules/character_table.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The table restated by its regularities rather than entry by entry: rows 1-20 repeat five
// factor patterns, row 21 breaks the pattern in its last place, row 22 is the slow one.
std::array<float, 4> expectedFactors(int row) {
  constexpr std::array<std::array<float, 4>, 5> kCycle = {{
      {1.0f, 1.0f, 1.0f, 1.1f},
      {1.1f, 1.1f, 1.0f, 1.2f},
      {1.0f, 1.1f, 1.2f, 1.2f},
      {1.0f, 1.0f, 1.0f, 1.2f},
      {1.2f, 1.2f, 1.1f, 1.3f},
  }};
  if (row == 21) return {1.0f, 1.1f, 1.2f, 1.0f};
  if (row == 22) return {1.4f, 1.3f, 1.3f, 1.5f};
  // Rows count from 1, so row 6 gives (6 - 1) % 5 = 0 and starts the cycle again. Rows 21 and 22
  // must be handled before this.
  return kCycle[(row - 1) % 5];
}

std::array<int, 4> expectedRewards(int row) {
  // Must come first: the general rule below would give row 22 a rare reward of 10 instead of 50.
  if (row == 22) return {30, 10, 5, 50};
  const int first = (row >= 16 && row <= 18) ? 3 : 5;
  const int rare = row <= 5 ? 20 : (row == 10 || row == 11) ? 15 : 10;
  return {first, 2, 1, rare};
}

TEST(CharacterTable, EveryCharacterFollowsItsRowPattern) {
  for (int n = 1; n <= rules::kCharacterCount; ++n) {
    const int row = rules::characterRow(n);
    // Place 3 is the rare character of the row. Character 88 gives 87 % 4 = 3 in row 22.
    const int place = (n - 1) % 4;
    EXPECT_FLOAT_EQ(rules::durationFactor(n), expectedFactors(row)[place]) << "character " << n;
    EXPECT_EQ(rules::harvestReward(n), expectedRewards(row)[place]) << "character " << n;
  }
}

TEST(CharacterTable, GrowthSecondsTruncateTheSinglePrecisionProduct) {
  struct Case {
    int character;
    float factor;
    int seconds;
  };
  // Character 20 gets 1949, not 1950: 1.3f lies slightly below 1.3 and the product stays below
  // 1950 before truncation. 1.4f is also slightly low, but its single precision product rounds to
  // 2100, where double precision would truncate to 2099.
  const Case cases[] = {
      {1, 1.0f, 1500},  {4, 1.1f, 1650},  {8, 1.2f, 1800},
      {20, 1.3f, 1949}, {85, 1.4f, 2100}, {88, 1.5f, 2250},
  };
  for (const Case& c : cases) {
    ASSERT_FLOAT_EQ(rules::durationFactor(c.character), c.factor);
    EXPECT_EQ(rules::baseGrowthSeconds(c.character), c.seconds) << "character " << c.character;
  }
}

TEST(CharacterTable, NumbersOutsideTheBookGetNeutralValues) {
  // 0 and 89 are the nearest numbers outside the valid range. They get factor 1, so the growth
  // time is the plain 1500 seconds.
  for (int n : {-1, 0, 89, 1000}) {
    EXPECT_FALSE(rules::isCharacterNumber(n));
    EXPECT_EQ(rules::durationFactor(n), 1.0f) << n;
    EXPECT_EQ(rules::harvestReward(n), 1) << n;
    EXPECT_EQ(rules::baseGrowthSeconds(n), 1500) << n;
  }
}

TEST(CharacterTable, RowsAndKinds) {
  struct Case {
    int character;
    int row;
    bool rare;
  };
  // 4 and 5 lie on either side of a row edge; 87 and 88 share the last row but differ in kind.
  const Case cases[] = {{1, 1, false}, {3, 1, false},   {4, 1, true},
                        {5, 2, false}, {87, 22, false}, {88, 22, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules::characterRow(c.character), c.row) << c.character;
    EXPECT_EQ(rules::isRareCharacter(c.character), c.rare) << c.character;
  }
}

}  // namespace
