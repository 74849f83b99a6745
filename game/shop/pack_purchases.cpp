/*
 * Turns a confirmed pack order into A-POINT: it finds the pack, holds an order that would pass the
 * limit, and otherwise pays inside PurchaseCredits::creditOnce, which records the order and
 * commits. The flag of the first purchase and the wallpaper are set in the same callback, ahead of
 * that commit.
 */
#include "shop/pack_purchases.h"

#include "dialogs/reward_chain.h"
#include "dialogs/reward_host.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "model/wallet.h"
#include "shop/point_packs.h"
#include "shop/purchase_credits.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdint>

namespace {

constexpr const char* kLogTag = "PointShop";

engine::KvStore& store() { return engine::KvStore::shared(); }

}  // namespace

PackPurchases::Credit PackPurchases::credit(const engine::Purchase& purchase, RewardHost* owner,
                                            bool giftNoticeFirst) {
  const PointPack* pack = pointPackConfirmedAs(purchase.productId);
  if (pack == nullptr) {
    engine::log(kLogTag, "====purchase of " + purchase.productId + " is no A-POINT pack; ignored");
    return {};
  }
  // An order credited before skips the limit test: it pays nothing now, but must still reach
  // creditOnce to be finished.
  if (!PurchaseCredits::wasCredited(purchase.orderId) && wouldPassLimit(pack->apoint)) {
    engine::log(kLogTag, "====" + std::to_string(pack->apoint) +
                             " A-POINT bought would pass the limit; order " + purchase.orderId +
                             " kept with the store");
    if (owner != nullptr) owner->rewardChain().showDialogExceedLimitPoint(pack->apoint);
    return {0, false, true};
  }
  Credit credit;
  // For a repeated order the callback does not run, so the result stays 0 and false.
  PurchaseCredits::creditOnce(purchase, [&] {
    credit = {pack->apoint, takeFirstPurchase()};
    if (credit.first) Utils::unlockWallpaper(kFirstPurchaseWallpaper);
    // A first pack whose notice comes first goes to the balance directly, as addApoint would
    // involve the owner before the notice.
    if (owner != nullptr && !(credit.first && giftNoticeFirst)) {
      owner->addApoint(credit.amount, true);
    } else {
      creditToBalance(credit.amount);
    }
  });
  return credit;
}

bool PackPurchases::takeFirstPurchase() {
  if (store().getInt(StoreKey::kFirstBuyInShop, 0) != 0) return false;
  store().setInt(StoreKey::kFirstBuyInShop, 1);
  return true;
}

void PackPurchases::creditToBalance(int amount) { Wallet::credit(amount, true); }

bool PackPurchases::wouldPassLimit(int amount) { return Wallet::refuses(amount); }
