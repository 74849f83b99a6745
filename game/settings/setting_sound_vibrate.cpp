#include "settings/setting_sound_vibrate.h"

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/kv_store.h"
#include "engine/menu.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "screen_kit/stored_volume.h"
#include "settings/settings_frame.h"
#include "state/store_keys.h"

namespace {

constexpr SwitchPictures kSwitch{"sound_vibration/on.png", "sound_vibration/off.png"};
constexpr float kPercent = 100.0f;

engine::KvStore& store() { return engine::KvStore::shared(); }

// Music and effects share the one stored volume, so they are set together.
void hear(float volume) {
  engine::audio().setMusicVolume(volume);
  engine::audio().setEffectsVolume(volume);
}

}  // namespace

Setting_SoundVibrate::Setting_SoundVibrate() {
  engine::Menu& menu = SettingsFrame::addTo(*this);
  SettingsFrame::addButton(menu, "sound_vibration/sv_close_off.png",
                           "sound_vibration/sv_close_on.png", {320, 376}, kCloseName,
                           [this] { menuCloseCallback(); });
  // An absent value counts as on, here and in menu1Callback(); the two defaults must stay equal or
  // the first tap would not match the picture.
  vibrateSwitch_ =
      &SettingsFrame::addSwitch(menu, kSwitch, store().getBool(StoreKey::kVibrate, true),
                                {488, 600}, kVibrateSwitchName, [this] { menu1Callback(); });
  SettingsFrame::addPicture(*this, "sound_vibration/setup_soundvib.png", {320, 924});
  SettingsFrame::addPicture(*this, "sound_vibration/se.png", {148, 734});
  SettingsFrame::addPicture(*this, "sound_vibration/vibration.png", {212, 604});
  addSlider();
}

std::unique_ptr<engine::Scene> Setting_SoundVibrate::createScene() {
  return makeScreenScene<Setting_SoundVibrate>();
}

int Setting_SoundVibrate::sliderPercentOf(float volume) {
  // Written as `!(volume > 0)` so that a damaged value that is not a number lands at 0.
  if (!(volume > 0)) return 0;
  // Both limits are handled before the cast, since converting a float that does not fit an int is
  // undefined. Infinity ends up here as 100.
  if (volume >= 1) return static_cast<int>(kPercent);
  const float percent = volume * kPercent;
  // The cast drops the fraction: 0.5 gives exactly 50, while 0.999 gives 99, so 100 needs a stored
  // volume of 1 or more.
  return static_cast<int>(percent);
}

void Setting_SoundVibrate::addSlider() {
  auto slider = engine::Slider::create(
      "sound_vibration/sprig_sliderTrack-hd.png", "sound_vibration/sprig_sliderProgress-hd.png",
      "sound_vibration/sprig_sliderThumb-hd.png", "sound_vibration/sprig_sliderThumb-hd.png",
      "sound_vibration/sprig_sliderThumb-hd.png");
  slider->setName(kSliderName);
  // Range and step come before the value, which is a whole number from 0 to 100 and so fits both.
  slider->setRange(0, kPercent);
  slider->setStep(1);
  slider->setPosition(396, 734);
  const float stored = store().getFloat(StoreKey::kVolume, StoredVolume::kDefault);
  // The value is set while no callback is attached, so opening the screen cannot reach
  // sliderEvent() and rewrite the stored volume.
  slider->setValue(static_cast<float>(sliderPercentOf(stored)));
  slider->setEventCallback(
      [this](engine::Slider& moved, engine::SliderEvent event) { sliderEvent(moved, event); });
  // The local pointer is empty after the move; slider_ refers to the same object, now owned by the
  // screen.
  slider_ = &add(std::move(slider));
}

void Setting_SoundVibrate::menuCloseCallback() {
  engine::audio().playEffect("click2.wav");
  SettingsFrame::removeAds();
  ScreenChange::to(ScreenName::kSetting);
}

void Setting_SoundVibrate::menu1Callback() {
  engine::audio().playEffect("click.wav");
  const bool on = !store().getBool(StoreKey::kVibrate, true);
  store().setBool(StoreKey::kVibrate, on);
  SettingsFrame::showSwitch(*vibrateSwitch_, kSwitch, on);
  if (on) engine::Device::vibrate(kSampleVibration);
}

void Setting_SoundVibrate::sliderEvent(engine::Slider& slider, engine::SliderEvent event) {
  // A slider at 25 gives 0.25, the scale used by both the audio engine and the store.
  const float volume = slider.value() / kPercent;
  switch (event) {
    case engine::SliderEvent::ValueChanged:
      // Audible at once but not stored, so a drag does not write to the store at each step.
      hear(volume);
      break;
    case engine::SliderEvent::Released:
      // The final value is stored and applied again, so what is heard equals what was saved.
      store().setFloat(StoreKey::kVolume, volume);
      hear(volume);
      break;
    case engine::SliderEvent::Pressed:
    case engine::SliderEvent::Cancelled:
      break;
  }
}
