#pragma once

#include "engine/layer.h"
#include "engine/node_handle.h"
#include "engine/purchase_service.h"
#include "engine/touch_dispatcher.h"
#include "shop/iap_type.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Menu;
class MenuItemImage;
}  // namespace engine

/// The point shop: A-POINT in five packs for real money, the rewarded video when one is
/// ready, and the purchase notice page. It opens over the title or the fryer screen, its
/// owner, which the A-POINT bought are credited to (outside the history, so they never raise
/// the LEVEL) and which receives the video's result. The first pack ever bought also brings a
/// wallpaper, stored with the pack at the purchase; the gift notice tells the player of it
/// first, and the owner's reward chain walks once it is closed. A pack that arrives past the
/// balance limit stays with the store, and the owner's limit notice says why.
///
/// While open it hears the purchase service. What the store answers after the shop has gone
/// is still credited, once (PurchaseCredits).
class PointShop : public engine::Layer, public engine::PurchaseListener {
 public:
  static constexpr int kTag = 100;
  static constexpr int kZOrder = 100;
  static constexpr const char* kDimmingName = "pointshop_dialog";
  static constexpr const char* kCloseButtonName = "shop_close";
  static constexpr const char* kVideoButtonName = "btnVideo";
  static constexpr const char* kNoticeButtonName = "shop_notice";
  static constexpr const char* kApointLabelName = "shop_apoint";
  static constexpr const char* kCapDialogTag = "dialog11";
  static constexpr const char* kGiftDialogTag = "showDialogWallpaperReawardAfterBuyInShop";
  /// The video code that asks the host to play the loaded video.
  static constexpr int kPlayVideoCode = 2;

  /// "shop_pack_0" ... "shop_pack_4", from the top.
  static std::string packButtonName(int pack);
  /// "shop_price_0" ... "shop_price_4".
  static std::string priceLabelName(int pack);

  /// Builds a shop over `owner` (a screen that is a RewardHost) at z-order 100 with tag 100;
  /// its video button shows when the owner has a video loaded.
  static PointShop& openOver(engine::Node& owner, bool videoReady);
  /// The shop open over `owner`, or null.
  static PointShop* findOn(const engine::Node& owner);

  explicit PointShop(engine::NodeHandle owner);
  ~PointShop() override;
  std::string className() const override { return "PointShop"; }

  void showButtonVideo(bool show);
  /// Shows the balance with thousands separators.
  void updateAPOINT();
  /// Asks the store for the pack `type`; any other product (the speed-ups are the item
  /// screen's) is not bought here.
  void purchase(IAPType type);
  /// The cap notice: the balance is too high for the pack.
  void showDialog11();
  /// The notice of the first purchase's gift: the wallpaper came with the pack. Its OK walks
  /// the owner's reward chain, which shows what the pack brought.
  void showDialogWallpaperReawardAfterBuyInShop();

  // --- Buttons. -----------------------------------------------------------------------------
  /// Pack 0-4: bought unless the balance would reach its limit, else the cap notice.
  void menuBuy(int pack);
  void menuVideo();
  void menuNotice();
  void menuCloseCallback();

  // --- The purchase service's answers. ------------------------------------------------------
  void onSuccess(const engine::Purchase& purchase) override;
  void onFailure(const std::string& productName, const std::string& reason) override;
  void onCanceled(const std::string& productName) override;

  engine::Label& apointLabel() const { return *apointLabel_; }
  engine::MenuItemImage& videoButton() const { return *videoButton_; }

 private:
  void addDimming();
  void addButtons();
  void addPriceLabels();
  void addApointLabel();
  /// Hands the purchase service back to PurchaseCredits when the shop goes.
  void releasePurchases();

  engine::NodeHandle owner_;
  engine::Menu* menu_ = nullptr;                  ///< owned as a child
  engine::Label* apointLabel_ = nullptr;          ///< owned as a child
  engine::MenuItemImage* videoButton_ = nullptr;  ///< owned by the menu
  engine::ListenerId dimmingListener_ = 0;
};
