#pragma once

#include "engine/node_handle.h"
#include "engine/purchase_service.h"

#include <functional>
#include <string>
#include <vector>

/// The store's successes, each paid exactly once by its order id, for the whole process. What
/// an order pays is stored in the same commit as its id among the credited orders, and only
/// once that commit is written is the order finished with the store: a success the game did
/// not make its own (killed first, or the answer came after a restart) is delivered again at
/// the next start and paid then, and one delivered again after it was paid is only finished.
///
/// An order id stays among the credited orders only until the store has finished that order
/// for good, so the list holds no more than the store's unfinished orders.
///
/// Hears the store whenever no panel does: at the start, for the successes the store still
/// holds, and once a panel lets the store go. Main thread only.
class PurchaseCredits : public engine::PurchaseListener {
 public:
  static PurchaseCredits& instance();

  /// At launch: initialises the store, hears it (its finishes too) and asks it for every
  /// success it still holds.
  void start();
  /// A panel lets the store go: its answers come here again, and packs are credited through
  /// `owner` (a RewardHost, the screen the panel was over) while that screen is there.
  void hearStore(engine::NodeHandle owner = {});

  /// Runs `credit` for `purchase` unless its order was credited before; true when it ran.
  static bool creditOnce(const engine::Purchase& purchase, const std::function<void()>& credit);
  static bool wasCredited(const std::string& orderId);
  /// The ids kept among the credited orders, oldest first.
  static std::vector<std::string> creditedOrders();
  /// The store has finished `orderId` for good: it is no longer kept among the credited.
  static void forgetFinished(const std::string& orderId);

  /// Packs through the owner (or straight to the balance), speed-ups without a fryer screen.
  void onSuccess(const engine::Purchase& purchase) override;
  void onFailure(const std::string&, const std::string&) override {}
  void onCanceled(const std::string&) override {}

 private:
  PurchaseCredits() = default;

  engine::NodeHandle owner_;
};
