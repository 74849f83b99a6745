/*
 * Asks a yes or no question on a screen of its own, stores the answer as a bool and goes on to the
 * title screen. The question borrows the frame of the alert dialogs, but its two buttons are added
 * here as children of the screen. Both buttons end in `answer`, so they differ only in the value
 * stored.
 */
#include "settings/config_scene.h"

#include "dialogs/alert_frame.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "settings/settings_texts.h"
#include "state/store_keys.h"

namespace {

constexpr int kButtonFamily = 3;
constexpr float kYesX = 186;
constexpr float kNoX = 456;
constexpr float kButtonsAboveBottom = 20;

// Fills in only the look of the frame. The setup's button list stays untouched, because the
// constructor places the buttons itself.
AlertDialogSetup consentLook() {
  AlertDialogSetup look;
  look.stretch = 6;
  look.title = SettingsText::kNotifyTitle;
  look.body = SettingsText::kNotifyBody;
  look.bodyLineHeight = 40;
  look.bodyOffsetY = 30;
  return look;
}

}  // namespace

ConfigScene::ConfigScene() {
  ScreenBackdrop::addTo(*this);
  // The frame is the whole screen here: nothing lies below it to be dimmed or blocked.
  const AlertFrame frame = AlertFrame::addTo(*this, consentLook());
  // Measured from the frame's bottom piece, so both buttons move with it when the stretch or the
  // text layout changes.
  const float buttonY = frame.bottom->position().y + kButtonsAboveBottom;
  // The last argument of `buttonPicture` selects between the normal and the pressed picture; the
  // number before it is 1 for yes and 2 for no.
  auto& yes = add(engine::ImageButton::create(AlertFrame::buttonPicture(kButtonFamily, 1, false),
                                              AlertFrame::buttonPicture(kButtonFamily, 1, true),
                                              [this] { menuYes(); }));
  yes.setName(kYesName);
  yes.setPosition(kYesX, buttonY);
  auto& no = add(engine::ImageButton::create(AlertFrame::buttonPicture(kButtonFamily, 2, false),
                                             AlertFrame::buttonPicture(kButtonFamily, 2, true),
                                             [this] { menuNo(); }));
  no.setName(kNoName);
  no.setPosition(kNoX, buttonY);
}

std::unique_ptr<engine::Scene> ConfigScene::createScene() { return makeScreenScene<ConfigScene>(); }

void ConfigScene::menuYes() { answer(true); }

void ConfigScene::menuNo() { answer(false); }

void ConfigScene::answer(bool notify) {
  // Stored before the screen change, so the title screen is built with the answer already in
  // place.
  engine::KvStore::shared().setBool(StoreKey::kNotifyOn, notify);
  engine::audio().playEffect("click.wav");
  ScreenChange::to(ScreenName::kTitleScene);
}
