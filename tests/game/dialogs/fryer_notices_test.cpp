/*
 * Plays the fryer's notices through taps and bridge calls: the boost offer with its help, the
 * notice about gone characters and the video reward. Taking the offer spends it in the store, and
 * closing the help that follows starts the boost. A video result from the host waits for a game
 * frame, then the notice keeps the amount until OK and credits it through the reward chain.
 */
#include "dialogs/fryer_notices.h"

#include "dialogs/video_reward_notice.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/main_thread_queue.h"
#include "native/connect_native.h"
#include "native/delegate_slot.h"
#include "native/host_calls.h"
#include "reward_chain_fixture.h"
#include "screen_kit/screen_registry.h"
#include "state/game_clock.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using dialog_test::RewardChainFixture;
using dialog_test::showsInOrder;

/// Stands in for the help pages screen.
class HelpPagesStandIn : public engine::Scene {
 public:
  std::string className() const override { return "SettingHelp"; }
};

class FryerNoticesTest : public RewardChainFixture {
 protected:
  void SetUp() override {
    RewardChainFixture::SetUp();
    ScreenRegistry::instance().add("SettingHelp",
                                   [] { return std::make_unique<HelpPagesStandIn>(); });
    // GameManager is a singleton, so values from an earlier test are reset; with the flag false, a
    // later true has to come from the tap.
    GameManager::getInstance()->restoreInitialValues();
    GameManager::getInstance()->setNavigateFromTitleScene(false);
  }
  void TearDown() override {
    // A test's delegate is a local of its body and is gone by now, so the bridge must not keep
    // pointing at it.
    setDelegateJni(nullptr);
    RewardChainFixture::TearDown();
    ScreenRegistry::instance().clear();
  }

  /// What the fryer does each time it is created.
  void createFryer() {
    notices = std::make_unique<FryerNotices>(*host, [this] { ++boostChecks; });
    notices->showSpeedup20xIfPending();
  }
  // Searches the overlay's direct children for the texture. True says that the tap was sent, not
  // that anything answered it.
  bool tapPicture(const std::string& overlayTag, const std::string& picture) {
    engine::Node* overlay = host->getChildByName(overlayTag);
    if (overlay == nullptr) return false;
    for (engine::Node* child : overlay->children()) {
      if (child->textureName() != picture) continue;
      tap(child->convertToWorldSpace(
          {child->contentSize().width / 2, child->contentSize().height / 2}));
      // Returns at once because the tap may have closed the overlay whose children the loop walks.
      return true;
    }
    return false;
  }

  std::unique_ptr<FryerNotices> notices;
  int boostChecks = 0;
};

TEST_F(FryerNoticesTest, OfferHelpLeadsToTheHelpPagesAndTheOfferComesBack) {
  createFryer();
  ASSERT_NE(host->getChildByName(FryerNotices::kOfferTag), nullptr);
  EXPECT_EQ(host->getChildByName(FryerNotices::kOfferTag)->localZOrder(), 100);
  tap({320, 900});
  EXPECT_EQ(belowTaps, 0);

  struct Delegate : ConnectNativeDelegate {
    void shareResult(int) override {}
    void videoResult(int, int) override {}
  } fryerDelegate;
  setDelegateJni(&fryerDelegate);
  ASSERT_TRUE(tapPicture(FryerNotices::kOfferTag, "tokuten_help_off.png"));
  EXPECT_EQ(host->getChildByName(FryerNotices::kOfferTag), nullptr);
  EXPECT_EQ(native_plugin::registeredDelegate(), nullptr);
  EXPECT_TRUE(GameManager::getInstance()->getNavigateFromTitleScene());
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"click.wav"}));
  // Gives the director a frame to bring in the new scene. The checks on host come earlier because
  // host belongs to the scene being replaced.
  frame();
  ASSERT_NE(engine::Director::instance().runningScene(), nullptr);
  EXPECT_EQ(engine::Director::instance().runningScene()->className(), "SettingHelp");
  // An unset key reads as 1, meaning the offer is still due; taking it writes 0.
  EXPECT_EQ(store().getInt(StoreKey::kDialogSpeedup20, 1), 1);
}

TEST_F(FryerNoticesTest, OfferHelpStaysWhileTheHelpPagesAreMissing) {
  // With no screen to lead to, the help tap must leave both the offer and the navigation flag as
  // they were.
  ScreenRegistry::instance().remove("SettingHelp");
  createFryer();
  ASSERT_TRUE(tapPicture(FryerNotices::kOfferTag, "tokuten_help_off.png"));
  EXPECT_NE(host->getChildByName(FryerNotices::kOfferTag), nullptr);
  EXPECT_FALSE(GameManager::getInstance()->getNavigateFromTitleScene());
  EXPECT_TRUE(logged("help pages are not available"));
}

