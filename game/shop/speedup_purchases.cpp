#include "shop/speedup_purchases.h"

#include "engine/kv_store.h"
#include "rules/character_table.h"
#include "rules/growth_timing.h"
#include "shop/application_id.h"
#include "shop/item_offers.h"
#include "state/game_clock.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <string>

namespace speedup_purchases {
namespace {

constexpr int kTwofoldItem = 3;
constexpr int kFivefoldItem = 4;

int multiplierOf(int item) { return item == kTwofoldItem ? 2 : item == kFivefoldItem ? 5 : 1; }

bool isGrowing(const SlotInfo& record, long now) {
  const long elapsed = now - long(record.startTime);
  return record.occupied && elapsed < growth_timing::kLifetimeSeconds &&
         growth_timing::stepAt(elapsed, record.duration) < growth_timing::kFinalStage;
}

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
  if (multiplier == 1) return;
  const long now = GameClock::now();
  engine::KvStore::shared().setInt(StoreKey::kSpeedUp, multiplier);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, now);
  SlotRecords::Slots slots = Utils::getFryerSlots();
  for (SlotInfo& record : slots) {
    if (!isGrowing(record, now)) continue;
    const int base = rules::baseGrowthSeconds(record.character);
    record.duration = std::max(growth_timing::boostedDuration(base, true, multiplier), 1);
  }
  Utils::setFryerSlots(slots);
}

}  // namespace speedup_purchases
