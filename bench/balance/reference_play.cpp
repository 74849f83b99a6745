/*
 * Plays each player's days with nothing but the seed draws and the crediting of their harvest
 * rewards, and adds up the final balances.
 */
#include "reference_play.h"

#include "chance.h"
#include "player_sim.h"
#include "rules/draw_tables.h"
#include "state/slot_info.h"

#include <array>

namespace balance {

int64_t playReference(const PlayStyle& style, int first, int count, int days, uint64_t seed) {
  const CharacterTraitsTable& traits = characterTraits();
  int64_t sum = 0;
  for (int player = first; player < first + count; ++player) {
    PlayerChance chance(seed, player);
    const int growPattern = chance.growPattern();
    const rules::DrawRow& row = rules::drawRow(rules::DrawSeed::Normal, growPattern, 1);
    ApointAccount account;
    std::array<int, SlotRecords::kSlotCount> characters{};
    for (int day = 0; day < days; ++day) {
      // A day away makes no draw, so it leaves the player's random sequence where it was.
      if (style.away.on(day)) continue;
      for (std::size_t visit = 0; visit < style.visitHours.size(); ++visit) {
        chance.drawCharacters(row, characters);
        for (int character : characters) {
          const int reward = traits[std::size_t(character)].harvestReward;
          // A refused reward is dropped whole: the balance stays as it was and the next character
          // is still tried.
          if (!account.refuses(reward)) account.balance += reward;
        }
      }
    }
    sum += account.balance;
  }
  return sum;
}

}  // namespace balance
