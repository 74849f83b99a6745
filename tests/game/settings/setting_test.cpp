/*
 * Checks where the buttons of the settings screen lead and what its two reset questions do. Each
 * entry is tapped and its screen, sound and ad calls are compared. For the resets a snapshot of
 * the store is taken before the tap and compared after the answer: cancelling must leave it equal,
 * and confirming the fryer reset may change the slots alone.
 */
#include "settings/setting.h"

#include "settings/reset_questions.h"
#include "settings_fixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

struct EntryCase {
  const char* button;
  const char* screen;
  const char* sound;
  // Whether leaving by this button takes both ads away: one call for each when true, none when
  // false.
  bool adsRemoved;
};

void PrintTo(const EntryCase& entry, std::ostream* out) { *out << entry.button; }

class SettingEntryTest : public SettingsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SettingEntryTest, LeadsToItsScreenWithItsSoundAndAds) {
  const EntryCase& entry = GetParam();
  store().setBool(StoreKey::kAgreeUser, true);
  launchTo(ScreenName::kSetting);
  GameManager::getInstance()->setNavigateFromTitleScene(true);
  tap(entry.button);
  EXPECT_EQ(screen(), entry.screen);
  // Checked first because front() on an empty vector is undefined.
  ASSERT_FALSE(effectsPlayed().empty());
  EXPECT_EQ(effectsPlayed().front(), entry.sound);
  EXPECT_EQ(bridgeCount("setAd -1"), entry.adsRemoved ? 1 : 0);
  EXPECT_EQ(bridgeCount("setAd -2"), entry.adsRemoved ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingEntryTest,
    ::testing::Values(
        EntryCase{Setting::kCloseName, ScreenName::kTitleScene, "click2.wav", true},
        EntryCase{Setting::kNotifyName, ScreenName::kSettingNotify, "click.wav", true},
        EntryCase{Setting::kSoundVibrateName, ScreenName::kSettingSoundVibrate, "click.wav", true},
        // Help keeps the ads, and returns here.
        EntryCase{Setting::kHelpName, ScreenName::kSettingHelp, "click.wav", false}));

TEST_F(SettingsTest, SettingsScreenAsksForTheAdsAndHelpComesBackToIt) {
  launch();
  // Leaves out the calls made during the launch, so each ad must be asked for exactly once by the
  // settings screen itself.
  host().recordCalls();
  ASSERT_TRUE(ScreenChange::to(ScreenName::kSetting, 0));
  settle();
  EXPECT_EQ(bridgeCount("setAd 1"), 1);
  EXPECT_EQ(bridgeCount("setAd 2"), 1);

  // Set to true so that the false found after the tap can only come from the help button; closing
  // the help then leads here and not to the title.
  GameManager::getInstance()->setNavigateFromTitleScene(true);
  tap(Setting::kHelpName);
  ASSERT_EQ(screen(), "SettingHelp");
  EXPECT_FALSE(GameManager::getInstance()->getNavigateFromTitleScene());
  tap("help_close");
  EXPECT_EQ(screen(), "Setting");
}

struct QuestionCase {
  const char* button;
  const char* tag;
  const char* title;
  // Upper limit for the horizontal scale of the body text; a narrower fit passes too.
  float squeeze;
};

void PrintTo(const QuestionCase& question, std::ostream* out) { *out << question.tag; }

class ResetQuestionTest : public SettingsTest, public ::testing::WithParamInterface<QuestionCase> {
 protected:
  // Values the resets would change, so a reset that ran would show.
  static void storePlayedGame() {
    store().setInt(StoreKey::kAPoint, 500);
    store().setBool(StoreKey::kAgreeUser, true);
    SlotRecords::Slots slots = SlotRecords::initialSlots();
    slots[3] = SlotInfo(3, 17, 1700000000, 1500, true, SEEDTYPE::Cool);
    Utils::setFryerSlots(slots);
  }
};

TEST_P(ResetQuestionTest, CancellingChangesNoKeyAndFreesTheMenu) {
  const QuestionCase& question = GetParam();
  storePlayedGame();
  launchTo(ScreenName::kSetting);
  // Taken after the launch, so whatever the launch itself writes is not blamed on the question.
  const auto before = storeSnapshot();
  tap(question.button);
  AlertDialog* dialog = AlertDialog::find(screenNode(), question.tag);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title(), question.title);
  // Squeezed, and further where the font's lines would otherwise touch the frame's rim.
  EXPECT_LE(dialog->bodyLabel().scaleX(), question.squeeze);
  // The body may be 496 points wide; the extra 0.01 absorbs rounding in the scaled width.
  EXPECT_LE(dialog->bodyLabel().boundingBox().size.width, 496.01f);
  EXPECT_EQ(dialog->button(0)->normalImage(), "alert_button_04_01_off.png");
  EXPECT_EQ(dialog->button(1)->normalImage(), "alert_button_04_02_off.png");

