#pragma once

#include "rules/character_table.h"

#include <array>
#include <span>

namespace rules {

/// The seed whose table a draw uses; the order of the groups of rows.
enum class DrawSeed { Normal, Cool, Special };

inline constexpr int kDrawSeedCount = 3;
inline constexpr int kGrowPatternCount = 3;
inline constexpr int kLevelBandCount = 5;
inline constexpr int kDrawRowCount = kDrawSeedCount * kGrowPatternCount * kLevelBandCount;

/// Every row sums to this, so weight w is a chance of w / 1024.
inline constexpr int kDrawRowTotal = 1024;
inline constexpr int kDrawMaxWeight = 96;

/// Weight of character j + 1 at index j.
using DrawRow = std::array<int, kCharacterCount>;

/// Band 0-4 of a LEVEL: up to 5, 6-11, 12-22, 23-30, 31 and above.
int levelBandIndex(int level);
/// 0 and 1 for grow patterns 1 and 2; 2 for any other value.
int growPatternIndex(int growPattern);

/// The row a draw for this seed, grow pattern and LEVEL uses.
const DrawRow& drawRow(DrawSeed seed, int growPattern, int level);
/// All rows: grouped by seed, then by grow pattern, then by LEVEL band, lowest first.
std::span<const DrawRow, kDrawRowCount> drawRows();

}  // namespace rules
