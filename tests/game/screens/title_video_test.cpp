/*
 * Plays the host's part in the title's video reward: a result code and an amount are delivered,
 * one frame is stepped, and the tests then look at the button, the dialog, the music volume, the
 * log and the stored points. In these tests code 0 brings the button up, code 1 takes it away and
 * opens the reward dialog, and code 2 leaves both as they were. The amount of a code 1 reaches the
 * balance once its dialog is answered, so the balance tests report first and press afterwards. The
 * last cases follow the notices that come after the reward and a result that arrives when the
 * title has been left.
 */
#include "native/delegate_slot.h"
#include "title_fixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Neither silence nor full volume, so finding it on the music shows that the value came from the
// store.
constexpr float kStoredVolume = 0.4f;

class TitleVideoTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    store().setFloat(StoreKey::kVolume, kStoredVolume);
  }
  // A result reported by the host from a thread of its own, then the frame that hands it over.
  void report(int code, int amount) {
    host().deliverVideoResult(code, amount);
    // In a helper, ASSERT_TRUE returns from report() alone: the failure is recorded, but the
    // calling test goes on.
    ASSERT_TRUE(runUntil([] { return engine::MainThreadQueue::instance().pending() == 0; }));
    director().stepFrame(kFrame);
  }
};

// One host result after another, as a player meets them, and what the screen shows after each.
struct VideoStep {
  int code;
  int amount;
  bool buttonShown;
  bool rewardDialog;
  // Null skips the log check; the other expectations of the step still hold.
  const char* log;
};

TEST_F(TitleVideoTest, TheButtonFollowsTheHostsResults) {
  launchToTitleButtons();
  EXPECT_FALSE(videoButtonShown());
  EXPECT_EQ(bridgeCount("setVideo 1"), 1);

  // Each row starts from the state the row before it left. An unfinished play leaves the button
  // hidden before a load (row 0) and shown after one (row 2). Row 4 opens the dialog and nobody
  // answers it, so it is still open in row 5, when the next load brings the button back.
  const std::vector<VideoStep> steps = {
      {2, 0, false, false, "========TitleScene:video play not complete"},
      {0, 50, true, false, "========TitleScene:video load complete"},
      {2, 0, true, false, "========TitleScene:video play not complete"},
      {7, 9, true, false, nullptr},
      {1, 50, false, true, "========TitleScene:video play complete"},
      {0, 60, true, true, "========TitleScene:video load complete"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const VideoStep& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i) + ": code " + std::to_string(step.code));
    // Music and log start fresh at each step. Without that, a volume restored in row 0 would still
    // be there in row 1, and a message that occurs in two rows could be found from its first
    // appearance.
    audio().setMusicVolume(0);
    engine::LogCapture::clear();
    report(step.code, step.amount);
    EXPECT_EQ(videoButtonShown(), step.buttonShown);
    EXPECT_EQ(dialog("video_dialog") != nullptr, step.rewardDialog);
    if (step.log != nullptr) {
      EXPECT_TRUE(logged(step.log));
    }
    // Codes 1 and 2 end a play and bring the stored 0.4 back; codes 0 and 7 must leave the 0 set
    // above.
    const bool restoresVolume = step.code == 1 || step.code == 2;
    EXPECT_FLOAT_EQ(audio().musicVolume(), restoresVolume ? kStoredVolume : 0.0f);
  }
}

TEST_F(TitleVideoTest, TheButtonPlaysTheVideoOnSilentMusic) {
  launchToTitleButtons();
  report(0, 50);
  ASSERT_TRUE(videoButtonShown());
  // Starts the records anew, so the counts of 1 below belong to the tap and not to the launch.
  host().recordCalls();
  audio().clearCalls();
  tap(TitleScene::kVideoButtonName);
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.0f);
  EXPECT_EQ(bridgeCount("setVideo 2"), 1);
  EXPECT_EQ(soundCount("click.wav"), 1);
  EXPECT_EQ(screen(), "TitleScene");
}

TEST_F(TitleVideoTest, TheRewardDialogCreditsTheAmountOutsideTheHistory) {
  store().setInt(StoreKey::kAPoint, 120);
  store().setInt(StoreKey::kAHistory, 90);
  launchToTitleButtons();
  report(1, 50);
  AlertDialog* reward = dialog("video_dialog");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->title(), "プレゼント！");
  // A later result must not change what the open dialog pays.
  report(0, 500);
  // 120 + 50 = 170: the OK pays the amount of the code 1, not the 500 of the later load. The
  // history stays at 90, since this reward is not counted there.
  reward->press(0);
  EXPECT_EQ(dialog("video_dialog"), nullptr);
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 170);
  EXPECT_EQ(store().getInt(StoreKey::kAHistory, 0), 90);
}