  // While the question is open the menu below cannot be used.
  tap(Setting::kCloseName);
  EXPECT_EQ(screen(), "Setting");
  // Cleared after the blocked tap, so the list below holds the cancel button's sound alone.
  audio().clearCalls();
  pressDialog(question.tag, 1);
  EXPECT_EQ(AlertDialog::find(screenNode(), question.tag), nullptr);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click2.wav"});
  EXPECT_EQ(storeSnapshot(), before);
  EXPECT_EQ(bridgeCount("clearAllNotification"), 0);
  // A change of screen that came late would show within this second.
  run(1.0f);
  EXPECT_EQ(screen(), "Setting");
  // The same tap that had no effect under the dialog now leaves the screen, so the menu is free
  // again.
  tap(Setting::kCloseName);
  EXPECT_EQ(screen(), "TitleScene");
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ResetQuestionTest,
    ::testing::Values(QuestionCase{Setting::kGameResetName, ResetQuestions::kGameResetTag,
                                   "ゲーム初期化", 0.98f},
                      QuestionCase{Setting::kFryerResetName, ResetQuestions::kFryerResetTag,
                                   "フライヤー初期化", 1.0f}));

TEST_F(SettingsTest, FryerResetEmptiesOnlyTheFryerAndCancelsNotifications) {
  SlotRecords::Slots slots = SlotRecords::initialSlots();
  // Slots far apart are filled, so a reset that stopped after the first would be noticed.
  slots[0] = SlotInfo(0, 5, 1700000000, 1500, true, SEEDTYPE::Normal);
  slots[14] = SlotInfo(14, 88, 1700000100, 2250, true, SEEDTYPE::Special);
  Utils::setFryerSlots(slots);
  store().setInt(StoreKey::kAPoint, 1234);
  store().setInt(StoreKey::kSpeedUp, 5);
  Utils::setLongForKey(StoreKey::kTriggerTimeNotification, 1700003000);
  launch();
  Utils::setCollectionStatus(5, 2);
  Utils::unlockWallpaper(7);
  openScreen(ScreenName::kSetting);
  // Taken once points, speed-up, trigger moment, collection and wallpaper are all in place, so a
  // change to one of them would show in the final comparison.
  auto expected = storeSnapshot();

  tap(Setting::kFryerResetName);
  audio().clearCalls();
  pressDialog(ResetQuestions::kFryerResetTag, 0);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click.wav"});
  EXPECT_EQ(bridgeCount("clearAllNotification"), 1);
  EXPECT_EQ(Utils::getFryerSlots(), SlotRecords::initialSlots());
  // The slot bytes are copied from the store as found, since the line above has already compared
  // them with the initial slots. The snapshot comparison then shows that no other key moved: the
  // 1234 points and the recorded moment stay, although the notification itself is cancelled.
  expected[StoreKey::kFryerSlotInfo] = valueText(StoreKey::kFryerSlotInfo);
  EXPECT_EQ(storeSnapshot(), expected);
  run(1.0f);
  EXPECT_EQ(screen(), "Setting");
  EXPECT_EQ(AlertDialog::find(screenNode(), ResetQuestions::kFryerResetTag), nullptr);
}

}  // namespace
