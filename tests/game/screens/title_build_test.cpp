/*
 * Launches the game to the title screen and steps frames to check what that screen builds, and
 * when. Progress goes into the store before the launch, because the screen takes its counters,
 * level and mini-game button from there; updateUI() picks up values stored later. Tests about
 * creation itself build further title screens with createScene() and swap them in. The helpers
 * find nodes by name in the running title screen, so they follow such a swap.
 */
#include "engine/label.h"
#include "screen_kit/screen_change.h"
#include "title_fixture.h"

#include <ostream>
#include <string>

namespace {

class TitleBuildTest : public TitleTest {
 protected:
  // Searched again on each call, so no reference to a replaced screen is kept. A title screen must
  // be running; its container can be read while it is still hidden.
  static engine::Node& container() { return *title().getChildByName(TitleScene::kContainerName); }
  // A missing node, or one that is not a label, gives a text naming it, so a comparison fails with
  // a readable message instead of following a null pointer.
  static std::string text(const char* name) {
    auto* label = dynamic_cast<engine::Label*>(container().getChildByName(name));
    return label != nullptr ? label->string() : "(no label " + std::string(name) + ")";
  }
  // File and loop flag must both match: a looping start of the same file is not counted.
  // soundCount() in the fixture ignores the flag and takes effects too.
  int musicStarts(const std::string& file, bool loop) {
    int count = 0;
    for (const engine::AudioCall& call : audio().calls()) {
      if (call.kind == engine::AudioCall::Kind::PlayMusic && call.file == file &&
          call.loop == loop) {
        ++count;
      }
    }
    return count;
  }
};

// The wait is bracketed: at 2.25 s nothing has happened yet, and 0.1 s later, at 2.35 s, the 2.3 s
// are over.
TEST_F(TitleBuildTest, ButtonsMusicAndAdsWaitTwoPointThreeSeconds) {
  launchToTitle();
  // A title screen put in place without a fade, so its clock starts with the next frame.
  ScreenChange::toScene(TitleScene::createScene(), 0);
  // This frame runs before the logs are restarted, so calls made by the launch and the swap do not
  // count below.
  director().stepFrame(kFrame);
  host().recordCalls();
  audio().clearCalls();
  EXPECT_FALSE(container().isVisible());
  run(2.25f);
  EXPECT_FALSE(container().isVisible());
  EXPECT_EQ(musicStarts("title.wav", false), 0);
  EXPECT_EQ(bridgeCount("setAd 1"), 0);

  run(0.1f);
  EXPECT_TRUE(container().isVisible());
  EXPECT_EQ(musicStarts("title.wav", false), 1);
  const std::vector<std::string> calls = bridgeCalls();
  const auto one = std::find(calls.begin(), calls.end(), "setAd 1");
  // The next search starts at this position, so "setAd 2" has to come after "setAd 1", though not
  // directly after it.
  ASSERT_NE(one, calls.end());
  EXPECT_NE(std::find(one, calls.end(), "setAd 2"), calls.end());
}

TEST_F(TitleBuildTest, HiddenButtonsTakeNoTouch) {
  standIn("Main");
  launchToTitle();
  tap(TitleScene::kStartButtonName);
  EXPECT_EQ(screen(), "TitleScene");
  run(2.4f);
  tap(TitleScene::kStartButtonName);
  EXPECT_EQ(screen(), "Main");
}

struct ProgressCase {
  const char* name;
  int collected;
  int wallpapers;
  // Level, title and the mini-game button are all expected to follow from this one value.
  int history;
  const char* level;
  const char* title;
  bool miniGameButton;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ProgressCase& progress, std::ostream* out) { *out << progress.name; }

class TitleProgressTest : public TitleBuildTest,
                          public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(TitleProgressTest, CountersShowTheStoredProgress) {
  const ProgressCase& progress = GetParam();
  // Characters count from 1 and wallpapers from 0: the case with 87 and 19 sets characters 1 to 87
  // and wallpapers 0 to 18.
  for (int character = 1; character <= progress.collected; ++character) {
    Utils::setCollectionStatus(character, 2);
  }
  for (int element = 0; element < progress.wallpapers; ++element) {
    Utils::unlockWallpaper(element);
  }
  store().setInt(StoreKey::kAHistory, progress.history);
  launchToTitleButtons();
  EXPECT_EQ(text(TitlePanel::kCollectedCountName), std::to_string(progress.collected));
  EXPECT_EQ(text(TitlePanel::kWallpaperCountName), std::to_string(progress.wallpapers));
  EXPECT_EQ(text(TitlePanel::kLevelName), progress.level);
  EXPECT_EQ(text(TitlePanel::kTitleName), progress.title);
  // The marks exist only for a full set. With 87 of 88 characters and 19 of 20 wallpapers neither
  // node may be there.
  EXPECT_EQ(container().getChildByName("collection_complete") != nullptr, progress.collected == 88);
  EXPECT_EQ(container().getChildByName("wallpapers_complete") != nullptr,
            progress.wallpapers == 20);
  EXPECT_EQ(title().panel().miniGameButton().isVisible(), progress.miniGameButton);
}

// Histories 3000 and 3500 sit on both sides of the mini-game button's level, while the title text
// stays the same until the level 20 case.
INSTANTIATE_TEST_SUITE_P(
    Progress, TitleProgressTest,
    ::testing::Values(ProgressCase{"new_player", 0, 0, 0, "001", "ど素人", false},
                      ProgressCase{"level_9", 87, 19, kLevel9History, "009", "研修中", false},
                      ProgressCase{"level_10", 12, 3, kLevel10History, "010", "研修中", true},
                      ProgressCase{"all_complete", 88, 20, kLevel20History, "020", "スタッフ",
                                   true}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(TitleBuildTest, UpdateUIShowsTheMiniGameButtonOnceTheLevelAllows) {
  store().setInt(StoreKey::kAHistory, kLevel9History);
  launchToTitleButtons();
  EXPECT_FALSE(title().panel().miniGameButton().isVisible());
  // Changed while the screen is already up, so the expectations below hold only if updateUI()
  // reads the store again.
  store().setInt(StoreKey::kAHistory, kLevel10History);
  Utils::unlockWallpaper(5);
  title().updateUI();
  EXPECT_TRUE(title().panel().miniGameButton().isVisible());
  EXPECT_EQ(text(TitlePanel::kWallpaperCountName), "1");
  EXPECT_EQ(text(TitlePanel::kLevelName), "010");
}

struct MiniGamesGiftCase {
  const char* name;
  int game1Played;
  int game2Played;
  bool wallpaperAlreadyUnlocked;
  bool gift;
};

void PrintTo(const MiniGamesGiftCase& gift, std::ostream* out) { *out << gift.name; }

class TitleMiniGamesGiftTest : public TitleBuildTest,
                               public ::testing::WithParamInterface<MiniGamesGiftCase> {};

// Follows one gift over three title screens: shown, shown again because it was not answered, then
// gone once its wallpaper is unlocked.
TEST_P(TitleMiniGamesGiftTest, OpensAtCreationUntilItsWallpaperIsUnlocked) {
  const MiniGamesGiftCase& gift = GetParam();
  store().setInt(StoreKey::kGame1Played, gift.game1Played);
  store().setInt(StoreKey::kGame2Played, gift.game2Played);
  if (gift.wallpaperAlreadyUnlocked) Utils::unlockWallpaper(TitleScene::kMiniGamesGiftWallpaper);
  audio().clearCalls();
  launchToTitle();
  AlertDialog* shown = dialog(TitleScene::kMiniGamesGiftTag);
  ASSERT_EQ(shown != nullptr, gift.gift);
  // Without a gift the pointer is null, and the rest would use it.
  if (!gift.gift) return;
  EXPECT_EQ(soundCount("wpaper.mp3"), 1);
  EXPECT_EQ(shown->title(), "壁紙プレゼント！");
  // Squeezed, and further where the font's lines would otherwise touch the frame's rim.
  EXPECT_LE(shown->bodyLabel().scaleX(), 0.89f);
  EXPECT_LE(shown->bodyLabel().boundingBox().size.width, 496.01f);
  EXPECT_EQ(shown->localZOrder(), 101);

  // Leaving it unanswered brings it back with the next title screen.
  ScreenChange::toScene(TitleScene::createScene());
  ASSERT_EQ(screen(), "TitleScene");
  ASSERT_NE(dialog(TitleScene::kMiniGamesGiftTag), nullptr);
  run(2.4f);
  // Closing is what unlocks the wallpaper, and the counter on the same screen follows at once.
  AlertDialog::close(title(), TitleScene::kMiniGamesGiftTag);
  EXPECT_EQ(wallpapers()[TitleScene::kMiniGamesGiftWallpaper], 1);
  EXPECT_EQ(text(TitlePanel::kWallpaperCountName), "1");

  // Both play values are still 1 here, so the unlocked wallpaper alone keeps the dialog away.
  ScreenChange::toScene(TitleScene::createScene());
  ASSERT_EQ(screen(), "TitleScene");
  EXPECT_EQ(dialog(TitleScene::kMiniGamesGiftTag), nullptr);
}

// Both values must be exactly 1: a 2 in the first one gives no gift, even with the second game
// played.
INSTANTIATE_TEST_SUITE_P(Plays, TitleMiniGamesGiftTest,
                         ::testing::Values(MiniGamesGiftCase{"both_played", 1, 1, false, true},
                                           MiniGamesGiftCase{"only_first", 1, 0, false, false},
                                           MiniGamesGiftCase{"only_second", 0, 1, false, false},
                                           MiniGamesGiftCase{"not_a_plain_one", 2, 1, false, false},
                                           MiniGamesGiftCase{"already_given", 1, 1, true, false}),
                         [](const ::testing::TestParamInfo<MiniGamesGiftCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TitleBuildTest, TheFourthReturnFromTheFryerShowsTheInterstitial) {
  launchToTitle();
  // Only a count of exactly 4 shows the ad and goes back to 0. The neighbours 3 and 5 keep their
  // value, so the test also fails for a check of "4 or more".
  for (int returns : {3, 4, 5, 0}) {
    SCOPED_TRACE("returns " + std::to_string(returns));
    GameManager::getInstance()->setCountIntersCond1(returns);
    // Restarted in each round, or the "setAd 3" of round 4 would still be counted in round 5.
    host().recordCalls();
    ScreenChange::toScene(TitleScene::createScene());
    ASSERT_EQ(screen(), "TitleScene");
    EXPECT_EQ(bridgeCount("setAd 3"), returns == 4 ? 1 : 0);
    EXPECT_EQ(GameManager::getInstance()->getCountIntersCond1(), returns == 4 ? 0 : returns);
  }
}

}  // namespace
