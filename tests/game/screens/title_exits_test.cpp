/*
 * Taps the ways out of the title screen and checks both the destination and what is left behind:
 * the title-is-current flag, the registered delegate, the ads, the sound and the stored values. A
 * destination has to be in the registry before the tap, since the title stays up without it. Call
 * recording restarts after the launch, so that the counts belong to the exit alone. The last tests
 * cover exits through the choice dialog and the web page, which opens without leaving the title.
 */
#include "app/app_delegate.h"
#include "native/delegate_slot.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "state/running_settings.h"
#include "title_fixture.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

class TitleExitsTest : public TitleTest {
 protected:
  // Call host().recordCalls() just before the exit: the two removals, "setAd -1" and "setAd -2",
  // must each appear exactly once, or not at all when the ads stay.
  void expectLeftFor(const std::string& screenName, bool adsRemoved) {
    EXPECT_EQ(screen(), screenName);
    EXPECT_FALSE(GameManager::getInstance()->getCurrentSceneIsTitleScene());
    EXPECT_EQ(native_plugin::registeredDelegate(), nullptr);
    EXPECT_EQ(bridgeCount("setAd -1"), adsRemoved ? 1 : 0);
    EXPECT_EQ(bridgeCount("setAd -2"), adsRemoved ? 1 : 0);
  }
};

struct ExitCase {
  const char* name;
  const char* button;
  std::function<void()> before;  ///< store values set before launch
  const char* screen;
  bool adsRemoved;
  const char* sound;
};

void PrintTo(const ExitCase& exit, std::ostream* out) { *out << exit.name; }

class TitleExitTableTest : public TitleExitsTest, public ::testing::WithParamInterface<ExitCase> {};

// The store is prepared ahead of the launch because the buttons depend on it: without the level 10
// history the mini-game button would be hidden and could not be tapped.
TEST_P(TitleExitTableTest, LeavesWithTheDelegateAndTheFlagCleared) {
  const ExitCase& exit = GetParam();
  standIn(exit.screen);
  // Cases without preparation hold an empty function, and calling that would throw.
  if (exit.before) exit.before();
  launchToTitleButtons();
  host().recordCalls();
  audio().clearCalls();
  tap(exit.button);
  expectLeftFor(exit.screen, exit.adsRemoved);
  EXPECT_EQ(soundCount(exit.sound), 1);
}

// The lambdas in the table below are built outside any fixture object, so they write to the shared
// store directly.
void setStoreInt(const char* key, int value) { engine::KvStore::shared().setInt(key, value); }

