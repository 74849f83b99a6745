/*
 * Slides the column of item buttons in and out and carries a choice to its end. A seed goes
 * straight to the delegate; a speed-up passes through one or two questions and then to the
 * purchase service. moveIn takes over the store's answers and veils the screen behind, and the
 * last slide sets open_, without which neither selectItem nor moveOut does anything. The chosen
 * index waits in pendingItem_ while the questions are up. Each answer of the store takes the
 * waiting veil down, and a success is then credited.
 */
#include "fryer/item.h"

#include "dialogs/alert_dialog.h"
#include "engine/action_composite.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/ease_actions.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "fryer/fryer_texts.h"
#include "screen_kit/fryer_fonts.h"
#include "shop/item_offers.h"
#include "shop/purchase_credits.h"
#include "shop/speedup_purchases.h"
#include "state/store_keys.h"

namespace {

// One above the hidden layer, so the buttons stay on top of the veil that covers the fryer.
constexpr int kMenuZOrder = 11;
constexpr int kHiddenLayerZOrder = 10;
constexpr int kWaitingZOrder = 11;
constexpr int kDialogZOrder = 11;
constexpr engine::Vec2 kBackPosition = {598, 860};
constexpr engine::Vec2 kPriceLabelPosition = {446, 64};
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRate = 3.0f;
constexpr float kSlideDelayStep = 0.1f;
// Indexes 0 to 2 are seeds and are handed over at once; 3 and 4 are speed-ups and have to be
// bought.
constexpr int kFirstSpeedupItem = 3;

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

// Builds a sequence of wait, eased move and, if `after` is set, a final call. The call comes last,
// so it runs only when the button has arrived; an empty `after` adds no step.
std::unique_ptr<engine::FiniteTimeAction> slide(float delay, float toX, float y, bool in,
                                                std::function<void()> after) {
  auto move = engine::MoveTo::create(kSlideSeconds, {toX, y});
  std::unique_ptr<engine::FiniteTimeAction> eased;
  if (in) {
    eased = engine::EaseOut::create(std::move(move), kSlideRate);
  } else {
    eased = engine::EaseIn::create(std::move(move), kSlideRate);
  }
  engine::ActionList parts;
  parts.push_back(engine::DelayTime::create(delay));
  parts.push_back(std::move(eased));
  if (after) parts.push_back(engine::CallFunc::create(std::move(after)));
  return engine::Sequence::create(std::move(parts));
}

AlertDialogSetup speedupQuestion(const char* tag, const char* body, float squeeze,
                                 std::function<void()> onGo) {
  AlertDialogSetup setup;
  setup.tag = tag;
  setup.zOrder = kDialogZOrder;
  setup.dimAlpha = 100;
  setup.stretch = 10;
  setup.title = FryerText::kSpeedupTitle;
  setup.body = body;
  setup.bodyLineHeight = 40;
  setup.bodyOffsetY = 40;
  setup.bodySqueeze = squeeze;
  setup.buttonFamily = 2;
  setup.buttons = {DialogButton{1, ButtonRole::Confirm, std::move(onGo)},
                   DialogButton{2, ButtonRole::Cancel, {}}};
  return setup;
}

}  // namespace

Item::Item() {
  setName(Item::kName);
  addItemButtons();
}

Item::~Item() {
  // Another listener may have replaced this one since the last moveIn, so the store is handed back
  // only while this panel still holds it.
  if (engine::purchases().listener() == this) PurchaseCredits::instance().hearStore();
  engine::TouchDispatcher& touches = engine::Director::instance().touchDispatcher();
  // The callbacks of both veils capture this panel, so their listeners must not outlive it.
  touches.remove(hiddenListener_);
  touches.remove(waitingListener_);
}

void Item::addItemButtons() {
  auto menu = std::make_unique<engine::Menu>();
  menu->setPosition(0, 0);
  for (int index = 0; index < kItemCount; ++index) {
    const ItemOffer& offer = kItemOffers[std::size_t(index)];
    auto button = engine::MenuItemImage::create(offer.normalPicture, offer.pressedPicture,
                                                [this, index] { selectItem(index); });
    button->setPosition(kClosedX, offer.y);
    auto price = engine::Label::createWithTTF(offer.priceText, kFryerFont, 30, {},
                                              engine::TextAlign::Center);
    price->setColor({0, 0, 0});
    price->setPosition(kPriceLabelPosition);
    button->add(std::move(price));
    // The menu owns the button; items_ keeps a plain pointer that is good as long as the menu
    // keeps it.
    items_[std::size_t(index)] = &menu->add(std::move(button));
  }
  auto back = engine::MenuItemImage::create("game_back_off.png", "game_back_on.png",
                                            [this] { menuBack(); });
  back->setPosition(kBackPosition);
  // Shown by moveIn and hidden again when the last button has slid out.
  back->setVisible(false);
  back_ = &menu->add(std::move(back));
  add(std::move(menu), kMenuZOrder);
}

void Item::moveIn() {
  engine::log("fryer", "====move in");
  // Taken on each opening, not once in the constructor, because the point shop can hold the store
  // in between.
  engine::purchases().setListener(this);
  addHiddenLayer();
  back_->setVisible(true);
  for (int index = 0; index < kItemCount; ++index) {
    std::function<void()> after;
    // The last button waits 0.1 * 5 = 0.5 s and moves for 0.3 s, so choices count about 0.8 s
    // after opening.
    if (index == kItemCount - 1) after = [this] { open_ = true; };
    engine::MenuItemImage& button = *items_[std::size_t(index)];
    // Stopping a slide out also drops its final call. Without this, a panel reopened while closing
    // would lose its veil and back button.
    button.stopAllActions();
    button.runAction(slide(kSlideDelayStep * float(index + 1), kOpenX, button.position().y, true,
                           std::move(after)));
  }
}

