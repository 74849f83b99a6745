#include "settings/setting_notify.h"

#include "engine/audio.h"
#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/menu.h"
#include "native/connect_native.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "settings/settings_frame.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <string>

namespace {

constexpr SwitchPictures kSwitch{"on.png", "off.png"};

engine::KvStore& store() { return engine::KvStore::shared(); }

// A moment already past would make the host announce a character at once, even when the
// fryer holds none (the stored moment is 0 until the fryer records one).
void scheduleReadyMoment() {
  const long when = Utils::getLongForKey(StoreKey::kTriggerTimeNotification, 0);
  // A moment equal to the present counts as past too. With nothing recorded, 0 is compared with
  // the clock and the function ends here.
  if (when <= engine::DeviceClock::now()) {
    engine::log("Setting_Notify",
                "====no notification: the ready moment " + std::to_string(when) + " has passed");
    return;
  }
  ConnectNative::registerNotification(when);
}

}  // namespace

Setting_Notify::Setting_Notify() {
  engine::Menu& menu = SettingsFrame::addTo(*this);
  SettingsFrame::addButton(menu, "sound_vibration/sv_close_off.png",
                           "sound_vibration/sv_close_on.png", {320, 376}, kCloseName,
                           [this] { menuCloseCallback(); });
  // The default of true must match the one in menu1Callback(). With no stored value the switch
  // opens as on, and the first tap has to store false; differing defaults would make that tap
  // appear to do nothing.
  notifySwitch_ =
      &SettingsFrame::addSwitch(menu, kSwitch, store().getBool(StoreKey::kNotifyOn, true),
                                {480, 732}, kNotifySwitchName, [this] { menu1Callback(); });
  soundSwitch_ =
      &SettingsFrame::addSwitch(menu, kSwitch, store().getBool(StoreKey::kSoundOn, true),
                                {480, 600}, kSoundSwitchName, [this] { menu2Callback(); });
  SettingsFrame::addPicture(*this, "setup_tuchi.png", {320, 896});
  SettingsFrame::addPicture(*this, "tuchi.png", {160, 736});
  SettingsFrame::addPicture(*this, "se.png", {160, 604});
}

std::unique_ptr<engine::Scene> Setting_Notify::createScene() {
  return makeScreenScene<Setting_Notify>();
}

void Setting_Notify::menuCloseCallback() {
  engine::audio().playEffect("click2.wav");
  // The ads go before the change is requested, because the settings menu asks for them again while
  // it is built and a later removal could take those away.
  SettingsFrame::removeAds();
  ScreenChange::to(ScreenName::kSetting);
}

void Setting_Notify::menu1Callback() {
  engine::audio().playEffect("click.wav");
  // The new state is derived from the store, not from the picture on show.
  const bool on = !store().getBool(StoreKey::kNotifyOn, true);
  store().setBool(StoreKey::kNotifyOn, on);
  SettingsFrame::showSwitch(*notifySwitch_, kSwitch, on);
  // Turning the switch on may still schedule nothing, when the recorded moment has passed; the
  // setting stays on regardless.
  if (on) {
    scheduleReadyMoment();
  } else {
    ConnectNative::clearAllNotification();
  }
}

void Setting_Notify::menu2Callback() {
  engine::audio().playEffect("click.wav");
  // The same default as in the constructor, for the same reason as the notification switch.
  const bool on = !store().getBool(StoreKey::kSoundOn, true);
  store().setBool(StoreKey::kSoundOn, on);
  SettingsFrame::showSwitch(*soundSwitch_, kSwitch, on);
}
