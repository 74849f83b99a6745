#include "chance.h"

#include "dialogs/lucky_amount_table.h"
#include "rules/character_draw.h"

#include <cmath>

namespace balance {
namespace {

constexpr double kTwoToMinus53 = 0x1p-53;
constexpr int kGrowPatterns = 3;

std::size_t rowIndex(const rules::DrawRow& row) {
  return std::size_t(&row - rules::drawRows().data());
}

}  // namespace

const std::vector<std::vector<uint8_t>>& pickTables() {
  static const std::vector<std::vector<uint8_t>> tables = [] {
    std::vector<std::vector<uint8_t>> made;
    for (const rules::DrawRow& row : rules::drawRows()) {
      // A pick compares whole cumulative weights with u x 1024, so only the ceiling of that
      // product matters: threshold k stands for every u in ((k - 1) / 1024, k / 1024].
      std::vector<uint8_t> table(rules::kDrawRowTotal + 1);
      for (int k = 0; k <= rules::kDrawRowTotal; ++k) {
        table[std::size_t(k)] =
            uint8_t(rules::pickCharacter(row, double(k) / rules::kDrawRowTotal));
      }
      made.push_back(std::move(table));
    }
    return made;
  }();
  return tables;
}

PlayerChance::PlayerChance(uint64_t runSeed, int player) {
  std::seed_seq seed{uint32_t(runSeed), uint32_t(runSeed >> 32), uint32_t(player)};
  generator_.seed(seed);
}

int PlayerChance::uniformInt(int low, int high) {
  if (high <= low) return low;
  std::uniform_int_distribution<int> pick(low, high);
  return pick(generator_);
}

int PlayerChance::growPattern() { return uniformInt(1, kGrowPatterns); }

int PlayerChance::drawCharacter(const rules::DrawRow& row) {
  const double u = double(generator_() >> 11) * kTwoToMinus53;
  const auto threshold = std::size_t(std::ceil(u * rules::kDrawRowTotal));
  return pickTables()[rowIndex(row)][threshold];
}

int PlayerChance::luckyAmount() {
  return lucky_amounts::amountFor(uniformInt(0, lucky_amounts::kRollCount - 1));
}

int PlayerChance::miniGameScore(int, int low, int high) { return uniformInt(low, high); }

}  // namespace balance
