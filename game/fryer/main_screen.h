#pragma once

#include "dialogs/fryer_notices.h"
#include "dialogs/lucky_draw.h"
#include "dialogs/milestone_rewards.h"
#include "dialogs/reward_chain.h"
#include "dialogs/reward_host.h"
#include "dialogs/video_reward_notice.h"
#include "engine/event_dispatcher.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "fryer/character.h"
#include "fryer/character_delegate.h"
#include "fryer/first_steps.h"
#include "fryer/shop_item_delegate.h"
#include "fryer/swipe_delegate.h"
#include "native/connect_native.h"
#include "state/server_time.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BoostIndicator;
class GameManager;
class Item;
class SwipeRC;

namespace engine {
class ImageButton;
}

/// The fryer screen, the main play: 15 slots into which seeds are put by a tap or a swipe,
/// the characters growing in them, the counters, the speed-up indicator and the buttons to
/// the title screen, the point shop, the collection book and the item screen. It fetches the
/// server time when created and on every return from the background, and rebuilds its
/// characters from the slot records after every fetch. It receives the host's video results
/// and the item screen's choices and purchases.
///
/// Sections (one source file each): creation, buttons and delegates (main_screen.cpp); slots,
/// seeds and swipes (main_screen_slots.cpp); the speed-up boost (main_screen_boost.cpp); the
/// time fetch and the return from the background (main_screen_time.cpp); host video results
/// (main_screen_video.cpp); notices and rewards (main_screen_notices.cpp).
class Main : public engine::Layer,
             public ConnectNativeDelegate,
             public ShopItemDelegate,
             public CharacterDelegate,
             public SwipeDelegate,
             public ServerTimeListener,
             public RewardHost {
 public:
  static constexpr int kPointShopTag = 100;
  static constexpr int kItemZOrder = 3;
  static constexpr int kSwipeZOrder = 2;
  static constexpr int kRestoredCharacterZOrder = 1;
  static constexpr const char* kSwipeLayerName = "swipe_layer";

  static std::unique_ptr<engine::Scene> createScene();
  Main();
  ~Main() override;
  std::string className() const override { return "Main"; }

  // --- Buttons. -----------------------------------------------------------------------------
  void menuBack();
  void menuApointShop();
  void menuCollection();
  void menuItem();

  // --- Slots and seeds. ---------------------------------------------------------------------
  void tapOnPosition(int slot);
  void putSeed(const int& slot);
  /// Removes every character and creates them again from the slot records.
  void updateCurrentCharacter();
  void updateAPOINT();
  void updateUI();
  void addApoint(const int& amount, bool noHistory) override;

  // --- Speed-up boost. ----------------------------------------------------------------------
  void checkBoostTime();
  void updateBoostTimeUI(float dt);
  void updateBoostTimeFinish(float dt);

  // --- Notices of the fryer and the reward chain (main_screen_notices.cpp). ----------------
  void showSpeedup20x();
  void showDialogCharacterDone();
  void showDialogGetAPOINT();
  void showDialogLucky();

  // --- Time fetch. --------------------------------------------------------------------------
  void showDialogWaitingGetRealTime();
  void getRealDate();
  void onServerTimeReceived(bool luckyDay) override;
  void onServerTimeFailed() override;

  // --- Delegates. ---------------------------------------------------------------------------
  void shareResult(int result) override;
  void videoResult(int code, int amount) override;
  void onSelectItem(int index) override;
  void onPurchaseFailed() override;
  void onPurchaseSuccess(int code) override;
  void onSelectCharacter(Character* character) override;
  void onTouchMoved(engine::Vec2 location) override;
  void onTouchBegan() override;
  void onTouchEnded() override;

  // --- What the screen holds, for the dialogs it hosts and for tests. -----------------------
  int selectedSeed() const { return selectedSeed_; }
  const std::vector<Character*>& characters() const { return characters_; }
  SwipeRC& swipeLayer() const { return *swipeLayer_; }
  Item& itemScreen() const { return *item_; }
  /// Null until the boost is first checked.
  BoostIndicator* boostIndicator() const { return boostIndicator_; }
  int videoAmount() const { return videoAmount_; }
  bool isVideoReady() const { return videoReady_; }
  RewardChain& rewardChain() override { return rewardChain_; }

 private:
  void addBackground();
  /// The menu of the four side buttons; gives the item tab.
  engine::Node& addButtons();
  void addSlotButtons();
  /// The item tab's pulse and the chosen seed, for the seed and slots as they are now.
  void refreshFirstSteps();
  /// A tap or swipe that harvested or cleared `character`: the seed choice ends, and a
  /// harvest whose reward was credited shows it flying to the A-POINT counter.
  void afterCharacterTouched(const Character& character);
  engine::Vec2 apointCounterCentre() const;
  void onEnterForeground();
  void leaveFor(const char* screen, float fadeSeconds);
  void leaveForConnectError(float fadeSeconds);
  BoostIndicator& ensureBoostIndicator(const char* picture);
  void cancelBoostSchedules();
  void endBoost();
  void restoreMusicVolume();
  RewardChainHooks rewardChainHooks();

  GameManager* gameManager_;
  int videoAmount_ = 0;
  ConnectNative native_;
  bool videoReady_ = false;
  Item* item_ = nullptr;
  int selectedSeed_ = -1;
  engine::ListenerId foregroundListener_ = 0;
  BoostIndicator* boostIndicator_ = nullptr;
  std::vector<Character*> characters_;
  std::vector<engine::ImageButton*> slotButtons_;
  SwipeRC* swipeLayer_ = nullptr;
  bool swipeConsumed_ = false;
  /// Whether the last award was credited: one refused at the limit flies no "+N".
  bool lastAwardCredited_ = false;
  std::optional<FirstSteps> firstSteps_;
  RewardChain rewardChain_;
  MilestoneRewards milestones_;
  LuckyDraw lucky_;
  FryerNotices notices_;
  VideoRewardNotice videoNotice_;
  ServerTime serverTime_;
};
