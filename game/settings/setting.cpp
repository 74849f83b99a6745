/*
 * Builds a settings menu from a table of six entries and a close button, and sends each tap to its
 * own callback. The first three entries lead to other screens, the next two open a reset question
 * whose confirm button does the work, and the last opens the transfer panel over this screen. The
 * full reset ends at the splash screen, while the fryer reset stays here.
 */
#include "settings/setting.h"

#include "dialogs/alert_dialog.h"
#include "engine/audio.h"
#include "engine/menu.h"
#include "native/connect_native.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "settings/reset_questions.h"
#include "settings/settings_frame.h"
#include "settings/transfer_panel.h"
#include "state/game_manager.h"
#include "state/utils.h"

#include <array>
#include <cstdio>

namespace {

// One row of the menu: the node name, the height and the member function run by a tap.
struct Entry {
  const char* name;
  float y;
  void (Setting::*tap)();
};

constexpr float kEntryX = 320;
// The order of the rows matters: the index also chooses the button picture, so moving a row
// changes its picture as well. The rows lie 90 apart, from 770 down to 320.
constexpr std::array<Entry, 6> kEntries{{
    {Setting::kNotifyName, 770, &Setting::menu1Callback},
    {Setting::kSoundVibrateName, 680, &Setting::menu2Callback},
    {Setting::kHelpName, 590, &Setting::menu3Callback},
    {Setting::kGameResetName, 500, &Setting::menu4Callback},
    {Setting::kFryerResetName, 410, &Setting::menu5Callback},
    {Setting::kTransferName, 320, &Setting::menu6Callback},
}};

// Pictures count from 1 and entries from 0: entry 0 with "off" gives "set_up/setupbtn_01_off.png".
// That is 26 characters, well within the buffer; a longer path would be cut short.
std::string entryPicture(std::size_t entry, const char* state) {
  char name[40];
  std::snprintf(name, sizeof name, "set_up/setupbtn_%02zu_%s.png", entry + 1, state);
  return name;
}

void playClick() { engine::audio().playEffect("click.wav"); }

}  // namespace

Setting::Setting() {
  engine::Menu& menu = SettingsFrame::addTo(*this);
  SettingsFrame::addButton(menu, "close_off.png", "close_on.png", {588, 992}, kCloseName,
                           [this] { menuCloseCallback(); });
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& entry = kEntries[i];
    // `tap` is copied into the closure, so each button keeps its own member pointer after the loop
    // has moved on.
    SettingsFrame::addButton(menu, entryPicture(i, "off"), entryPicture(i, "on"),
                             {kEntryX, entry.y}, entry.name,
                             [this, tap = entry.tap] { (this->*tap)(); });
  }
  SettingsFrame::addPicture(*this, "set_up/setup.png", {320, 890});
}

std::unique_ptr<engine::Scene> Setting::createScene() { return makeScreenScene<Setting>(); }

void Setting::menuCloseCallback() {
  engine::audio().playEffect("click2.wav");
  SettingsFrame::removeAds();
  ScreenChange::to(ScreenName::kTitleScene);
}

void Setting::menu1Callback() {
  playClick();
  SettingsFrame::removeAds();
  ScreenChange::to(ScreenName::kSettingNotify);
}

void Setting::menu2Callback() {
  playClick();
  SettingsFrame::removeAds();
  ScreenChange::to(ScreenName::kSettingSoundVibrate);
}

void Setting::menu3Callback() {
  playClick();
  // The help pages can be entered from more than one place; false marks that they were not opened
  // from the title. Unlike the two entries above, this one leaves the ads alone.
  GameManager::getInstance()->setNavigateFromTitleScene(false);
  ScreenChange::to(ScreenName::kSettingHelp);
}

void Setting::menu4Callback() {
  playClick();
  showDialog5();
}

void Setting::menu5Callback() {
  playClick();
  showDialog7();
}

void Setting::menu6Callback() {
  playClick();
  TransferPanel::open(*this);
}

void Setting::showDialog5() {
  AlertDialog::open(*this, ResetQuestions::gameReset([this] { clearAllSetting(); }));
}

void Setting::clearAllSetting() {
  // The state is reset before the splash screen is asked for, so the entry flow starts from the
  // cleared game. The pending notifications go too, as they belong to the old one.
  Utils::resetGameState();
  ConnectNative::clearAllNotification();
  engine::audio().stopMusic();
  ScreenChange::to(ScreenName::kSplashScene);
}

void Setting::showDialog7() {
  // Nothing is captured because `clearAllFryState` is static and needs no screen.
  AlertDialog::open(*this, ResetQuestions::fryerReset([] { clearAllFryState(); }));
}

void Setting::clearAllFryState() {
  Utils::resetFryerSlots();
  // Without this, notifications already pending for the emptied slots would still reach the
  // player.
  ConnectNative::clearAllNotification();
}
