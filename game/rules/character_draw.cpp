#include "rules/character_draw.h"

#include <cmath>

namespace rules {

double uniformFromTwoOutputs(std::mt19937& generator) {
  constexpr double kTwoTo32 = 4294967296.0;
  const double low = static_cast<double>(generator());
  const double high = static_cast<double>(generator());
  const double u = (low + high * kTwoTo32) / (kTwoTo32 * kTwoTo32);
  // Rounding can carry the sum up to exactly 2^64; the range must stay open at 1.
  return u < 1.0 ? u : std::nextafter(1.0, 0.0);
}

int pickCharacter(const DrawRow& row, double u) {
  // Shares of a 1024 total are exact in double, so comparing whole sums with u x 1024 is
  // the same test as comparing normalised shares with u.
  const double threshold = u * kDrawRowTotal;
  int cumulative = 0;
  int lastDrawable = 0;
  for (int index = 0; index < kCharacterCount; ++index) {
    if (row[index] == 0) continue;
    cumulative += row[index];
    lastDrawable = index + 1;
    // A zero-weight character is skipped even when u is exactly 0.
    if (cumulative >= threshold) return lastDrawable;
  }
  return lastDrawable;
}

int drawCharacter(const DrawRow& row, std::mt19937& generator) {
  return pickCharacter(row, uniformFromTwoOutputs(generator));
}

}  // namespace rules
