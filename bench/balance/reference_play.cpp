#include "reference_play.h"

#include "chance.h"
#include "rules/character_table.h"
#include "rules/draw_tables.h"
#include "state/slot_info.h"

#include <array>

namespace balance {
namespace {

constexpr int kBalanceLimit = 10000000;

const std::array<int, rules::kCharacterCount + 1>& harvestRewards() {
  static const std::array<int, rules::kCharacterCount + 1> rewards = [] {
    std::array<int, rules::kCharacterCount + 1> all{};
    for (std::size_t n = 0; n < all.size(); ++n) all[n] = rules::harvestReward(int(n));
    return all;
  }();
  return rewards;
}

}  // namespace

int64_t playReference(const PlayStyle& style, int first, int count, int days, uint64_t seed) {
  const auto& rewards = harvestRewards();
  int64_t sum = 0;
  for (int player = first; player < first + count; ++player) {
    PlayerChance chance(seed, player);
    const int growPattern = chance.growPattern();
    int balance = 0;
    for (int day = 0; day < days; ++day) {
      if (style.away.on(day)) continue;
      for (std::size_t visit = 0; visit < style.visitHours.size(); ++visit) {
        const rules::DrawRow& row = rules::drawRow(rules::DrawSeed::Normal, growPattern, 1);
        for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
          const int reward = rewards[std::size_t(chance.drawCharacter(row))];
          if (balance + reward < kBalanceLimit) balance += reward;
        }
      }
    }
    sum += balance;
  }
  return sum;
}

}  // namespace balance
