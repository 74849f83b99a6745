#pragma once

namespace rules {

/// Characters are numbered 1-88: character n sits in row (n + 3) / 4 (1-22) and is of kind
/// n % 4 (1, 2, 3, and 0 for the rare fourth of a row).
inline constexpr int kCharacterCount = 88;
inline constexpr int kCharactersPerRow = 4;

/// Growth of a character before any speed-up is its factor times this, in seconds.
inline constexpr int kBaseGrowthSeconds = 1500;

bool isCharacterNumber(int n);
/// True for the fourth character of each row (4, 8 ... 88).
bool isRareCharacter(int n);
/// Row 1-22 of character n (1-88).
int characterRow(int n);

/// Duration factor of character n; 1.0 for n outside 1-88.
float durationFactor(int n);
/// A-POINT paid for harvesting character n; 1 for n outside 1-88.
int harvestReward(int n);
/// Seconds character n grows before any speed-up: factor x 1500 in single precision, truncated
/// (so 1949 for the factor 1.3).
int baseGrowthSeconds(int n);

}  // namespace rules