TEST_F(FryerNoticesTest, TakenOfferStartsTheTwentyfoldBoostWhenTheHelpClosesAndNeverReturns) {
  // The anchors pair server time 1800000000 with device time 1700000000. At device time 1700000500
  // the server time is therefore 1800000500, the start time expected below.
  store().setString(StoreKey::kServerAnchorDate, "1800000000");
  store().setString(StoreKey::kLocalAnchorDate, "1700000000");
  createFryer();
  ASSERT_TRUE(tapPicture(FryerNotices::kOfferTag, "start1_off.png"));
  EXPECT_EQ(store().getInt(StoreKey::kDialogSpeedup20, 1), 0);
  EXPECT_EQ(host->getChildByName(FryerNotices::kOfferTag), nullptr);
  ASSERT_NE(host->getChildByName(FryerNotices::kMiniHelpTag), nullptr);
  EXPECT_EQ(boostChecks, 0);
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 1);

  deviceNow = 1700000500;  // the player reads the help for a while
  ASSERT_TRUE(tapPicture(FryerNotices::kMiniHelpTag, "help_close_off.png"));
  EXPECT_EQ(host->getChildByName(FryerNotices::kMiniHelpTag), nullptr);
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 20);
  // The boost counts from closing the help, so the 500 seconds of reading cost nothing.
  EXPECT_EQ(store().getString(StoreKey::kServerBoostStartTime, ""), "1800000500");
  EXPECT_EQ(boostChecks, 1);
  tap({320, 900});
  EXPECT_EQ(belowTaps, 1);

  createFryer();
  EXPECT_EQ(host->getChildByName(FryerNotices::kOfferTag), nullptr);
}

TEST_F(FryerNoticesTest, GoneCharactersGetOneNoticeThatOnlyCloses) {
  setProgress({.balance = 40, .history = 40});
  notices = std::make_unique<FryerNotices>(*host, [] {});
  for (int gone = 0; gone < 3; ++gone) notices->showDialogCharacterDone();
  ASSERT_EQ(openDialogs(), (std::vector<std::string>{"showDialogCharacterDone"}));
  AlertDialog& dialog = *AlertDialog::find(*host, "showDialogCharacterDone");
  EXPECT_EQ(dialog.title(), "時間切れ");
  // An upper bound instead of an equality, since a long body is squeezed below 0.88 to fit 496
  // points.
  EXPECT_LE(dialog.bodyLabel().scaleX(), 0.88f);
  EXPECT_LE(dialog.bodyLabel().boundingBox().size.width, 496.01f);
  EXPECT_EQ(dialog.localZOrder(), 95);
  EXPECT_EQ(dialog.opacity(), 50);
  ASSERT_TRUE(tapButton("showDialogCharacterDone"));
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(balance(), 40);
}

/// The fryer's part in receiving a video result: registered with the bridge like the screen.
class VideoScreen : public ConnectNativeDelegate {
 public:
  explicit VideoScreen(VideoRewardNotice& notice) : notice_(notice), native_(this) {}
  void shareResult(int) override {}
  void videoResult(int code, int amount) override {
    if (code == 1) notice_.videoWatched(amount);
  }

 private:
  VideoRewardNotice& notice_;
  ConnectNative native_;
};

TEST_F(FryerNoticesTest, VideoFromAHostThreadDuringAChainIsCreditedWithoutHistoryAndWaitsItsTurn) {
  setProgress({.balance = 7000, .history = 90});
  makeChain(RewardChainOptions::fryer());
  int buttonsHidden = 0;
  VideoRewardNotice video(*host, *chain, [&] { ++buttonsHidden; });
  VideoScreen screen(video);
  store().setFloat(StoreKey::kVolume, 0.4f);
  // Silences the music, so 0.4 after the result shows that the stored volume was put back.
  audio().setMusicVolume(0.0f);

  chain->addApoint(20, false);  // LEVEL 1 -> 2: the level-up notice is showing
  ASSERT_EQ(openDialogs(), (std::vector<std::string>{"dialog_levelup"}));
  std::thread hostThread([] { videoResultFromHost(1, 1000); });
  // With the thread joined, the host call has returned, so the unchanged list below proves that it
  // merely queued its result.
  hostThread.join();
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{"dialog_levelup"}));
  frame();  // the game thread drains the host's result
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{"dialog_levelup", "video_dialog"}));
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
  EXPECT_EQ(buttonsHidden, 1);
  EXPECT_EQ(video.keptAmount(), 1000);

  // The video notice lies on top and is answered first. Its 1000 lifts the balance past 7777,
  // which 7070 alone would not reach.
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), {"video_dialog: アナタにA-", "dialog_levelup: 50A",
                                              "showDialogUnlockWallpaperAfterReach7777Apoint"}));
  // 7000 + 20 + 50 for the LEVEL + 1000 for the video = 8070. The history leaves the video out: 90
  // + 20 + 50 = 160.
  EXPECT_EQ(balance(), 8070);
  EXPECT_EQ(history(), 160);
  EXPECT_EQ(video.keptAmount(), 0);
}

// The second report finds the tag shown and adds to the kept amount, so one OK credits 30 + 50 =
// 80.
TEST_F(FryerNoticesTest, TwoVideoReportsBeforeOkMakeOneNoticeWithBothAmounts) {
  setProgress({.balance = 0, .history = 0});
  makeChain(RewardChainOptions::fryer());
  VideoRewardNotice video(*host, *chain, {});
  video.videoWatched(30);
  video.videoWatched(50);
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{"video_dialog"}));
  acknowledgeAll();
  EXPECT_EQ(balance(), 80);
  EXPECT_EQ(history(), 0);
}

TEST_F(FryerNoticesTest, VideoRewardAtTheLimitShowsTheLimitNoticeInstead) {
  setProgress({.balance = 9'999'995, .history = 0, .wallpapersUnlocked = {7, 10}});
  makeChain(RewardChainOptions::fryer());
  VideoRewardNotice video(*host, *chain, {});
  // 9'999'995 + 5 would be 10'000'000, which the limit refuses as a whole; the balance does not
  // take part of the reward.
  video.videoWatched(5);
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), {"video_dialog", "dialog_ExceedLimitKissPoint"}));
  EXPECT_EQ(balance(), 9'999'995);
}

}  // namespace
