#pragma once

/// Hears the item screen: a seed chosen, or a speed-up bought.
class ShopItemDelegate {
 public:
  virtual ~ShopItemDelegate() = default;
  /// `index`: 0 normal, 1 cool, 2 special seed.
  virtual void onSelectItem(int index) = 0;
  virtual void onPurchaseFailed() = 0;
  /// `code`: 3 the twofold, 4 the fivefold speed-up.
  virtual void onPurchaseSuccess(int code) = 0;
};
