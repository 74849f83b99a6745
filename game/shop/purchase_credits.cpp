/*
 * Keeps the store's orders and the game's credits in step. The ids of credited orders lie in one
 * stored string, each ended by a line break; creditOnce pays an order that is not listed, adds its
 * id, commits, and only then has the service finish it. Once the finish is reported, the id is
 * dropped again. A success heard here goes to the pack or the speed-up code by its product id.
 */
#include "shop/purchase_credits.h"

#include "dialogs/reward_host.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/node.h"
#include "shop/pack_purchases.h"
#include "shop/point_packs.h"
#include "shop/speedup_purchases.h"
#include "state/store_keys.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* kLogTag = "purchases";

engine::KvStore& store() { return engine::KvStore::shared(); }

}  // namespace

PurchaseCredits& PurchaseCredits::instance() {
  static PurchaseCredits credits;
  return credits;
}

void PurchaseCredits::start() {
  // Without an owner, packs delivered before hearStore is called go straight to the balance.
  owner_ = {};
  engine::PurchaseService& service = engine::purchases();
  service.initialize();
  service.setListener(this);
  service.setFinishedListener(forgetFinished);
  // A finish the store made just before the game was killed never reached the store of the
  // game: its id is dropped once the store has named every order it still holds.
  service.deliverUnfinished(
      [creditedAtStart = creditedOrders()](const std::vector<std::string>& unfinished) {
        // The list was taken before the delivery began, so an order credited meanwhile is not
        // dropped. With A and B listed and only B unfinished, A goes.
        for (const std::string& orderId : creditedAtStart) {
          if (std::find(unfinished.begin(), unfinished.end(), orderId) == unfinished.end()) {
            forgetFinished(orderId);
          }
        }
      });
}

std::vector<std::string> PurchaseCredits::creditedOrders() {
  std::vector<std::string> orders;
  std::istringstream lines(store().getString(StoreKey::kCreditedOrders, ""));
  for (std::string line; std::getline(lines, line);) orders.push_back(line);
  return orders;
}

void PurchaseCredits::hearStore(engine::NodeHandle owner) {
  owner_ = owner;
  engine::purchases().setListener(this);
}

bool PurchaseCredits::wasCredited(const std::string& orderId) {
  // The line breaks on both sides let only whole ids match: with "A12" stored, "A1" is not found.
  const std::string credited = "\n" + store().getString(StoreKey::kCreditedOrders, "");
  return credited.find("\n" + orderId + "\n") != std::string::npos;
}

void PurchaseCredits::forgetFinished(const std::string& orderId) {
  const std::string credited = store().getString(StoreKey::kCreditedOrders, "");
  const std::string line = orderId + "\n";
  // The break put in front makes the position found equal the id's start in the unpadded text: in
  // "A\nB\n", B is found at 2.
  std::size_t at = ("\n" + credited).find("\n" + line);
  if (at == std::string::npos) return;
  store().setString(StoreKey::kCreditedOrders,
                    credited.substr(0, at) + credited.substr(at + line.size()));
}

bool PurchaseCredits::creditOnce(const engine::Purchase& purchase,
                                 const std::function<void()>& credit) {
  const bool fresh = !wasCredited(purchase.orderId);
  if (fresh) {
    engine::log(kLogTag,
                "====order " + purchase.orderId + " of " + purchase.productId + " credited");
    credit();
    store().setString(StoreKey::kCreditedOrders,
                      store().getString(StoreKey::kCreditedOrders, "") + purchase.orderId + "\n");
  } else {
    engine::log(kLogTag, "====order " + purchase.orderId + " was credited before");
  }
  // A repeated order is committed and finished too, since its earlier commit may have failed.
  // Finishing before the id is written could lose the credit, as the store would not deliver the
  // order again.
  if (store().commit()) {
    engine::purchases().finishPurchase(purchase.orderId);
  } else {
    // The store delivers it again at the next start, when the credit is found written or not.
    engine::log(kLogTag, "====order " + purchase.orderId + " left unfinished: store not written");
  }
  return fresh;
}

void PurchaseCredits::onSuccess(const engine::Purchase& purchase) {
  if (pointPackConfirmedAs(purchase.productId) != nullptr) {
    PackPurchases::credit(purchase, owner_.as<RewardHost>());
    return;
  }
  // An item of 0 means no speed-up and falls through to the log line, which leaves the order
  // unfinished.
  if (const int item = speedup_purchases::itemConfirmedAs(purchase.productId)) {
    creditOnce(purchase, [item] { speedup_purchases::startWithoutFryer(item); });
    return;
  }
  engine::log(kLogTag, "====order " + purchase.orderId + " of " + purchase.productId +
                           " is no product of the game; left with the store");
}
