/*
 * Checks how a character is drawn from a row of weights, in layers. Fixed values of u test the
 * mapping from a number in [0, 1) to a character, then the uniform numbers and whole draws are
 * compared with the standard library's on equally seeded generators. Last, large samples with
 * fixed seeds are compared with the weights themselves.
 */
#include "rules/character_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using rules::DrawRow;
using rules::DrawSeed;

// Index n - 1 holds the weight of character n. The weights add up to 256 + 512 + 256 = 1024, so
// the cumulative shares end at exactly 0.25, 0.75 and 1.
DrawRow sparseRow() {
  DrawRow row{};
  row[2] = 256;   // character 3
  row[6] = 0;     // character 7 stays out even between two drawable neighbours
  row[9] = 512;   // character 10
  row[40] = 256;  // character 41
  return row;
}

TEST(PickCharacter, CumulativeShareEdges) {
  const DrawRow row = sparseRow();
  struct Case {
    double u;
    int character;
  };
  // The largest double below 1, the top of the range u can take.
  const double justBelowOne = std::nextafter(1.0, 0.0);
  // A value exactly on an edge belongs to the lower character: 0.25 still gives 3, and the next
  // double above it gives 10.
  const Case cases[] = {
      {0.0, 3},           {0.1, 3},
      {0.25, 3},          {std::nextafter(0.25, 1.0), 10},
      {0.75, 10},         {std::nextafter(0.75, 1.0), 41},
      {justBelowOne, 41},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::pickCharacter(row, c.u), c.character) << "u " << c.u;
  }
}

TEST(PickCharacter, ZeroWeightIsSkippedEvenAtUZero) {
  // The fixed special row starts with a zero weight; u = 0 must not give character 1.
  const DrawRow& special = rules::drawRow(DrawSeed::Special, 3, 31);
  ASSERT_EQ(special[0], 0);
  EXPECT_EQ(rules::pickCharacter(special, 0.0), 2);
  const DrawRow& normal = rules::drawRow(DrawSeed::Normal, 1, 1);
  EXPECT_EQ(rules::pickCharacter(normal, 0.0), 1);
  // The last three weights of this row are zero, so the top of the range must stop at 85 and not
  // run on to 88.
  EXPECT_EQ(rules::pickCharacter(normal, std::nextafter(1.0, 0.0)), 85);
}

TEST(UniformFromTwoOutputs, MatchesTheStandardCanonicalOfFiftyThreeBits) {
  // Equal seeds also check how many outputs each draw consumes: taking one too many or too few
  // would shift every later value.
  std::mt19937 ours(97);
  std::mt19937 standard(97);
  for (int i = 0; i < 10000; ++i) {
    const double u = rules::uniformFromTwoOutputs(ours);
    ASSERT_EQ(u, (std::generate_canonical<double, 53>(standard))) << "draw " << i;
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(DrawCharacter, SameSequenceAsTheStandardDiscreteDistribution) {
  for (const DrawRow& row : rules::drawRows()) {
    std::mt19937 ours(4242);
    std::mt19937 standard(4242);
    std::discrete_distribution<int> distribution(row.begin(), row.end());
    for (int i = 0; i < 2000; ++i) {
      // The standard distribution returns an index from 0, while characters count from 1.
      ASSERT_EQ(rules::drawCharacter(row, ours), distribution(standard) + 1) << "draw " << i;
    }
  }
}

// Fixed seed and sample, so the outcome never changes; the bounds are five standard deviations
// wide, far beyond what a correct draw needs.
void expectFrequenciesFollowTheRow(const DrawRow& row, uint32_t seed) {
  constexpr int kDraws = 200000;
  std::mt19937 generator(seed);
  // One extra element lets counts be indexed by character number; element 0 stays unused.
  std::vector<int> counts(rules::kCharacterCount + 1, 0);
  for (int i = 0; i < kDraws; ++i) ++counts[rules::drawCharacter(row, generator)];
  double chiSquare = 0;
  int categories = 0;
  for (int n = 1; n <= rules::kCharacterCount; ++n) {
    const double p = double(row[n - 1]) / rules::kDrawRowTotal;
    if (p == 0) {
      EXPECT_EQ(counts[n], 0) << "character " << n << " has no weight";
      // Skipped because an expected count of zero would be a divisor in the chi-square sum.
      continue;
    }
    const double expected = p * kDraws;
    // Standard deviation of a binomial count. For a weight of 57 the expected count is about 11133
    // and sigma about 103, so the count may be off by about 513.
    const double sigma = std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(counts[n], expected, 5 * sigma) << "character " << n;
    chiSquare += (counts[n] - expected) * (counts[n] - expected) / expected;
    ++categories;
  }
  // About df + 6 sqrt(2 df) at most for a fair draw.
  const double df = categories - 1;
  EXPECT_LT(chiSquare, df + 6 * std::sqrt(2 * df));
}

TEST(DrawCharacter, FrequenciesFollowTheRow) {
  expectFrequenciesFollowTheRow(rules::drawRow(DrawSeed::Normal, 1, 1), 20240611);
  expectFrequenciesFollowTheRow(rules::drawRow(DrawSeed::Special, 3, 31), 7);
  expectFrequenciesFollowTheRow(rules::drawRow(DrawSeed::Cool, 2, 15), 99);
}

TEST(DrawCharacter, NormalLowestRowGivesCharacterOneAtItsWeight) {
  constexpr int kDraws = 100000;
  std::mt19937 generator(5);
  int ones = 0;
  int never = 0;
  const DrawRow& row = rules::drawRow(DrawSeed::Normal, 1, 1);
  for (int i = 0; i < kDraws; ++i) {
    const int n = rules::drawCharacter(row, generator);
    ones += n == 1;
    never += n == 2 || n == 4 || n == 5;
  }
  // The expected share is about 0.0557. Its standard deviation over 100000 draws is about 0.0007,
  // so the tolerance is more than five of them.
  EXPECT_NEAR(double(ones) / kDraws, 57.0 / 1024, 0.004);
  EXPECT_EQ(never, 0);
}

}  // namespace
