#pragma once

#include "engine/layer.h"
#include "engine/menu_item.h"
#include "engine/purchase_service.h"
#include "engine/touch_dispatcher.h"
#include "fryer/shop_item_delegate.h"

#include <array>
#include <memory>
#include <string>

/// The item screen: a column of the three seeds and the two speed-ups that slides over the
/// fryer. Choosing a seed tells the fryer and slides the panel away; a speed-up is bought
/// through the purchase service after its explanation (and a warning when a boost already
/// runs). Choices count only once the panel has fully slid in. It lives as a child of the
/// fryer screen for the screen's whole life and is shown and hidden by moving its buttons.
class Item : public engine::Layer, public engine::PurchaseListener {
 public:
  static constexpr const char* kName = "item_layer";
  static constexpr int kItemCount = 5;
  static constexpr const char* kHiddenLayerName = "hidden_layer";
  static constexpr const char* kWaitingPurchaseName = "waitingPurchaseDialog";
  static constexpr const char* kSpeedupExplanationTag = "dialog_19";
  static constexpr const char* kSpeedupReplacementTag = "dialog_20";
  static constexpr float kOpenX = 280;
  static constexpr float kClosedX = -320;

  Item();
  ~Item() override;
  static std::unique_ptr<Item> create() { return std::make_unique<Item>(); }
  std::string className() const override { return "Item"; }

  void setDelegate(ShopItemDelegate* delegate) { delegate_ = delegate; }

  void moveIn();
  void moveOut();
  void menuBack();
  void selectItem(int index);
  void showDialog19();
  void showDialog20();
  void checkIfSpeedupItemExisted();
  void addHiddenLayer();
  void removeHiddenLayer();
  void showWaitingPurchaseDialog();
  void hideWaitingPurchaseDialog();

  // --- The purchase service's answers. ------------------------------------------------------
  void onSuccess(const engine::Purchase& purchase) override;
  void onFailure(const std::string& productName, const std::string& reason) override;
  void onCanceled(const std::string& productName) override;

  bool isOpen() const { return open_; }
  int pendingItem() const { return pendingItem_; }
  engine::MenuItemImage& itemButton(int index) const { return *items_[std::size_t(index)]; }
  engine::MenuItemImage& backButton() const { return *back_; }

 private:
  void addItemButtons();
  /// Buys the speed-up of the pending item.
  void purchasePendingSpeedup();
  /// A black veil named `name` that takes every touch on the screen while it is there.
  engine::ListenerId addBlocker(const char* name, uint8_t alpha, int zOrder);
  void removeBlocker(const char* name, engine::ListenerId& listener);

  std::array<engine::MenuItemImage*, kItemCount> items_{};
  engine::MenuItemImage* back_ = nullptr;
  bool open_ = false;
  ShopItemDelegate* delegate_ = nullptr;
  engine::ListenerId hiddenListener_ = 0;
  engine::ListenerId waitingListener_ = 0;
  int pendingItem_ = 0;
};
