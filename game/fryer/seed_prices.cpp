/*
 * Uses the choice as an index into a fixed table, so the order of the rows is the numbering of the
 * choices.
 */
#include "fryer/seed_prices.h"

#include <array>

namespace {

constexpr std::array<SeedOffer, 3> kSeedOffers = {{
    {SEEDTYPE::Normal, 0},
    {SEEDTYPE::Cool, 22},
    {SEEDTYPE::Special, 55},
}};

}  // namespace

std::optional<SeedOffer> seedOfferFor(int choice) {
  // Tested before the cast, since a negative choice would turn into a huge index.
  if (choice < 0 || choice >= int(kSeedOffers.size())) return std::nullopt;
  return kSeedOffers[std::size_t(choice)];
}
