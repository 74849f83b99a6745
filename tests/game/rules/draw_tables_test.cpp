/*
 * Checks the weight rows behind the character draw, each chosen by seed, grow pattern and level
 * band. Some tests cover the data: totals, bounds, duplicates, two rows given in full and the way
 * odds shift. Others cover the lookup: band edges, the fallback for unknown patterns and the order
 * of rows in the table. Lookup tests often compare addresses, since drawRow returns references
 * into one shared table.
 */
#include "rules/draw_tables.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

namespace {

using rules::DrawRow;
using rules::DrawSeed;

constexpr DrawRow kNormalPattern1Lowest = {
    57, 0, 20, 0, 0,  20, 39, 0,  10, 0,  0,  0,  10, 0,  59, 0, 0,  0, 59, 0,  20, 0,
    59, 0, 10, 0, 30, 0,  2,  0,  10, 2,  20, 30, 30, 10, 0,  0, 0,  0, 10, 20, 0,  2,
    0,  2, 10, 0, 59, 59, 2,  0,  0,  20, 0,  20, 39, 0,  10, 0, 0,  0, 0,  0,  0,  39,
    0,  4, 2,  0, 59, 0,  10, 20, 0,  4,  0,  59, 10, 0,  2,  0, 59, 2, 4,  0,  0,  0};

constexpr DrawRow kSpecialPattern3Highest = {
    0,  22, 0,  22, 0,  22, 0,  14, 14, 0,  0, 14, 2, 14, 0,  10, 24, 14, 4,  10, 14, 10,
    0,  43, 14, 26, 28, 28, 2,  26, 0,  20, 2, 32, 2, 14, 2,  28, 0,  55, 6,  4,  14, 10,
    0,  0,  47, 0,  36, 20, 2,  34, 4,  10, 0, 24, 2, 10, 0,  0,  10, 4,  2,  2,  0,  0,
    30, 10, 10, 0,  0,  30, 10, 30, 0,  10, 0, 0,  0, 10, 30, 0,  39, 2,  14, 4,  8,  14};

// The order matters: it is the order of the rows in the table, and the odds test reads it as
// cheapest to dearest.
constexpr DrawSeed kSeeds[] = {DrawSeed::Normal, DrawSeed::Cool, DrawSeed::Special};
// One LEVEL inside each band, lowest band first.
constexpr int kLevelOfBand[] = {1, 6, 12, 23, 31};

// Takes indices from 0, whereas drawRow takes a pattern number from 1 and a level, hence the + 1
// and the band's sample level.
const DrawRow& rowAt(DrawSeed seed, int patternIndex, int band) {
  return rules::drawRow(seed, patternIndex + 1, kLevelOfBand[band]);
}

double rareShare(const DrawRow& row) {
  int rare = 0;
  // Every fourth character is rare, from 4 to 88. In the lowest normal row their weights add up to
  // 44 of 1024, a share of about 0.043.
  for (int n = 4; n <= rules::kCharacterCount; n += 4) rare += row[n - 1];
  return double(rare) / rules::kDrawRowTotal;
}

// Average book row of a drawn character, weighted by the odds; a higher value means later rows are
// more likely.
double meanRow(const DrawRow& row) {
  double sum = 0;
  for (int n = 1; n <= rules::kCharacterCount; ++n) sum += row[n - 1] * rules::characterRow(n);
  return sum / rules::kDrawRowTotal;
}

TEST(DrawTables, EveryRowSumsToItsTotalWithinTheWeightBounds) {
  for (std::size_t i = 0; i < rules::drawRows().size(); ++i) {
    const DrawRow& row = rules::drawRows()[i];
    EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), rules::kDrawRowTotal) << "row " << i;
    for (int w : row) {
      ASSERT_GE(w, 0) << "row " << i;
      ASSERT_LE(w, rules::kDrawMaxWeight) << "row " << i;
    }
  }
}

TEST(DrawTables, NoTwoRowsAreCopies) {
  const auto rows = rules::drawRows();
  // A set keeps equal rows once, so any duplicate makes it smaller than the table.
  const std::set<DrawRow> distinct(rows.begin(), rows.end());
  EXPECT_EQ(distinct.size(), rows.size());
}

TEST(DrawTables, TheTwoFixedRowsAreVerbatim) {
  EXPECT_EQ(rules::drawRow(DrawSeed::Normal, 1, 1), kNormalPattern1Lowest);
  EXPECT_EQ(rules::drawRow(DrawSeed::Special, 3, 31), kSpecialPattern3Highest);
  EXPECT_EQ(rules::drawRows().front(), kNormalPattern1Lowest);
  // Special, pattern 3, top band has index (2 * 3 + 2) * 5 + 4 = 44, the last of 45 rows.
  EXPECT_EQ(rules::drawRows().back(), kSpecialPattern3Highest);
}

