#include "state/game_manager.h"

#include "desktop_host.h"
#include "engine/kv_store.h"
#include "screen_kit/interstitial_ads.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("fryer_gm_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    ASSERT_TRUE(store().open((folder_ / "store.sqlite").string()));
    manager()->restoreInitialValues();
    host().recordCalls();
  }
  void TearDown() override {
    store().close();
    std::filesystem::remove_all(folder_);
  }

  static engine::KvStore& store() { return engine::KvStore::shared(); }
  static GameManager* manager() { return GameManager::getInstance(); }
  static desktop_host::DesktopHost& host() { return desktop_host::DesktopHost::instance(); }
  // The 1-based steps after which an interstitial was asked for.
  template <class Step>
  static std::vector<int> adsAfter(int steps, Step step) {
    std::vector<int> shownAt;
    for (int i = 1; i <= steps; ++i) {
      host().recordCalls();
      step();
      for (const desktop_host::HostCall& call : host().calls()) {
        if (call.text() == "setAd 3") shownAt.push_back(i);
      }
    }
    return shownAt;
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(GameManagerTest, StartsWithTheInitialValuesAndIsOneObject) {
  manager()->setNavigateFromTitleScene(false);
  manager()->setCountIntersCond3(9);
  manager()->restoreInitialValues();
  EXPECT_EQ(manager(), GameManager::getInstance());
  EXPECT_EQ(manager()->getCollectionSelectedItem(), 0);
  EXPECT_TRUE(manager()->getNavigateFromTitleScene());
  EXPECT_FALSE(manager()->getCurrentSceneIsTitleScene());
  EXPECT_EQ(manager()->getCountIntersCond1(), 0);
  EXPECT_EQ(manager()->getCountIntersCond2(), 0);
  EXPECT_EQ(manager()->getCountIntersCond3(), 0);
}

TEST_F(GameManagerTest, TriggerTimeKeepsTheLatestMoment) {
  struct Case {
    const char* stored;  // nullptr: absent
    long t;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, 1700001650, "1700001650"},
      {"1700001650", 1700001649, "1700001650"},
      {"1700001650", 1700001650, "1700001650"},
      {"1700001650", 1700001651, "1700001651"},
      {"0", -5, "0"},
      // A damaged value reads as 0 and gives way to any later moment.
      {"garbage", 12, "12"},
      {"-3", 0, "0"},
      {"4102444800", 4102444801, "4102444801"},
  };
  for (const Case& c : cases) {
    if (c.stored != nullptr) {
      store().setString(StoreKey::kTriggerTimeNotification, c.stored);
    } else {
      store().remove(StoreKey::kTriggerTimeNotification);
    }
    manager()->updateTriggerTimeNotification(c.t);
    EXPECT_EQ(store().getString(StoreKey::kTriggerTimeNotification, "absent"), c.expected)
        << (c.stored ? c.stored : "absent") << " then " << c.t;
  }
}

TEST_F(GameManagerTest, FourthFryerReturnShowsAnInterstitialWhenTheTitleComes) {
  const std::vector<int> shownAt = adsAfter(12, [] {
    InterstitialAds::countFryerBackPress();
    InterstitialAds::checkOnTitleScreenCreated();
  });
  EXPECT_EQ(shownAt, (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(manager()->getCountIntersCond1(), 0);
}

TEST_F(GameManagerTest, TitleCreatedWithoutAReturnLeavesCounterOneAlone) {
  InterstitialAds::countFryerBackPress();
  EXPECT_TRUE(adsAfter(5, [] { InterstitialAds::checkOnTitleScreenCreated(); }).empty());
  EXPECT_EQ(manager()->getCountIntersCond1(), 1);
}

TEST_F(GameManagerTest, EveryThirdPaidMiniGamePlayShowsAnInterstitial) {
  EXPECT_EQ(adsAfter(9, [] { InterstitialAds::countMiniGameBonusPlay(); }),
            (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(manager()->getCountIntersCond2(), 0);
}

TEST_F(GameManagerTest, EverySeventyFifthSeedShowsAnInterstitial) {
  EXPECT_EQ(adsAfter(151, [] { InterstitialAds::countSeedPut(); }), (std::vector<int>{75, 150}));
  EXPECT_EQ(manager()->getCountIntersCond3(), 1);
}

}  // namespace
