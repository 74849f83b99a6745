#include "engine/layer.h"
#include "engine/web_view.h"
#include "launch_fixture.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "screen_kit/screen_scene.h"
#include "screens/agree_scene.h"
#include "screens/connect_error_scene.h"
#include "state/running_settings.h"
#include "state/store_keys.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace {

// A screen that only tells its name, in place of a real one the flow leads to.
class StandInScreen : public engine::Layer {
 public:
  explicit StandInScreen(std::string name) : name_(std::move(name)) {}
  std::string className() const override { return name_; }

 private:
  std::string name_;
};

class EntryFlowTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    // The flow's end, without the title screen's own downloads.
    ScreenRegistry::instance().add(ScreenName::kTitleScene, [] {
      return std::unique_ptr<engine::Scene>(
          std::make_unique<ScreenScene>(std::make_unique<StandInScreen>(ScreenName::kTitleScene)));
    });
  }
  void TearDown() override {
    LaunchTest::TearDown();
    // The next test's game lists its own screens afresh, whatever this one put in place.
    ScreenRegistry::instance().clear();
  }

  // From launch to the connection screen's network check.
  void launchToNetworkCheck() {
    launch();
    run(2.0f);
    ASSERT_EQ(screen(), "ConnectScene");
    host().recordCalls();
    run(1.0f);
  }
  // The running scene's class, with no frame run.
  static std::string runningNow() { return director().runningScene()->className(); }
  int networkChecks() const {
    const std::vector<std::string> calls = bridgeCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "isNetworkAvailable"));
  }
  int clicks() {
    int count = 0;
    for (const engine::AudioCall& call : audio().calls()) {
      if (call.kind == engine::AudioCall::Kind::PlayEffect && call.file == "click.wav") ++count;
    }
    return count;
  }
};

TEST_F(EntryFlowTest, SplashLastsTwoSecondsAndTheCheckComesOneSecondAfterTheConnectionScreen) {
  launch();
  run(1.95f);
  EXPECT_FALSE(director().isTransitioning());
  run(0.05f);
  EXPECT_TRUE(director().isTransitioning());
  // Half of the 0.5 s fade later the connection screen is shown.
  run(0.25f);
  EXPECT_EQ(runningNow(), "ConnectScene");
  host().recordCalls();
  run(0.95f);
  EXPECT_EQ(networkChecks(), 0);
  run(0.05f);
  EXPECT_EQ(networkChecks(), 1);
  EXPECT_EQ(screen(), "AgreeScene");
  run(5.0f);
  EXPECT_EQ(networkChecks(), 1);
}

TEST_F(EntryFlowTest, FirstStartOnlineShowsTheTermsOnceThenGoesToTheTitle) {
  launchToNetworkCheck();
  ASSERT_EQ(screen(), "AgreeScene");
  EXPECT_FALSE(store().getBool(StoreKey::kAgreeUser, false));
  auto* terms = dynamic_cast<engine::WebView*>(
      director().runningScene()->findByName(AgreeScene::kWebViewName));
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms->url(), running_settings::get().termsPageUrl());
  EXPECT_TRUE(terms->url().ends_with("/apps/frydle_kiyaku.html"));
  tap(AgreeScene::kAgreeButtonName);
  // Still the terms screen, fading out: the page is already gone from view.
  EXPECT_FALSE(terms->isVisible());
  EXPECT_TRUE(store().getBool(StoreKey::kAgreeUser, false));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(screen(), "ConfigScene");

  relaunch();
  run(2.0f);
  ASSERT_EQ(screen(), "ConnectScene");
  host().recordCalls();
  run(1.0f);
  EXPECT_EQ(networkChecks(), 1);
  EXPECT_EQ(screen(), "TitleScene");
}

TEST_F(EntryFlowTest, OfflineEndsOnTheErrorScreenWhoseButtonChecksAgain) {
  host().setNetworkOverride(false);
  launchToNetworkCheck();
  ASSERT_EQ(screen(), "ConnectErrorScene");
  EXPECT_EQ(networkChecks(), 1);

  // Still offline: every retry comes back to the error screen, without limit.
  for (int retry = 0; retry < 3; ++retry) {
    tap(ConnectErrorScene::kButtonName);
    EXPECT_EQ(screen(), "ConnectScene");
    run(1.0f);
    EXPECT_EQ(screen(), "ConnectErrorScene");
  }
  EXPECT_EQ(clicks(), 3);
  EXPECT_FALSE(store().getBool(StoreKey::kAgreeUser, false));

  host().setNetworkOverride(true);
  tap(ConnectErrorScene::kButtonName);
  ASSERT_EQ(screen(), "ConnectScene");
  run(1.0f);
  EXPECT_EQ(screen(), "AgreeScene");
}

TEST_F(EntryFlowTest, OfflineAfterTheTermsWereAcceptedStillStopsAtTheErrorScreen) {
  store().setBool(StoreKey::kAgreeUser, true);
  host().setNetworkOverride(false);
  launchToNetworkCheck();
  EXPECT_EQ(screen(), "ConnectErrorScene");
}

TEST_F(EntryFlowTest, SplashSendsItsAdCodesEveryTimeItIsShown) {
  store().setBool(StoreKey::kAgreeUser, true);
  launchToNetworkCheck();
  ASSERT_EQ(screen(), "TitleScene");
  host().recordCalls();
  ASSERT_TRUE(ScreenChange::to(ScreenName::kSplashScene));
  EXPECT_EQ(screen(), "SplashScene");
  EXPECT_THAT(bridgeCalls(), ::testing::ElementsAre("setAd -1", "setAd -2"));
}

TEST_F(EntryFlowTest, AMissingScreenIsLoggedAndTheRunningOneStays) {
  store().setBool(StoreKey::kAgreeUser, true);
  launchToNetworkCheck();
  ASSERT_EQ(screen(), "TitleScene");
  EXPECT_FALSE(ScreenChange::to("NoSuchScreen"));
  EXPECT_EQ(screen(), "TitleScene");
  EXPECT_TRUE(logged("no screen NoSuchScreen in this build; staying on TitleScene"));

  // Once the screen is listed, the same request reaches it.
  ScreenRegistry::instance().add("NoSuchScreen", [] {
    return std::unique_ptr<engine::Scene>(
        std::make_unique<ScreenScene>(std::make_unique<StandInScreen>("NoSuchScreen")));
  });
  EXPECT_TRUE(ScreenChange::to("NoSuchScreen"));
  EXPECT_EQ(screen(), "NoSuchScreen");
}

TEST_F(EntryFlowTest, TermsLeadToTheNotificationConsentOnceItIsListed) {
  ScreenRegistry::instance().add(ScreenName::kConfigScene, [] {
    return std::unique_ptr<engine::Scene>(
        std::make_unique<ScreenScene>(std::make_unique<StandInScreen>(ScreenName::kConfigScene)));
  });
  launchToNetworkCheck();
  tap(AgreeScene::kAgreeButtonName);
  EXPECT_EQ(screen(), "ConfigScene");
  EXPECT_TRUE(store().getBool(StoreKey::kAgreeUser, false));
}

}  // namespace
