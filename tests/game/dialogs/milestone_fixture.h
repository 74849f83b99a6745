#pragma once

#include "dialog_test_support.h"
#include "dialogs/alert_dialog.h"
#include "dialogs/collection_banner.h"
#include "dialogs/lucky_draw.h"
#include "dialogs/milestone_rewards.h"
#include "dialogs/reward_chain.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace milestone_test {

/// The fryer's rewards as its screen composes them: the chain with all nine checks, the
/// milestone notices lent to it and the lucky draw.
struct FryerRewards {
  FryerRewards(engine::Node& screen, engine::NodeHandle swipe, std::function<void()> updateUI)
      : chain(screen, RewardChainOptions::fryer(), hooksFor(updateUI)),
        milestones(screen, chain, updateUI),
        lucky(screen, chain) {
    chain.setSwipeLayer(swipe);
  }

  RewardChainHooks hooksFor(std::function<void()> updateUI) {
    RewardChainHooks hooks;
    hooks.updateUI = std::move(updateUI);
    hooks.milestones = &milestones;
    return hooks;
  }

  RewardChain chain;
  MilestoneRewards milestones;
  LuckyDraw lucky;
};

/// Markers of the milestones, as "UD_CHECK_CURRENT_..." hold them.
struct Markers {
  int bigAlert = 0;
  int collectionReward = 0;
  int countReward = 0;
  int countWallpaper = 0;
  int collectionWallpaper = 0;

  friend bool operator==(const Markers&, const Markers&) = default;
};

inline void PrintTo(const Markers& m, std::ostream* os) {
  *os << "{banner " << m.bigAlert << ", collection reward " << m.collectionReward
      << ", count reward " << m.countReward << ", count wallpaper " << m.countWallpaper
      << ", collection wallpaper " << m.collectionWallpaper << "}";
}

/// A screen with the fryer's rewards on it, in a store where nothing but the milestones
/// is due: a high LEVEL whose wallpapers and mini-games are taken, and a small balance.
class MilestoneFixture : public dialog_test::DialogFixture {
 protected:
  /// No credit below 1000 raises this LEVEL (one LEVEL per 1000 from here).
  static constexpr int kSteadyHistory = 100'000;

  void SetUp() override {
    DialogFixture::SetUp();
    Utils::initWallpapersStatus();
    Utils::initCollectionStatus();
    for (int element : {6, 0, 9, 13, 17}) Utils::unlockWallpaper(element);
    store().setInt(StoreKey::kMiniGame1Status, 1);
    store().setInt(StoreKey::kMiniGame2Status, 1);
    store().setInt(StoreKey::kAHistory, kSteadyHistory);
    store().setInt(StoreKey::kAPoint, 0);
    buildRewards();
  }

  void buildRewards() {
    rewards = std::make_unique<FryerRewards>(*host, swipe->handle(), [this] { ++uiUpdates; });
  }

  static void setMade(int made) { store().setInt(StoreKey::kAmerican, made); }
  /// Characters 1 .. `count` made and seen.
  static void setCollection(int count) {
    for (int n = 1; n <= 88; ++n) Utils::setCollectionStatus(n, n <= count ? 2 : 0);
  }
  static void setMarkers(const Markers& m) {
    store().setInt(StoreKey::kCheckCurrentCollectionShowBigAlert, m.bigAlert);
    store().setInt(StoreKey::kCheckCurrentCollectionUnlockReward, m.collectionReward);
    store().setInt(StoreKey::kCheckCurrentFrydleUnlockReward, m.countReward);
    store().setInt(StoreKey::kCheckCurrentFrydleUnlockWp, m.countWallpaper);
    store().setInt(StoreKey::kCheckCurrentCollectionUnlockWp, m.collectionWallpaper);
  }
  static Markers markers() {
    return {store().getInt(StoreKey::kCheckCurrentCollectionShowBigAlert, -1),
            store().getInt(StoreKey::kCheckCurrentCollectionUnlockReward, -1),
            store().getInt(StoreKey::kCheckCurrentFrydleUnlockReward, -1),
            store().getInt(StoreKey::kCheckCurrentFrydleUnlockWp, -1),
            store().getInt(StoreKey::kCheckCurrentCollectionUnlockWp, -1)};
  }

  /// Lets every notice the chain opens run its course: the banner is waited out, each framed
  /// notice gets its OK. Returns what was shown: "showBigAlert: 3.png 0.png %.png" for the
  /// banner, "TAG: TITLE / BODY" for a framed notice.
  std::vector<std::string> playOutNotices(int limit = 20) {
    std::vector<std::string> shown;
    while (limit-- > 0) {
      if (engine::Node* banner = host->getChildByName(MilestoneRewards::kBigAlertTag)) {
        shown.push_back(describeBanner(*banner));
        for (int i = 0; i < 200 && host->getChildByName(MilestoneRewards::kBigAlertTag); ++i) {
          frame();
        }
        continue;
      }
      AlertDialog* dialog = topDialog();
      if (dialog == nullptr) break;
      shown.push_back(dialog->name() + ": " + dialog->title() + " / " + dialog->body());
      EXPECT_TRUE(tapButton(dialog->name()));
    }
    return shown;
  }

  AlertDialog* topDialog() const {
    AlertDialog* top = nullptr;
    for (engine::Node* child : host->children()) {
      if (auto* dialog = dynamic_cast<AlertDialog*>(child)) top = dialog;
    }
    return top;
  }

  static std::string describeBanner(engine::Node& banner) {
    std::string text = std::string(MilestoneRewards::kBigAlertTag) + ":";
    for (engine::Node* row : banner.children()) {
      for (engine::Node* picture : row->children()) text += " " + picture->textureName();
    }
    return text;
  }

  static int balance() { return store().getInt(StoreKey::kAPoint, -1); }
  static std::vector<int32_t> wallpapers() {
    return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  }
  /// Wallpaper elements unlocked beyond those of the LEVEL, in element order.
  static std::vector<int> milestoneWallpapers() {
    std::vector<int> unlocked;
    const std::vector<int32_t> all = wallpapers();
    for (int element = 0; element < static_cast<int>(all.size()); ++element) {
      const bool ofLevel =
          element == 6 || element == 0 || element == 9 || element == 13 || element == 17;
      if (!ofLevel && all[static_cast<std::size_t>(element)] != 0) unlocked.push_back(element);
    }
    return unlocked;
  }

  std::unique_ptr<FryerRewards> rewards;
  int uiUpdates = 0;
};

}  // namespace milestone_test
