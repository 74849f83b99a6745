#include "rules/draw_tables.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using rules::DrawSeed;

// These draws come from the system's random device and cannot be seeded; the tests only
// assert what holds for every possible outcome, or fails with a chance far below 1e-20.
struct SeedDraw {
  DrawSeed seed;
  std::function<int(int, int)> draw;
};

const SeedDraw kDraws[] = {
    {DrawSeed::Normal, [](int p, int l) { return Utils::getRandomCharacterN(p, l); }},
    {DrawSeed::Cool, [](int p, int l) { return Utils::getRandomCharacterC(p, l); }},
    {DrawSeed::Special, [](int p, int l) { return Utils::getRandomCharacterS(p, l); }},
};

TEST(UtilsDraw, EveryDrawIsACharacterWithWeightInItsRow) {
  for (const SeedDraw& d : kDraws) {
    for (int pattern : {0, 1, 2, 3, 7}) {
      for (int level : {1, 5, 6, 11, 12, 22, 23, 30, 31, 999}) {
        const rules::DrawRow& row = rules::drawRow(d.seed, pattern, level);
        for (int i = 0; i < 200; ++i) {
          const int n = d.draw(pattern, level);
          ASSERT_GE(n, 1);
          ASSERT_LE(n, rules::kCharacterCount);
          ASSERT_GT(row[n - 1], 0) << "seed " << int(d.seed) << " pattern " << pattern << " level "
                                   << level << " gave " << n;
        }
      }
    }
  }
}

TEST(UtilsDraw, OnlyTheSpecialSeedGivesCharacterFiftyTwo) {
  // Weight 34/1024 in this row: 3000 draws all missing it has a chance near e^-100.
  int fiftyTwo = 0;
  for (int i = 0; i < 3000; ++i) fiftyTwo += Utils::getRandomCharacterS(3, 31) == 52;
  EXPECT_GT(fiftyTwo, 0);
  for (int pattern = 1; pattern <= 3; ++pattern) {
    for (int level : {1, 6, 12, 23, 31}) {
      for (int i = 0; i < 100; ++i) {
        ASSERT_NE(Utils::getRandomCharacterN(pattern, level), 52);
        ASSERT_NE(Utils::getRandomCharacterC(pattern, level), 52);
      }
    }
  }
}

TEST(UtilsDraw, DrawsVaryFromOneCallToTheNext) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Utils::getRandomCharacterN(1, 1));
  EXPECT_GT(seen.size(), 10u);
}

}  // namespace