TEST(DrawTables, CharactersEachSeedCanNeverGive) {
  struct Case {
    DrawSeed seed;
    std::set<int> never;
  };
  const Case cases[] = {
      {DrawSeed::Normal, {8, 24, 28, 52, 67, 72}},
      {DrawSeed::Cool, {52}},
      {DrawSeed::Special, {}},
  };
  // A character counts as never given only when its weight is zero in every pattern and band of
  // the seed. Comparing whole sets fails both when a listed character becomes reachable and when
  // another one stops being so.
  for (const Case& c : cases) {
    std::set<int> never;
    for (int n = 1; n <= rules::kCharacterCount; ++n) {
      bool reachable = false;
      for (int pattern = 0; pattern < rules::kGrowPatternCount; ++pattern) {
        for (int band = 0; band < rules::kLevelBandCount; ++band) {
          reachable = reachable || rowAt(c.seed, pattern, band)[n - 1] > 0;
        }
      }
      if (!reachable) never.insert(n);
    }
    EXPECT_EQ(never, c.never) << "seed " << int(c.seed);
  }
}

TEST(DrawTables, LevelBandEdges) {
  struct Case {
    int level;
    int band;
  };
  // Both sides of each edge are listed. Levels below 1 fall into the first band and levels above
  // 31 stay in the last.
  const Case cases[] = {{-5, 0}, {0, 0},  {1, 0},  {5, 0},  {6, 1},  {11, 1},
                        {12, 2}, {22, 2}, {23, 3}, {30, 3}, {31, 4}, {999, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules::levelBandIndex(c.level), c.band) << "level " << c.level;
  }
  for (DrawSeed seed : kSeeds) {
    for (int pattern = 1; pattern <= 3; ++pattern) {
      // Shows that drawRow itself switches rows at the band edges, not only levelBandIndex.
      EXPECT_NE(rules::drawRow(seed, pattern, 5), rules::drawRow(seed, pattern, 6));
      EXPECT_NE(rules::drawRow(seed, pattern, 30), rules::drawRow(seed, pattern, 31));
      // Compares addresses, so it demands the very same row and not merely one with equal weights.
      EXPECT_EQ(&rules::drawRow(seed, pattern, 999), &rules::drawRow(seed, pattern, 31));
    }
  }
}

TEST(DrawTables, UnknownGrowPatternsUseTheThirdPatternsRows) {
  // The index counts from 0, so 2 is the third pattern. 3 is the only number here that names it
  // directly; the others fall back to it.
  for (int pattern : {0, 3, 4, 7, -1}) {
    EXPECT_EQ(rules::growPatternIndex(pattern), 2) << pattern;
  }
  for (DrawSeed seed : kSeeds) {
    for (int level : {1, 6, 12, 23, 31}) {
      const DrawRow* third = &rules::drawRow(seed, 3, level);
      EXPECT_EQ(&rules::drawRow(seed, 0, level), third);
      EXPECT_EQ(&rules::drawRow(seed, 7, level), third);
      // Patterns 1 and 2 must keep rows of their own, or the fallback would prove nothing.
      EXPECT_NE(&rules::drawRow(seed, 1, level), third);
      EXPECT_NE(&rules::drawRow(seed, 2, level), third);
    }
  }
}

TEST(DrawTables, RowsAreLaidOutBySeedThenPatternThenBand) {
  const auto rows = rules::drawRows();
  for (int s = 0; s < rules::kDrawSeedCount; ++s) {
    for (int p = 0; p < rules::kGrowPatternCount; ++p) {
      for (int b = 0; b < rules::kLevelBandCount; ++b) {
        // Seed 1, pattern 2, band 3, all counted from 0, gives (1 * 3 + 2) * 5 + 3 = 28.
        EXPECT_EQ(&rowAt(kSeeds[s], p, b), &rows[(s * 3 + p) * 5 + b]) << s << p << b;
      }
    }
  }
}

// Dearer seeds and higher bands lean toward the rare kind and toward later rows of the book.
TEST(DrawTables, OddsShiftWithSeedAndLevel) {
  for (int p = 0; p < rules::kGrowPatternCount; ++p) {
    for (int s = 0; s < rules::kDrawSeedCount; ++s) {
      // Only neighbouring bands are compared; since each step must rise strictly, the order holds
      // across all bands.
      for (int b = 0; b + 1 < rules::kLevelBandCount; ++b) {
        const DrawRow& low = rowAt(kSeeds[s], p, b);
        const DrawRow& high = rowAt(kSeeds[s], p, b + 1);
        EXPECT_LT(rareShare(low), rareShare(high)) << "seed " << s << " pattern " << p + 1;
        EXPECT_LT(meanRow(low), meanRow(high)) << "seed " << s << " pattern " << p + 1;
      }
    }
    // The same comparison across seeds, with pattern and band held fixed so that only the seed can
    // cause the difference.
    for (int b = 0; b < rules::kLevelBandCount; ++b) {
      for (int s = 0; s + 1 < rules::kDrawSeedCount; ++s) {
        const DrawRow& cheap = rowAt(kSeeds[s], p, b);
        const DrawRow& dear = rowAt(kSeeds[s + 1], p, b);
        EXPECT_LT(rareShare(cheap), rareShare(dear)) << "band " << b << " pattern " << p + 1;
        EXPECT_LT(meanRow(cheap), meanRow(dear)) << "band " << b << " pattern " << p + 1;
      }
    }
  }
}

}  // namespace