// The wallpaper button has two exits: the notice with nothing stored, the gallery once the
// agreement is 1. The last case uses 8500 - 1 = 8499, the highest history that still goes straight
// to spot-the-difference; from 8500 on the choice dialog comes first.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TitleExitTableTest,
    ::testing::Values(
        ExitCase{"credits", "credits_button", {}, ScreenName::kStaff, true, "click.wav"},
        ExitCase{"settings", "settings_button", {}, ScreenName::kSetting, true, "click.wav"},
        ExitCase{"news", "news_button", {}, ScreenName::kWhatsNews, true, "click.wav"},
        ExitCase{
            "collection", "collection_button", {}, ScreenName::kCollection, false, "click.wav"},
        ExitCase{"wallpaper_notice",
                 "wallpaper_button",
                 {},
                 ScreenName::kWallpaperAgree,
                 false,
                 "click.wav"},
        ExitCase{"wallpaper_gallery", "wallpaper_button",
                 [] { setStoreInt(StoreKey::kAgreeWall, 1); }, ScreenName::kWallpaper, false,
                 "click.wav"},
        ExitCase{"spot_the_difference_at_level_10", TitleScene::kMiniGameButtonName,
                 [] { setStoreInt(StoreKey::kAHistory, kLevel10History); },
                 ScreenName::kMiniGameSpotDiff, true, "click.wav"},
        ExitCase{"spot_the_difference_at_level_19", TitleScene::kMiniGameButtonName,
                 [] { setStoreInt(StoreKey::kAHistory, kLevel20History - 1); },
                 ScreenName::kMiniGameSpotDiff, true, "click.wav"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

TEST_F(TitleExitsTest, StartGreetsWithOneOfTwoVoicesAndKeepsTheAds) {
  standIn(ScreenName::kMain);
  launchToTitleButtons();
  host().recordCalls();
  audio().clearCalls();
  tap(TitleScene::kStartButtonName);
  expectLeftFor(ScreenName::kMain, false);
  // Either voice may be picked, so the sum is checked: 0 means no greeting, 2 means both or one
  // twice.
  EXPECT_EQ(soundCount("a_kashiko2.wav") + soundCount("a_konnichiwa2.wav"), 1);
}

TEST_F(TitleExitsTest, TheNewsButtonStopsTheMusic) {
  standIn(ScreenName::kWhatsNews);
  launchToTitleButtons();
  // Without music playing at this point, the final check would pass even if the button did nothing
  // to it.
  ASSERT_TRUE(audio().isMusicPlaying());
  tap("news_button");
  EXPECT_EQ(screen(), ScreenName::kWhatsNews);
  EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(TitleExitsTest, TheCollectionBookHearsItWasOpenedFromTheTitle) {
  standIn(ScreenName::kCollection);
  launchToTitleButtons();
  // Cleared after the launch, so that a true value at the end can only come from the tap.
  GameManager::getInstance()->setNavigateFromTitleScene(false);
  tap("collection_button");
  EXPECT_EQ(screen(), ScreenName::kCollection);
  EXPECT_TRUE(GameManager::getInstance()->getNavigateFromTitleScene());
}

TEST_F(TitleExitsTest, AnUnknownWallpaperAgreementLeadsNowhere) {
  // Neither unset nor 1, the two values that have an exit. Both destinations are registered below,
  // so a missing screen cannot be the reason for staying.
  store().setInt(StoreKey::kAgreeWall, 2);
  standIn(ScreenName::kWallpaper);
  standIn(ScreenName::kWallpaperAgree);
  launchToTitleButtons();
  tap("wallpaper_button");
  EXPECT_EQ(screen(), "TitleScene");
  EXPECT_TRUE(GameManager::getInstance()->getCurrentSceneIsTitleScene());
}

TEST_F(TitleExitsTest, AScreenNotInThisBuildIsLoggedAndTheTitleStaysWhole) {
  ScreenRegistry::instance().remove(ScreenName::kStaff);
  standIn(ScreenName::kWhatsNews);
  ScreenRegistry::instance().remove(ScreenName::kWhatsNews);
  TitleScene& shown = launchToTitleButtons();
  // The marker has to be known before the tap; otherwise the check that it was not stored would
  // prove nothing.
  ASSERT_TRUE(runUntilNewsAnswered(1));
  host().recordCalls();
  // Both taps go to the same title screen, so the second also shows that a failed exit leaves the
  // buttons working.
  for (const char* button : {"credits_button", "news_button"}) {
    tap(button);
    EXPECT_EQ(screen(), "TitleScene");
  }
  EXPECT_TRUE(logged("====no screen Staff in this build; staying on TitleScene"));
  EXPECT_TRUE(logged("====no screen WhatsNews in this build; staying on TitleScene"));
  EXPECT_TRUE(GameManager::getInstance()->getCurrentSceneIsTitleScene());
  // Compared by address: the delegate is still the screen that was launched, not a rebuilt one.
  EXPECT_EQ(native_plugin::registeredDelegate(), &shown);
  EXPECT_EQ(bridgeCount("setAd -1"), 0);
  // The news were not visited: their marker is not kept and the music plays on.
  EXPECT_FALSE(store().has(StoreKey::kNewsMeta));
  EXPECT_TRUE(audio().isMusicPlaying());
}

// Button 0 leads to spot-the-difference, button 1 to the pair game, and button 2 closes the
// dialog. The dialog is looked up again after each opening because pressing a button removes it.
TEST_F(TitleExitsTest, FromLevel20TheChoiceDialogPicksAMiniGame) {
  standIn(ScreenName::kMiniGameSpotDiff);
  standIn(ScreenName::kMiniGamePair);
  store().setInt(StoreKey::kAHistory, kLevel20History);
  launchToTitleButtons();
  tap(TitleScene::kMiniGameButtonName);
  AlertDialog* choice = dialog(TitleScene::kMiniGameChoiceTag);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->title(), "ミニゲーム選択");
  EXPECT_EQ(choice->body(), "どちらのミニゲームをプレイしますか？");
  EXPECT_EQ(choice->buttonCount(), 3u);
  EXPECT_EQ(choice->localZOrder(), 5);
  EXPECT_EQ(choice->button(0)->normalImage(), "alert_button_06_01_off.png");

  // The third button only closes.
  audio().clearCalls();
  choice->press(2);
  EXPECT_EQ(dialog(TitleScene::kMiniGameChoiceTag), nullptr);
  EXPECT_EQ(soundCount("click.wav"), 1);
  EXPECT_EQ(screen(), "TitleScene");
  EXPECT_TRUE(GameManager::getInstance()->getCurrentSceneIsTitleScene());

  tap(TitleScene::kMiniGameButtonName);
  // Restarted after the dialog has opened, so the ad removals counted next come from the press.
  host().recordCalls();
  dialog(TitleScene::kMiniGameChoiceTag)->press(1);
  expectLeftFor(ScreenName::kMiniGamePair, true);

  ScreenChange::toScene(TitleScene::createScene());
  ASSERT_EQ(screen(), "TitleScene");
  // A new title screen hides its buttons again for 2.3 s, and a tap before that would be ignored.
  run(2.4f);
  tap(TitleScene::kMiniGameButtonName);
  host().recordCalls();
  dialog(TitleScene::kMiniGameChoiceTag)->press(0);
  expectLeftFor(ScreenName::kMiniGameSpotDiff, true);
}

TEST_F(TitleExitsTest, TheOfficialPageOpensEveryTimeItsGiftComesOnce) {
  launchToTitleButtons();
  const std::string page = running_settings::get().socialPageUrl();
  tap("official_page_button");
  EXPECT_EQ(dialog(TitleScene::kOfficialPageGiftTag), nullptr);
  EXPECT_EQ(store().getInt(StoreKey::kOfficialPageOpened, 0), 0);
  // The visit is stored and the gift shown a moment after the tap, not during it: right after the
  // tap neither is there, 0.15 s later both are.
  run(0.15f);
  AlertDialog* gift = dialog(TitleScene::kOfficialPageGiftTag);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->localZOrder(), 95);
  EXPECT_EQ(store().getInt(StoreKey::kOfficialPageOpened, 0), 1);
  EXPECT_EQ(soundCount("wpaper.mp3"), 1);
  // Given with the notice, stored in the same frame as the visit: the notice never returns.
  EXPECT_EQ(wallpapers()[TitleScene::kOfficialPageGiftWallpaper], 1);
  // The wallpaper was already given, so this press just closes the notice and the status stays 1.
  gift->press(0);
  EXPECT_EQ(dialog(TitleScene::kOfficialPageGiftTag), nullptr);
  EXPECT_EQ(wallpapers()[TitleScene::kOfficialPageGiftWallpaper], 1);

  tap("official_page_button");
  // Well over the 0.15 s that sufficed the first time, so a second gift would have had time to
  // appear.
  run(0.5f);
  EXPECT_EQ(dialog(TitleScene::kOfficialPageGiftTag), nullptr);
  ASSERT_EQ(browser().urls().size(), 2u);
  EXPECT_EQ(browser().urls()[0], page);
  EXPECT_EQ(browser().urls()[1], page);
}

}  // namespace
