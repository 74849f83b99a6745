/*
 * Turns a roll into an amount by taking the first band whose last roll is not below it, so the
 * bands must ascend: 74 pays 50, 75 pays 100.
 */
#include "dialogs/lucky_amount_table.h"

#include <array>

namespace lucky_amounts {
namespace {

// clang-format off
constexpr std::array<Band, 5> kBands = {{
    {24,  10},  // 25 %
    {74,  50},  // 50 %
    {92, 100},  // 18 %
    {97, 200},  //  5 %
    {99, 500},  //  2 %
}};
// clang-format on

}  // namespace

std::span<const Band> bands() { return kBands; }

int amountFor(int roll) {
  for (const Band& band : kBands) {
    if (roll <= band.lastRoll) return band.amount;
  }
  return kBands.back().amount;
}

}  // namespace lucky_amounts
