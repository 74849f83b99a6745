#pragma once

#include "engine/purchase_service.h"

class RewardHost;

/// The point shop's packs as the store pays for them. Each order is credited once
/// (PurchaseCredits), whenever and wherever its success arrives: in the shop, after the shop
/// closed, after the screen under it went, or at a later start. The first pack ever also
/// brings the gift wallpaper, stored in the same commit as the pack and the first purchase.
/// Main thread only.
struct PackPurchases {
  /// Wallpaper (0-based) given with the first pack ever bought.
  static constexpr int kFirstPurchaseWallpaper = 1;

  /// What one success paid.
  struct Credit {
    int amount = 0;      ///< A-POINT credited now; 0 for no pack, or an order paid before
    bool first = false;  ///< the first pack ever: the gift wallpaper came with it
    bool held = false;   ///< it would pass the balance limit: left with the store, unpaid
  };

  /// Pays `purchase` through `owner`'s reward chain, or straight to the balance when there is
  /// no owner; nothing, with a log line, for a product that is no pack. A pack that would take
  /// the balance to its limit is held: left unfinished with the store, which delivers it again
  /// at the next start, so paid A-POINT are never refused away; the owner's limit notice says
  /// so. With `giftNoticeFirst`, the first pack ever is stored with its gift but the owner's
  /// walk waits: the caller shows the gift notice and walks when it is closed.
  static Credit credit(const engine::Purchase& purchase, RewardHost* owner,
                       bool giftNoticeFirst = false);

  /// True once only: for the first pack ever bought, which brings the wallpaper gift. Stores
  /// that the first purchase was made.
  static bool takeFirstPurchase();
  /// Credits bought A-POINT to the balance alone (not the history), when no screen is there to
  /// run its reward chain.
  static void creditToBalance(int amount);
  /// True when `amount` more would take the balance to its limit, where the chain refuses.
  static bool wouldPassLimit(int amount);
};
