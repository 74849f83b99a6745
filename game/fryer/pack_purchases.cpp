/*
 * Keeps one count of unanswered purchases per pack and pays a success only by taking one off that
 * count. Once a shop has handed over, this object is the store's listener: each answer lowers a
 * count, a success credits the owner or the balance, and the last answer releases both owner and
 * listener.
 */
#include "fryer/pack_purchases.h"

#include "dialogs/reward_chain.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/node.h"
#include "fryer/reward_host.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr const char* kLogTag = "PointShop";

// Works by address, so `pack` must be an element of kPointPacks itself; a copy would give a
// meaningless index.
std::size_t indexOf(const PointPack& pack) {
  return static_cast<std::size_t>(&pack - kPointPacks.data());
}

engine::KvStore& store() { return engine::KvStore::shared(); }

}  // namespace

PackPurchases& PackPurchases::instance() {
  static PackPurchases purchases;
  return purchases;
}

void PackPurchases::asked(const PointPack& pack) { ++waiting_[indexOf(pack)]; }

int PackPurchases::answered(const std::string& productId) {
  const PointPack* pack = pointPackConfirmedAs(productId);
  if (pack == nullptr) {
    engine::log(kLogTag, "====purchase of " + productId + " is no A-POINT pack; ignored");
    return 0;
  }
  int& waiting = waiting_[indexOf(*pack)];
  if (waiting == 0) {
    engine::log(kLogTag, "====no purchase of " + productId + " waits for an answer; ignored");
    return 0;
  }
  // Taken off before the amount is returned: with one purchase waiting, a repeated success finds 0
  // and pays nothing.
  --waiting;
  return pack->apoint;
}

void PackPurchases::ended(const std::string& productName) {
  if (const PointPack* pack = pointPackNamed(productName)) {
    int& waiting = waiting_[indexOf(*pack)];
    // Held at 0, since a negative count would swallow a later purchase of the same pack.
    waiting = std::max(waiting - 1, 0);
  }
}

bool PackPurchases::isWaiting() const {
  return std::any_of(waiting_.begin(), waiting_.end(), [](int count) { return count > 0; });
}

void PackPurchases::clear() {
  waiting_.fill(0);
  owner_ = {};
  if (engine::purchases().listener() == this) engine::purchases().setListener(nullptr);
}

void PackPurchases::hearAnswersFor(engine::NodeHandle owner) {
  owner_ = owner;
  engine::purchases().setListener(this);
}

bool PackPurchases::takeFirstPurchase() {
  if (store().getInt(StoreKey::kFirstBuyInShop, 0) != 0) return false;
  store().setInt(StoreKey::kFirstBuyInShop, 1);
  return true;
}

void PackPurchases::creditToBalance(int amount) {
  const int64_t balance = Utils::getAPointBalance();
  // The sum is made in 64 bits, and a balance that would land exactly on the limit is refused too.
  if (balance + amount >= RewardChain::kBalanceLimit) {
    engine::log(kLogTag, "====" + std::to_string(amount) + " A-POINT bought would pass the limit");
    return;
  }
  store().setInt(StoreKey::kAPoint, static_cast<int32_t>(balance + amount));
}

void PackPurchases::onSuccess(const std::string& productId) {
  const int amount = answered(productId);
  // An ignored answer skips the gift as well, so it cannot use up the first purchase.
  if (amount > 0) {
    // No shop is left to show the gift's notice; the wallpaper comes all the same.
    if (takeFirstPurchase()) Utils::unlockWallpaper(kFirstPurchaseWallpaper);
    // The handle gives no host once the screen is gone, and the balance is then credited directly.
    if (auto* owner = owner_.as<RewardHost>()) {
      owner->addApoint(amount, true);
    } else {
      creditToBalance(amount);
    }
  }
  letStoreGoWhenDone();
}

void PackPurchases::onFailure(const std::string& productName, const std::string&) {
  ended(productName);
  letStoreGoWhenDone();
}

void PackPurchases::onCanceled(const std::string& productName) {
  ended(productName);
  letStoreGoWhenDone();
}

void PackPurchases::letStoreGoWhenDone() {
  if (isWaiting()) return;
  owner_ = {};
  // Another listener may have been set in the meantime; it is left in place.
  if (engine::purchases().listener() == this) engine::purchases().setListener(nullptr);
}
