#pragma once

#include <string_view>

/// The item screen's speed-ups as the store confirms them.
namespace speedup_purchases {

/// The item the store confirms as `productId` (the application id, ".", the product name):
/// 3 the twofold, 4 the fivefold speed-up; 0 for any other product.
int itemConfirmedAs(std::string_view productId);

/// The speed-up of `item` (3 or 4) bought while no fryer screen runs (its success came after
/// the screen went, or at a later start): the boost is stored as the fryer stores it, and every
/// character still growing in the slot records grows at once at the new pace, as the fryer's
/// characters do when it is bought there.
void startWithoutFryer(int item);

}  // namespace speedup_purchases
