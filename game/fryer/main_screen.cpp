/*
 * Builds the fryer screen and answers its side buttons and the item panel. The constructor starts
 * the time fetch and then adds the layers, with the swipe layer above the slots and the item panel
 * above both. A seed chosen in the panel comes back through onSelectItem and is kept in
 * selectedSeed_ for the slot code. Buttons that leave the screen drop the native delegate before
 * they change it.
 */
#include "fryer/main_screen.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "fryer/first_visit_guide.h"
#include "fryer/fryer_counters.h"
#include "fryer/fryer_positions.h"
#include "fryer/item.h"
#include "fryer/swipe_rc.h"
#include "screen_kit/app_events.h"
#include "screen_kit/interstitial_ads.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "shop/point_shop.h"
#include "state/game_manager.h"
#include "state/running_settings.h"
#include "state/store_keys.h"
#include "ticker/telop.h"

namespace {

constexpr const char* kLogTag = "fryer";

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

constexpr const char* kItemTabName = "button_item";

// One row per side button. addButtons builds the menu from the table, so a new button needs only a
// row and a Main method without arguments.
struct ScreenButton {
  const char* name;
  const char* normal;
  const char* pressed;
  engine::Vec2 position;
  void (Main::*handler)();
};

// clang-format off
constexpr ScreenButton kScreenButtons[] = {
    {"button_back",       "game_back_off.png",  "game_back_on.png",  {598, 860}, &Main::menuBack},
    {"button_shop",       "game_shop_off.png",  "game_shop_on.png",  {598, 694}, &Main::menuApointShop},
    {"button_collection", "game_zukan_off.png", "game_zukan_on.png", {598, 500}, &Main::menuCollection},
    {kItemTabName,        "game_item_off.png",  "game_item_on.png",  {598, 306}, &Main::menuItem},
};
// clang-format on

}  // namespace

std::unique_ptr<engine::Scene> Main::createScene() { return makeScreenScene<Main>(); }

// Members are built in the order the header declares them, not in the order of this list.
// rewardChain_ has to stay declared before milestones_, lucky_ and videoNotice_, which take a
// reference to it.
Main::Main()
    : gameManager_(GameManager::getInstance()),
      native_(this),
      rewardChain_(*this, RewardChainOptions::fryer(), rewardChainHooks()),
      milestones_(*this, rewardChain_, [this] { updateUI(); }),
      lucky_(*this, rewardChain_),
      notices_(*this, [this] { checkBoostTime(); }),
      videoNotice_(*this, rewardChain_,
                   [this] {
                     // The shop is there only while it is open over the fryer, so it is looked up
                     // at the moment of the call.
                     if (PointShop* shop = PointShop::findOn(*this)) shop->showButtonVideo(false);
                   }),
      serverTime_(running_settings::get().timeServerUrl(), *this, ServerTime::delayOn(*this)) {
  showDialogWaitingGetRealTime();
  getRealDate();
  foregroundListener_ = engine::Director::instance().eventDispatcher().addCustomEventListener(
      AppEvent::kEnterForeground, [this](const engine::CustomEvent&) { onEnterForeground(); }, 1);
  add(Telop::create()).showTelop();
  addBackground();
  engine::Node& itemTab = addButtons();
  fryer_counters::addTo(*this);
  native_.setVideo(1);
  addSlotButtons();
  auto item = Item::create();
  item->setDelegate(this);
  // The screen owns the panel as a child; item_ is a plain pointer for later calls.
  item_ = &add(std::move(item), kItemZOrder);
  // A missing key reads as 1, so the notice appears until another value is stored.
  if (engine::KvStore::shared().getInt(StoreKey::kDialogSpeedup20, 1) == 1) showSpeedup20x();
  engine::audio().stopMusic();
  swipeLayer_ = &add(SwipeRC::create(this), kSwipeZOrder, kSwipeLayerName);
  // The chain needs the layer's handle, so the swipe layer has to be added first.
  rewardChain_.setSwipeLayer(swipeLayer_->handle());
  // FirstSteps needs the item tab, which exists only after addButtons; that is why the member is
  // optional and filled here, before the first refresh.
  firstSteps_.emplace(*this, itemTab);
  refreshFirstSteps();
  FirstVisitGuide::addTo(*this);
}

