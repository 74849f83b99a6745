#pragma once

#include <array>

/// One button of the item screen.
struct ItemOffer {
  const char* normalPicture;
  const char* pressedPicture;
  float y;  ///< design points; every button sits at the same x
  const char* priceText;
  /// The purchase service's product name of a speed-up; null for a seed.
  const char* productName;
};

/// Index 0-2 the normal, cool and special seeds, 3-4 the twofold and fivefold speed-ups.
extern const std::array<ItemOffer, 5> kItemOffers;
