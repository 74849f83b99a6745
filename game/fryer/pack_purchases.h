#pragma once

#include "engine/node_handle.h"
#include "engine/purchase_service.h"
#include "fryer/point_packs.h"

#include <array>
#include <string>

/// The point shop's pack purchases that the store has not answered yet, for the whole process.
/// The store answers later, and by then the shop that asked may be closed, or the screen under
/// it gone: what the player paid for is still credited, once. A second answer for one purchase,
/// an answer no purchase waits for and an answer for a product that is no pack pay nothing.
/// Main thread only.
class PackPurchases : public engine::PurchaseListener {
 public:
  /// Wallpaper (0-based) given with the first pack ever bought.
  static constexpr int kFirstPurchaseWallpaper = 1;

  static PackPurchases& instance();

  /// A purchase of `pack` was asked of the store.
  void asked(const PointPack& pack);
  /// The A-POINT a success for `productId` pays, that purchase taken off the waiting ones; 0,
  /// with a log line, for a product that is no pack or a pack no purchase waits for.
  int answered(const std::string& productId);
  /// A failed or cancelled purchase of `productName` waits no more.
  void ended(const std::string& productName);
  bool isWaiting() const;
  /// Forgets every waiting purchase: a new process (the application starts) has none.
  void clear();

  /// For a shop that goes while purchases still wait: their answers come here from now on and
  /// are credited to `owner` (the screen the shop was over, a RewardHost) while it is there,
  /// else straight to the balance. The store is let go once no purchase waits.
  void hearAnswersFor(engine::NodeHandle owner);

  /// True once only: for the first pack ever bought, which brings the wallpaper gift. Stores
  /// that the first purchase was made.
  static bool takeFirstPurchase();
  /// Credits bought A-POINT to the balance alone (not the history), when no screen is there to
  /// run its reward chain; refused whole, with a log line, when the balance would reach its
  /// limit, as the chain refuses it.
  static void creditToBalance(int amount);

  // --- Answers that arrive after the shop went. ---------------------------------------------
  void onSuccess(const std::string& productId) override;
  void onFailure(const std::string& productName, const std::string& reason) override;
  void onCanceled(const std::string& productName) override;

 private:
  PackPurchases() = default;
  void letStoreGoWhenDone();

  std::array<int, kPointPacks.size()> waiting_{};
  engine::NodeHandle owner_;
};