void Item::moveOut() {
  // Ignores a close while the panel is still sliding in or is closed already, so a second tap on
  // the back button starts nothing.
  if (!open_) return;
  open_ = false;
  for (int index = kItemCount - 1; index >= 0; --index) {
    std::function<void()> after;
    // Buttons leave in reverse: index 4 waits 0.1 s and index 0 waits 0.5 s. Index 0 is the last
    // to arrive, so the veil and back button go with it.
    if (index == 0) {
      after = [this] {
        removeHiddenLayer();
        back_->setVisible(false);
      };
    }
    engine::MenuItemImage& button = *items_[std::size_t(index)];
    button.stopAllActions();
    button.runAction(slide(kSlideDelayStep * float(kItemCount - index), kClosedX,
                           button.position().y, false, std::move(after)));
  }
}

void Item::menuBack() {
  playEffect("click2.wav");
  moveOut();
}

void Item::selectItem(int index) {
  if (!open_ || delegate_ == nullptr) return;
  playEffect("click.wav");
  // Kept for purchasePendingSpeedup, which runs later from a dialog's button and gets no index.
  pendingItem_ = index;
  if (index < kFirstSpeedupItem) {
    delegate_->onSelectItem(index);
  } else {
    showDialog19();
  }
}

void Item::showDialog19() {
  AlertDialog::open(
      *this, speedupQuestion(kSpeedupExplanationTag, FryerText::kSpeedupExplanationBody, 1.0f,
                             [this] { checkIfSpeedupItemExisted(); }));
}

void Item::showDialog20() {
  AlertDialog::open(
      *this, speedupQuestion(kSpeedupReplacementTag, FryerText::kSpeedupReplacementBody, 0.98f,
                             [this] { purchasePendingSpeedup(); }));
}

void Item::checkIfSpeedupItemExisted() {
  // A multiplier of 1, also the default for a missing key, means no boost is running and the
  // warning can be skipped.
  if (engine::KvStore::shared().getInt(StoreKey::kSpeedUp, 1) == 1) {
    purchasePendingSpeedup();
  } else {
    showDialog20();
  }
}

void Item::purchasePendingSpeedup() {
  // pendingItem_ starts at 0 and may hold a seed, and neither may reach the store.
  if (pendingItem_ < kFirstSpeedupItem || pendingItem_ >= kItemCount) return;
  // The veil goes up before the request, so that an answer arriving at once finds it there to
  // remove.
  showWaitingPurchaseDialog();
  engine::purchases().purchase(kItemOffers[std::size_t(pendingItem_)].productName);
}

// Ties the touch listener to the veil's place in the scene and returns its id, which the caller
// must keep for removeBlocker.
engine::ListenerId Item::addBlocker(const char* name, uint8_t alpha, int zOrder) {
  auto& veil = add(engine::LayerColor::create({0, 0, 0, alpha}), zOrder, name);
  engine::TouchListener listener;
  // A touch that begins inside the panel is claimed here and goes no further down.
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const engine::Touch& touch) { return hitTest(touch.location); };
  return engine::Director::instance().touchDispatcher().addWithSceneGraphPriority(listener, veil);
}

void Item::removeBlocker(const char* name, engine::ListenerId& listener) {
  engine::Director::instance().touchDispatcher().remove(listener);
  // Zero stands for no listener, so the destructor doesn't hand in an id that is already removed.
  listener = 0;
  removeChildByName(name);
}

void Item::addHiddenLayer() {
  // A second veil would overwrite hiddenListener_, and the first listener could then no longer be
  // removed.
  if (getChildByName(kHiddenLayerName) != nullptr) return;
  hiddenListener_ = addBlocker(kHiddenLayerName, 100, kHiddenLayerZOrder);
}

void Item::removeHiddenLayer() { removeBlocker(kHiddenLayerName, hiddenListener_); }

void Item::showWaitingPurchaseDialog() {
  if (getChildByName(kWaitingPurchaseName) != nullptr) return;
  waitingListener_ = addBlocker(kWaitingPurchaseName, 30, kWaitingZOrder);
}

void Item::hideWaitingPurchaseDialog() { removeBlocker(kWaitingPurchaseName, waitingListener_); }

void Item::onSuccess(const engine::Purchase& purchase) {
  hideWaitingPurchaseDialog();
  // Zero means the product is not one of the speed-ups.
  const int item = speedup_purchases::itemConfirmedAs(purchase.productId);
  if (item == 0 || delegate_ == nullptr) {
    // A pack bought in a point shop closed since: the panel took the store over, the pack is
    // still paid for.
    PurchaseCredits::instance().onSuccess(purchase);
    return;
  }
  // The delegate is told from inside creditOnce's callback, so a purchase is not applied to the
  // fryer outside that check.
  PurchaseCredits::creditOnce(purchase, [this, item] { delegate_->onPurchaseSuccess(item); });
}

// The panel stays open after a failure or a cancel, so the player can choose again straight away.
void Item::onFailure(const std::string&, const std::string&) { hideWaitingPurchaseDialog(); }

void Item::onCanceled(const std::string&) { hideWaitingPurchaseDialog(); }