TEST_F(TitleVideoTest, TwoVideosWatchedBeforeTheOkArePaidTogether) {
  store().setInt(StoreKey::kAPoint, 120);
  store().setInt(StoreKey::kAHistory, 90);
  launchToTitleButtons();
  report(1, 50);
  report(0, 500);
  report(1, 30);
  const std::vector<engine::Node*> children = title().children();
  // dialog() yields one pointer and could not tell one notice from two of the same name, so the
  // children are counted.
  const auto notices =
      std::count_if(children.begin(), children.end(),
                    [](const engine::Node* child) { return child->name() == "video_dialog"; });
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(videoButtonShown());
  AlertDialog* reward = dialog("video_dialog");
  ASSERT_NE(reward, nullptr);
  // One OK pays both plays: 120 + 50 + 30 = 200. The 500 came with a load and is not paid.
  reward->press(0);
  EXPECT_EQ(dialog("video_dialog"), nullptr);
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 200);
  EXPECT_EQ(store().getInt(StoreKey::kAHistory, 0), 90);
}

// What the title's own reward walk opens after the video reward's OK.
struct RewardWalkCase {
  const char* name;
  // Stored before the launch; the 50 of the reported video comes on top of it.
  int balance;
  int history;
  // Marked as unlocked before the walk starts, so their notices are no longer due.
  std::vector<int> unlockedWallpapers;
  int miniGame1Status;
  int collected;       ///< characters 1 to this made
  const char* notice;  ///< null: none
};

// Without this, GoogleTest would print the raw bytes of the struct when a case fails.
void PrintTo(const RewardWalkCase& walkCase, std::ostream* out) { *out << walkCase.name; }

class TitleRewardWalkTest : public TitleVideoTest,
                            public ::testing::WithParamInterface<RewardWalkCase> {};

TEST_P(TitleRewardWalkTest, OpensTheFirstDueNoticeOfTheTitlesChecks) {
  const RewardWalkCase& walkCase = GetParam();
  store().setInt(StoreKey::kAPoint, walkCase.balance);
  store().setInt(StoreKey::kAHistory, walkCase.history);
  store().setInt(StoreKey::kMiniGame1Status, walkCase.miniGame1Status);
  launchToTitleButtons();
  for (int character = 1; character <= walkCase.collected; ++character) {
    Utils::setCollectionStatus(character, 1);
  }
  for (int element : walkCase.unlockedWallpapers) Utils::unlockWallpaper(element);
  report(1, 50);
  // The dialog is closed by its tag instead of pressing button 0; the cases expect the walk to
  // follow from this as well.
  AlertDialog::close(title(), "video_dialog");
  const std::vector<std::string> tags = {
      "dialog_levelup", "dialog_wallpaperUnlock", "dialog_MiniGameDialog",
      "showDialogUnlockWallpaperAfterReach7777Apoint", "dialog_ExceedLimitKissPoint"};
  for (const std::string& tag : tags) {
    // Null is tested first because comparing a std::string with a null pointer is undefined. Each
    // tag is checked, so a second notice beside the expected one fails the case too.
    const bool expected = walkCase.notice != nullptr && tag == walkCase.notice;
    EXPECT_EQ(title().getChildByName(tag) != nullptr, expected) << tag;
  }
}

// The video's 50 carries the balances over their thresholds: 7730 + 50 = 7780 is past 7776, and
// 9'999'990 + 50 = 10'000'040 is past ten million. In the level 10 rows wallpapers 6 and 0 are
// already unlocked, so the walk gets as far as the mini game, and a status of 1 silences that
// notice as well.
INSTANTIATE_TEST_SUITE_P(
    Walks, TitleRewardWalkTest,
    ::testing::Values(
        RewardWalkCase{"nothing_due", 100, 100, {}, 0, 0, nullptr},
        RewardWalkCase{"level_5_wallpaper", 100, 1000, {}, 0, 0, "dialog_wallpaperUnlock"},
        RewardWalkCase{"level_10_mini_game", 100, 3500, {6, 0}, 0, 0, "dialog_MiniGameDialog"},
        RewardWalkCase{"mini_game_taken", 100, 3500, {6, 0}, 1, 0, nullptr},
        RewardWalkCase{"balance_past_7776",
                       7730,
                       0,
                       {},
                       0,
                       0,
                       "showDialogUnlockWallpaperAfterReach7777Apoint"},
        RewardWalkCase{"balance_limit", 9'999'990, 0, {}, 0, 0, "dialog_ExceedLimitKissPoint"},
        // The title never walks the fryer's milestone checks: nothing at 27 collected.
        RewardWalkCase{"no_fryer_milestones", 100, 100, {}, 0, 27, nullptr}),
    [](const ::testing::TestParamInfo<RewardWalkCase>& info) {
      // Becomes part of the test's name, so a new case needs a unique name made of letters, digits
      // and underscores.
      return std::string(info.param.name);
    });

TEST_F(TitleVideoTest, AResultAfterTheTitleWasLeftReachesNoOne) {
  standIn("Main");
  launchToTitleButtons();
  tap(TitleScene::kStartButtonName);
  ASSERT_EQ(screen(), "Main");
  // Leaving the title must empty the delegate slot; the result reported next then finds no
  // receiver and ends in the log line below.
  EXPECT_EQ(native_plugin::registeredDelegate(), nullptr);
  report(1, 50);
  EXPECT_TRUE(logged("==================delegate is NULL==========="));
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 0);
}

}  // namespace
