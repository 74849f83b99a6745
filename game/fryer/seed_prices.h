#pragma once

#include "state/slot_info.h"

#include <optional>

/// What putting a seed costs, by the choice made on the item screen.
struct SeedOffer {
  SEEDTYPE seed;
  int price;  ///< A-POINT
};

/// The offer of choice 0 (normal, free), 1 (cool, 22) or 2 (special, 55); none for anything
/// else (no seed chosen).
std::optional<SeedOffer> seedOfferFor(int choice);
