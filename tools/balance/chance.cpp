#include "chance.h"

#include "dialogs/lucky_amount_table.h"
#include "rules/character_draw.h"

namespace balance {
namespace {

constexpr int kDroppedBits = 11;
constexpr int kThresholdShift = 43;  // 53 bits of u less the 10 of 1024
constexpr uint64_t kThresholdUnit = uint64_t{1} << kThresholdShift;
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

PlayerChance::PlayerChance(uint64_t runSeed, int player) : tables_(pickTables().data()) {
  std::seed_seq seed{uint32_t(runSeed), uint32_t(runSeed >> 32), uint32_t(player)};
  generator_.seed(seed);
}

int PlayerChance::uniformInt(int low, int high) {
  if (high <= low) return low;
  std::uniform_int_distribution<int> pick(low, high);
  return pick(generator_);
}

int PlayerChance::growPattern() { return uniformInt(1, kGrowPatterns); }

inline int PlayerChance::pick(const std::vector<uint8_t>& table) {
  // u = top 53 bits / 2^53, so u x 1024 = top 53 bits / 2^43 exactly, and its ceiling is an
  // integer division rounded up.
  const uint64_t top = generator_() >> kDroppedBits;
  return table[std::size_t((top + kThresholdUnit - 1) >> kThresholdShift)];
}

int PlayerChance::drawCharacter(const rules::DrawRow& row) { return pick(tables_[rowIndex(row)]); }

void PlayerChance::drawCharacters(const rules::DrawRow& row, std::span<int> characters) {
  const std::vector<uint8_t>& table = tables_[rowIndex(row)];
  for (int& character : characters) character = pick(table);
}

int PlayerChance::luckyAmount() {
  return lucky_amounts::amountFor(uniformInt(0, lucky_amounts::kRollCount - 1));
}

int PlayerChance::miniGameScore(int, int low, int high) { return uniformInt(low, high); }

}  // namespace balance
