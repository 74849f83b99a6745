/*
 * Turns seed, grow pattern and LEVEL into one flat index, which is right only while the included
 * rows keep that nesting order.
 */
#include "rules/draw_tables.h"

#include "rules/band_lookup.h"

#include <climits>

namespace rules {
namespace {

struct LevelBand {
  int first;  ///< lowest LEVEL of the band
  int index;
};

constexpr std::array<LevelBand, kLevelBandCount> kLevelBands = {{
    {INT_MIN, 0},
    {6, 1},
    {12, 2},
    {23, 3},
    {31, 4},
}};

constexpr std::array<DrawRow, kDrawRowCount> kDrawRows = {{
#include "rules/draw_tables.inc"
}};

}  // namespace

int levelBandIndex(int level) { return bandFor<LevelBand>(kLevelBands, level).index; }

int growPatternIndex(int growPattern) {
  if (growPattern == 1) return 0;
  if (growPattern == 2) return 1;
  return 2;
}

const DrawRow& drawRow(DrawSeed seed, int growPattern, int level) {
  // Cool is 1, so Cool with grow pattern 2 at LEVEL 15 gives group 1 * 3 + 1 = 4 and row 4 * 5 + 2
  // = 22.
  const int group = static_cast<int>(seed) * kGrowPatternCount + growPatternIndex(growPattern);
  return kDrawRows[group * kLevelBandCount + levelBandIndex(level)];
}

std::span<const DrawRow, kDrawRowCount> drawRows() { return kDrawRows; }

}  // namespace rules
