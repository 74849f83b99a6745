#pragma once

#include <span>

/// The A-POINT a lucky day pays, by a roll of 0-99.
namespace lucky_amounts {

struct Band {
  int lastRoll;  ///< the band holds the rolls from the previous band's last + 1 up to this
  int amount;
};

inline constexpr int kRollCount = 100;

/// The bands, lowest rolls first; together they cover 0-99.
std::span<const Band> bands();
/// The amount of `roll`; rolls outside 0-99 are taken as the nearest end.
int amountFor(int roll);

}  // namespace lucky_amounts
