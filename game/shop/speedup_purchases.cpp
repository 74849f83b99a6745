/*
 * Maps a store product id to the speed-up item it confirms, and starts that item's boost at the
 * game clock's current second.
 */
#include "shop/speedup_purchases.h"

#include "model/fryer_model.h"
#include "shop/application_id.h"
#include "shop/item_offers.h"
#include "state/game_clock.h"

#include <string>

namespace speedup_purchases {
namespace {

constexpr int kTwofoldItem = 3;
constexpr int kFivefoldItem = 4;

int multiplierOf(int item) { return item == kTwofoldItem ? 2 : item == kFivefoldItem ? 5 : 1; }

}  // namespace

int itemConfirmedAs(std::string_view productId) {
  const std::string prefix = std::string(kApplicationId) + ".";
  for (int item : {kTwofoldItem, kFivefoldItem}) {
    if (productId == prefix + kItemOffers[std::size_t(item)].productName) return item;
  }
  return 0;
}

void startWithoutFryer(int item) {
  const int multiplier = multiplierOf(item);
  // 1 means the item is no speed-up, such as the 0 itemConfirmedAs gives for another product, so
  // no boost starts.
  if (multiplier == 1) return;
  fryer_model::startBoostWithoutScreen(multiplier, GameClock::now());
}

}  // namespace speedup_purchases
