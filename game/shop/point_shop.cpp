/*
 * Builds the shop's layer over its owner, sends taps on packs to the purchase service and passes
 * the answers to PackPurchases. The constructor makes the shop the service's listener; closing or
 * destroying it hands that role to PurchaseCredits with the same owner handle, so later answers
 * are still credited. A tap passes the balance test, then the product is asked for by name, and
 * the order is paid when its success arrives. The owner is kept as a handle and looked up as a
 * RewardHost at each use.
 */
#include "shop/point_shop.h"

#include "dialogs/alert_dialog.h"
#include "dialogs/reward_chain.h"
#include "dialogs/reward_host.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "model/wallet.h"
#include "native/host_calls.h"
#include "screen_kit/apoint_text.h"
#include "screen_kit/fryer_fonts.h"
#include "shop/pack_purchases.h"
#include "shop/point_packs.h"
#include "shop/point_shop_texts.h"
#include "shop/purchase_credits.h"
#include "state/running_settings.h"

#include <cstddef>
#include <utility>

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr uint8_t kDimmingAlpha = 150;
constexpr int kMenuZOrder = 1;
constexpr int kPriceZOrder = 1;
constexpr int kNoticeZOrder = 101;
constexpr uint8_t kNoticeDimAlpha = 100;

constexpr engine::Vec2 kBackPosition{322, 626};
constexpr engine::Vec2 kClosePosition{556, 1000};
constexpr float kPackX = 320;
constexpr float kTopPackY = 858;
constexpr float kPackStep = 90;
constexpr engine::Vec2 kVideoPosition{180, 406};
constexpr engine::Vec2 kNoticePosition{460, 406};
constexpr engine::Vec2 kApointPosition{520, 312};
// Left edge of the price labels: 80 + 476 puts their right edge at 556, 24 short of the button's
// at 320 + 260 = 580.
constexpr float kPriceX = 80;
/// The yen of every pack ends 24 points inside the right end of its 520-point button, so the
/// prices stand in one column.
constexpr float kPriceColumnWidth = 476;
constexpr float kApointFontSize = 40;
constexpr float kPriceFontSize = 30;

/// Nothing is bought while the balance plus the pack would reach this.

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }

// Row 0 sits at 858 and each next row 90 lower, so pack 4 is at 858 - 360 = 498. Buttons and price
// labels both use it, which keeps them level.
float packY(int pack) { return kTopPackY - kPackStep * static_cast<float>(pack); }

}  // namespace

std::string PointShop::packButtonName(int pack) { return "shop_pack_" + std::to_string(pack); }

std::string PointShop::priceLabelName(int pack) { return "shop_price_" + std::to_string(pack); }

PointShop& PointShop::openOver(engine::Node& owner, bool videoReady) {
  // The constructor already registers the shop for purchases, before it is in the tree. The tag
  // set next is what findOn searches for.
  auto& shop = owner.add(std::make_unique<PointShop>(owner.handle()), kZOrder);
  shop.setTag(kTag);
  shop.showButtonVideo(videoReady);
  return shop;
}

PointShop* PointShop::findOn(const engine::Node& owner) {
  // A child of another class under the same tag gives null as well.
  return dynamic_cast<PointShop*>(owner.getChildByTag(kTag));
}

PointShop::PointShop(engine::NodeHandle owner) : owner_(owner) {
  addDimming();
  add(engine::Sprite::create("kakin_back.png")).setPosition(kBackPosition);
  addButtons();
  addApointLabel();
  addPriceLabels();
  // Comes last, so that an answer from the store finds the labels and buttons built.
  engine::purchases().setListener(this);
}

// After menuCloseCallback the listener id is 0 and the service is handed over already; the work
// here is for a shop destroyed while still open, as when its owner goes.
PointShop::~PointShop() {
  touches().remove(dimmingListener_);
  releasePurchases();
}

void PointShop::addDimming() {
  auto& dimming =
      add(engine::LayerColor::create({0, 0, 0, kDimmingAlpha}), 0, std::string(kDimmingName));
  engine::TouchListener listener;
  listener.swallowTouches = true;
  engine::Node* area = &dimming;
  // A touch that begins on the dimming is claimed and swallowed, to keep it from the screen below.
  // The callback holds a plain pointer to the dimming node, so the listener has to be removed
  // before that node is destroyed.
  listener.onTouchBegan = [area](const engine::Touch& touch) {
    return area->hitTest(touch.location);
  };
  dimmingListener_ = touches().addWithSceneGraphPriority(listener, dimming);
}

void PointShop::addButtons() {
  auto menu = std::make_unique<engine::Menu>();
  menu->setPosition(0, 0);
  auto& close = menu->add(engine::MenuItemImage::create("close_off.png", "close_on.png",
                                                        [this] { menuCloseCallback(); }));
  close.setName(kCloseButtonName);
  close.setPosition(kClosePosition);
  for (int pack = 0; pack < static_cast<int>(kPointPacks.size()); ++pack) {
    // The row is captured by value, so each button keeps its own pack after the loop has moved on.
    auto& button = menu->add(engine::MenuItemImage::create("button00_off.png", "button00_on.png",
                                                           [this, pack] { menuBuy(pack); }));
    button.setName(packButtonName(pack));
    button.setPosition(kPackX, packY(pack));
  }
  videoButton_ = &menu->add(engine::MenuItemImage::create("kakin_doga_off.png", "kakin_doga_on.png",
                                                          [this] { menuVideo(); }));
  videoButton_->setName(kVideoButtonName);
  videoButton_->setPosition(kVideoPosition);
  // Hidden until showButtonVideo is told that a video is ready; openOver does this right after
  // construction.
  videoButton_->setVisible(false);
  auto& notice = menu->add(engine::MenuItemImage::create(
      "kakin_attention_off.png", "kakin_attention_on.png", [this] { menuNotice(); }));
  notice.setName(kNoticeButtonName);
  notice.setPosition(kNoticePosition);
  menu_ = &add(std::move(menu), kMenuZOrder);
}