Main::~Main() {
  // The listener's callback captures this screen and must not run after it is gone.
  engine::Director::instance().eventDispatcher().removeListener(foregroundListener_);
}

void Main::addBackground() {
  auto background = engine::Sprite::create("game_back.png");
  background->setAnchorPoint({0.5f, 0});
  background->setPosition(320, 200);
  add(std::move(background));
  auto banner = engine::Sprite::create("banner.png");
  banner->setAnchorPoint({0, 0});
  banner->setPosition(0, 0);
  add(std::move(banner));
}

engine::Node& Main::addButtons() {
  auto menu = std::make_unique<engine::Menu>();
  menu->setPosition(0, 0);
  for (const ScreenButton& entry : kScreenButtons) {
    // Copied so that the callback holds the method pointer itself and not a reference to the
    // loop's entry.
    auto handler = entry.handler;
    auto button = engine::MenuItemImage::create(entry.normal, entry.pressed,
                                                [this, handler] { (this->*handler)(); });
    button->setName(entry.name);
    button->setPosition(entry.position);
    menu->add(std::move(button));
  }
  engine::Node& added = add(std::move(menu));
  // The result is dereferenced at once, so the table must keep a row named kItemTabName.
  return *added.getChildByName(kItemTabName);
}

void Main::addSlotButtons() {
  for (int slot = 0; slot < int(kFryerSlotPositions.size()); ++slot) {
    // The slot number is captured by value, so each button reports its own. Slot 7, for example,
    // sits in row 1, column 2, at {282, 608}.
    auto button = engine::ImageButton::create(Character::kSlotPicture, Character::kSlotPicture,
                                              [this, slot] { tapOnPosition(slot); });
    button->setName("slot_" + std::to_string(slot));
    button->setPosition(kFryerSlotPositions[std::size_t(slot)]);
    // Pushed in slot order, so the index in slotButtons_ is the slot number.
    slotButtons_.push_back(&add(std::move(button)));
  }
}

void Main::menuBack() {
  playEffect("click2.wav");
  // Dropped before the change, so that a late native result is not delivered to a screen that is
  // being left.
  ConnectNative::setNullDelegate();
  InterstitialAds::countFryerBackPress();
  ScreenChange::to(ScreenName::kTitleScene);
}

void Main::menuApointShop() {
  playEffect("a_ira2.wav");
  PointShop::openOver(*this, videoReady_);
}

void Main::menuCollection() {
  playEffect("click.wav");
  ConnectNative::setNullDelegate();
  gameManager_->setNavigateFromTitleScene(false);
  ScreenChange::to(ScreenName::kCollection);
}

void Main::menuItem() {
  playEffect("click.wav");
  item_->moveIn();
}

void Main::leaveForConnectError(float fadeSeconds) {
  ConnectNative::setNullDelegate();
  ScreenChange::to(ScreenName::kConnectErrorScene, fadeSeconds);
}

void Main::updateAPOINT() {
  fryer_counters::refreshApoint(*this);
  // An open point shop shows the balance too and has to follow the fryer's counter.
  if (PointShop* shop = PointShop::findOn(*this)) shop->updateAPOINT();
}

void Main::updateUI() {
  fryer_counters::refresh(*this);
  // The refresh above leaves the A-POINT label out, so it is updated separately.
  updateAPOINT();
}

void Main::shareResult(int) {}

void Main::onSelectItem(int index) {
  engine::log(kLogTag, "tap on shop item index " + std::to_string(index));
  // Set before refreshFirstSteps, which works from the current seed. The panel sends 0 to 2 here;
  // -1 means none is chosen.
  selectedSeed_ = index;
  refreshFirstSteps();
  item_->moveOut();
}

void Main::onPurchaseFailed() { item_->moveOut(); }

void Main::onSelectCharacter(Character* character) { afterCharacterTouched(*character); }

// Each new touch starts a fresh swipe, so the mark left by the previous one is cleared.
void Main::onTouchBegan() { swipeConsumed_ = false; }

void Main::onTouchEnded() {}