void PointShop::addApointLabel() {
  apointLabel_ = &add(
      engine::Label::createWithTTF("0", kFryerFont, kApointFontSize, {}, engine::TextAlign::Right));
  apointLabel_->setName(kApointLabelName);
  // Anchored at its right middle, the number grows to the left as it gains digits.
  apointLabel_->setAnchorPoint({1, 0.5f});
  apointLabel_->setColor(kBlack);
  apointLabel_->setPosition(kApointPosition);
  updateAPOINT();
}

void PointShop::addPriceLabels() {
  for (int pack = 0; pack < static_cast<int>(kPointPacks.size()); ++pack) {
    auto& label =
        add(engine::Label::createWithTTF(kPointPacks[std::size_t(pack)].priceLabel, kFryerFont,
                                         kPriceFontSize, {}, engine::TextAlign::Left),
            kPriceZOrder);
    label.setName(priceLabelName(pack));
    label.setAnchorPoint({0, 0.5f});
    label.setColor(kBlack);
    label.setPosition(kPriceX, packY(pack));
    label.setTrailingColumn(kPriceColumnWidth);
  }
}

void PointShop::showButtonVideo(bool show) { videoButton_->setVisible(show); }

// Reads the wallet at the time of the call; the label does not follow the balance by itself.
void PointShop::updateAPOINT() {
  apointLabel_->setString(apoint_text::withThousandsSeparators(Wallet::balance()));
}

void PointShop::purchase(IAPType type) {
  // Serves only to tell packs from other products; the name asked for comes from the type.
  const PointPack* pack = pointPackOf(type);
  if (pack == nullptr) return;
  engine::purchases().purchase(iapProductName(type));
}

void PointShop::menuBuy(int pack) {
  playEffect("click.wav");
  if (pack < 0 || pack >= static_cast<int>(kPointPacks.size())) return;
  // The limit is tested before the store is asked. The balance may have grown by the time the
  // answer comes, so PackPurchases::credit tests it again.
  const PointPack& chosen = kPointPacks[std::size_t(pack)];
  // An absent balance reads 1 here, as it always has.
  if (!Wallet::account(1).refuses(chosen.apoint)) {
    purchase(chosen.type);
  } else {
    showDialog11();
  }
}

void PointShop::menuVideo() {
  engine::audio().setMusicVolume(0);
  // Straight to the bridge's host call: a bridge object of the shop's own would take the
  // host's results away from the screen below, which is to receive them.
  setVideoJNI(kPlayVideoCode);
  playEffect("click.wav");
}

void PointShop::menuNotice() {
  playEffect("click.wav");
  engine::Device::openURL(running_settings::get().purchaseNoticePageUrl());
}

void PointShop::menuCloseCallback() {
  playEffect("click2.wav");
  // The listener goes before the dimming node its callback points to. Its id is then zeroed, so
  // the destructor does not remove the same listener twice.
  touches().remove(dimmingListener_);
  dimmingListener_ = 0;
  removeChildByName(kDimmingName);
  // Before the shop leaves the tree: an answer may come while it is being taken down.
  releasePurchases();
  // Has to stay last: leaving the tree may destroy the shop, so no member may be used after it.
  removeFromParent();
}

void PointShop::showDialog11() {
  AlertDialog::open(*this, okNotice(kCapDialogTag, kNoticeZOrder, kNoticeDimAlpha,
                                    point_shop_texts::kCapTitle, point_shop_texts::kCapBody, {}));
}

// The OK callback captures a copy of the owner's handle and not the shop, and it skips the walk
// when the handle no longer yields a RewardHost.
void PointShop::showDialogWallpaperReawardAfterBuyInShop() {
  // The pack and the wallpaper are stored already; what they bring shows as the notice closes.
  AlertDialogSetup setup =
      okNotice(kGiftDialogTag, kNoticeZOrder, kNoticeDimAlpha, point_shop_texts::kGiftTitle,
               point_shop_texts::kGiftBody, [owner = owner_] {
                 if (auto* host = owner.as<RewardHost>()) host->rewardChain().walk();
               });
  setup.openSound = "wpaper.mp3";
  AlertDialog::open(*this, std::move(setup));
}

void PointShop::onSuccess(const engine::Purchase& purchase) {
  if (pointPackConfirmedAs(purchase.productId) == nullptr) {
    // A speed-up bought before the shop opened over the item panel.
    PurchaseCredits::instance().onSuccess(purchase);
    return;
  }
  // With true, a first pack goes to the balance and the owner's chain waits for the notice; a
  // later pack goes through the owner at once. A held or repeated order leaves `first` false, so
  // no gift notice opens.
  const PackPurchases::Credit credit =
      PackPurchases::credit(purchase, owner_.as<RewardHost>(), true);
  if (credit.first) showDialogWallpaperReawardAfterBuyInShop();
}

// The shop stores nothing when it asks for a pack, so a failure or a cancel leaves nothing to
// undo.
void PointShop::onFailure(const std::string&, const std::string&) {}

void PointShop::onCanceled(const std::string&) {}

// Runs at closing and again in the destructor. The test keeps the second run from replacing a
// listener that was set in between.
void PointShop::releasePurchases() {
  if (engine::purchases().listener() == this) PurchaseCredits::instance().hearStore(owner_);
}
