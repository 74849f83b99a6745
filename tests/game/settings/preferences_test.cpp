/*
 * Covers the notification, sound and vibration switches and the volume slider, comparing what the
 * player sees and hears with what is stored. A switch writes its value when tapped, while the
 * slider changes the live volume during the drag and stores it on release. Tests store their
 * values before opening a screen, then tap or drag and read the picture, the store, the audio and
 * the calls to the host. Two plain tests check the conversion from a stored volume to a slider
 * percentage without launching the game.
 */
#include "engine/device_clock.h"
#include "engine/menu_item.h"
#include "engine/slider.h"
#include "settings/setting_notify.h"
#include "settings/setting_sound_vibrate.h"
#include "settings_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class PreferencesTest : public SettingsTest {
 protected:
  // Searches the running screen at each call, so `name` must be on the screen that is open at that
  // moment.
  static std::string pictureOf(const char* name) {
    return director().runningScene()->findByName(name)->textureName();
  }
  // Valid only while the sound and vibration screen is running; it is looked up anew because a
  // relaunch or a change of screen brings another slider.
  static engine::Slider& slider() { return running<Setting_SoundVibrate>().slider(); }
  // Where the thumb stands for `percent` on the slider's track, in design points.
  static engine::Vec2 trackPoint(float percent) {
    const engine::Slider& bar = slider();
    const engine::Size size = bar.contentSize();
    // The share of the bar's width at mid-height: 40 percent is 0.4 of the width, turned from the
    // bar's own coordinates into those a touch uses.
    return bar.convertToWorldSpace({size.width * percent / 100.0f, size.height / 2});
  }
  // A finger that takes the thumb where it stands and moves it to `percent`.
  void dragThumbTo(float percent) {
    // Starts from the slider's present value and leaves the finger down; the caller must finish
    // with TouchEnded or TouchCancelled, which is where the tests differ.
    touch(engine::InputEvent::Kind::TouchBegan, trackPoint(slider().value()));
    touch(engine::InputEvent::Kind::TouchMoved, trackPoint(percent));
  }
};

TEST_F(PreferencesTest, WithNothingStoredEverySwitchIsOnAndTheSliderAtFull) {
  launchTo(ScreenName::kSettingNotify);
  EXPECT_EQ(pictureOf(Setting_Notify::kNotifySwitchName), "on.png");
  EXPECT_EQ(pictureOf(Setting_Notify::kSoundSwitchName), "on.png");
  openScreen(ScreenName::kSettingSoundVibrate);
  EXPECT_EQ(pictureOf(Setting_SoundVibrate::kVibrateSwitchName), "sound_vibration/on.png");
  EXPECT_EQ(slider().value(), 100);
}

TEST_F(PreferencesTest, StoredOffValuesShowOffPictures) {
  store().setBool(StoreKey::kNotifyOn, false);
  store().setBool(StoreKey::kSoundOn, false);
  store().setBool(StoreKey::kVibrate, false);
  launchTo(ScreenName::kSettingNotify);
  EXPECT_EQ(pictureOf(Setting_Notify::kNotifySwitchName), "off.png");
  EXPECT_EQ(pictureOf(Setting_Notify::kSoundSwitchName), "off.png");
  openScreen(ScreenName::kSettingSoundVibrate);
  EXPECT_EQ(pictureOf(Setting_SoundVibrate::kVibrateSwitchName), "sound_vibration/off.png");
}

TEST_F(PreferencesTest, NotificationsOffCancelAllAndOnScheduleTheLatestReadyMoment) {
  // An hour ahead, so the moment is still to come when notifications are switched on again.
  const long readyLater = static_cast<long>(engine::DeviceClock::now()) + 3600;
  Utils::setLongForKey(StoreKey::kTriggerTimeNotification, readyLater);
  launchTo(ScreenName::kSettingNotify);

  tap(Setting_Notify::kNotifySwitchName);
  // The fallback is the value that would be wrong, so a key that was not written fails the check
  // as well.
  EXPECT_FALSE(store().getBool(StoreKey::kNotifyOn, true));
  EXPECT_EQ(pictureOf(Setting_Notify::kNotifySwitchName), "off.png");
  EXPECT_EQ(bridgeCalls(), std::vector<std::string>{"clearAllNotification"});

  // Starts the record anew; the list compared at the end must hold the registration alone, without
  // the earlier cancel.
  host().recordCalls();
  // The pressed picture shows the state as well.
  const engine::Node& toggle =
      *director().runningScene()->findByName(Setting_Notify::kNotifySwitchName);
  const engine::Vec2 centre =
      toggle.convertToWorldSpace({toggle.contentSize().width / 2, toggle.contentSize().height / 2});
  // Press and release are sent apart to see the picture while the finger is down: it still shows
  // off.
  touch(engine::InputEvent::Kind::TouchBegan, centre);
  EXPECT_EQ(toggle.textureName(), "off.png");
  touch(engine::InputEvent::Kind::TouchEnded, centre);
  EXPECT_TRUE(store().getBool(StoreKey::kNotifyOn, false));
  EXPECT_EQ(toggle.textureName(), "on.png");
  EXPECT_EQ(bridgeCalls(),
            std::vector<std::string>{"registerNotification " + std::to_string(readyLater)});
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"click.wav", "click.wav"}));
}

// A moment already past, or none recorded (0), would be announced at once with nothing ready.
TEST_F(PreferencesTest, NotificationsOnScheduleNothingForAMomentAlreadyPast) {
  // The game is launched once, after the first moment is stored; the second round only opens the
  // screen again.
  bool launched = false;
  for (const long moment : {0L, static_cast<long>(engine::DeviceClock::now()) - 10}) {
    Utils::setLongForKey(StoreKey::kTriggerTimeNotification, moment);
    // Put back to off each time, so the tap in both rounds switches notifications on.
    store().setBool(StoreKey::kNotifyOn, false);
    if (!launched) launch();
    launched = true;
    openScreen(ScreenName::kSettingNotify);
    tap(Setting_Notify::kNotifySwitchName);
    EXPECT_TRUE(store().getBool(StoreKey::kNotifyOn, false));
    EXPECT_EQ(bridgeCount("registerNotification " + std::to_string(moment)), 0) << moment;
    EXPECT_TRUE(logged("has passed")) << moment;
  }
}

TEST_F(PreferencesTest, SoundSwitchStoresItsValueAndNothingElse) {
  launchTo(ScreenName::kSettingNotify);
  const float volume = audio().musicVolume();
  tap(Setting_Notify::kSoundSwitchName);
  EXPECT_FALSE(store().getBool(StoreKey::kSoundOn, true));
  EXPECT_EQ(pictureOf(Setting_Notify::kSoundSwitchName), "off.png");
  tap(Setting_Notify::kSoundSwitchName);
  EXPECT_TRUE(store().getBool(StoreKey::kSoundOn, false));
  EXPECT_EQ(pictureOf(Setting_Notify::kSoundSwitchName), "on.png");
  // Unlike the notification switch, this one must not call the host, and the music volume stays as
  // it was.
  EXPECT_TRUE(bridgeCalls().empty());
  EXPECT_EQ(audio().musicVolume(), volume);
  EXPECT_TRUE(device().vibrations().empty());
}

TEST_F(PreferencesTest, VibrationOnGivesOneSecondSampleAndOffNone) {
  launchTo(ScreenName::kSettingSoundVibrate);
  // With nothing stored the switch starts on, so the first tap turns it off and must not vibrate;
  // the second gives the sample.
  tap(Setting_SoundVibrate::kVibrateSwitchName);
  EXPECT_FALSE(store().getBool(StoreKey::kVibrate, true));
  EXPECT_EQ(pictureOf(Setting_SoundVibrate::kVibrateSwitchName), "sound_vibration/off.png");
  EXPECT_TRUE(device().vibrations().empty());
  tap(Setting_SoundVibrate::kVibrateSwitchName);
  EXPECT_TRUE(store().getBool(StoreKey::kVibrate, false));
  EXPECT_EQ(pictureOf(Setting_SoundVibrate::kVibrateSwitchName), "sound_vibration/on.png");
  EXPECT_EQ(device().vibrations(), std::vector<float>{1.0f});
}

TEST_F(PreferencesTest, PreferenceScreensShowAdsAndCloseToTheSettingsWithout) {
  launch();
  for (const char* screenName : {ScreenName::kSettingNotify, ScreenName::kSettingSoundVibrate}) {
    host().recordCalls();
    ASSERT_TRUE(ScreenChange::to(screenName, 0));
    EXPECT_EQ(screen(), screenName);
    EXPECT_EQ(bridgeCalls(), (std::vector<std::string>{"setAd 1", "setAd 2"}));
    host().recordCalls();
    audio().clearCalls();
    // Compared as std::string because == on two char pointers compares addresses, not text.
    const char* close = screenName == std::string(ScreenName::kSettingNotify)
                            ? Setting_Notify::kCloseName
                            : Setting_SoundVibrate::kCloseName;
    tap(close);
    EXPECT_EQ(screen(), "Setting") << screenName;
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click2.wav"});
    const std::vector<std::string> calls = bridgeCalls();
    // Guards the two index reads below. The settings screen makes ad calls of its own when it
    // opens, so only the first two calls are compared.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "setAd -1");
    EXPECT_EQ(calls[1], "setAd -2");
  }
}

// Single precision and truncation: only 53 % and 59 % reopen one lower.
TEST(SliderStart, EveryWholePercentReopensWhereItWasLeft) {
  for (int percent = 0; percent <= 100; ++percent) {
    const float stored = static_cast<float>(percent) / 100.0f;
    // The float nearest to 0.53 is about 0.52999997; times 100 in single precision it gives about
    // 52.999996, which truncates to 52. 59 becomes 58 in the same way. For 57 the product rounds
    // to exactly 57, so nothing is lost.
    const int expected = percent == 53 || percent == 59 ? percent - 1 : percent;
    EXPECT_EQ(Setting_SoundVibrate::sliderPercentOf(stored), expected) << percent;
  }
}

TEST(SliderStart, DamagedVolumesStayOnTheTrack) {
  EXPECT_EQ(Setting_SoundVibrate::sliderPercentOf(-0.5f), 0);
  EXPECT_EQ(Setting_SoundVibrate::sliderPercentOf(7.0f), 100);
  // NaN compares false with both ends of the range, so a plain clamp would let it through, and
  // converting it to an integer is undefined. It must come out as 0.
  EXPECT_EQ(Setting_SoundVibrate::sliderPercentOf(std::nanf("")), 0);
  EXPECT_EQ(Setting_SoundVibrate::sliderPercentOf(INFINITY), 100);
}

TEST_F(PreferencesTest, DraggingIsHeardAtOnceAndStoredOnRelease) {
  launchTo(ScreenName::kSettingSoundVibrate);
  dragThumbTo(40);
  EXPECT_NEAR(slider().value(), 40, 1);
  // Taken from where the slider really stands, which may be up to 1 away from 40, so the volumes
  // can be compared closely.
  const float live = slider().value() / 100.0f;
  EXPECT_NEAR(audio().musicVolume(), live, 1e-6);
  EXPECT_NEAR(audio().effectsVolume(), live, 1e-6);
  // The finger is still down: the change can be heard, but nothing is stored yet.
  EXPECT_FALSE(store().has(StoreKey::kVolume));

  // Lifted where the thumb stands, so the release does not move it again. The fallback of -1 below
  // is no possible volume and shows up a missing key.
  touch(engine::InputEvent::Kind::TouchEnded, trackPoint(slider().value()));
  EXPECT_FLOAT_EQ(store().getFloat(StoreKey::kVolume, -1), live);
  EXPECT_NEAR(audio().musicVolume(), live, 1e-6);
}

TEST_F(PreferencesTest, CancelledDragKeepsTheLiveVolumeButNotTheStoredOne) {
  store().setFloat(StoreKey::kVolume, 0.8f);
  launchTo(ScreenName::kSettingSoundVibrate);
  ASSERT_EQ(slider().value(), 80);
  dragThumbTo(20);
  touch(engine::InputEvent::Kind::TouchCancelled, trackPoint(20));
  EXPECT_NEAR(audio().musicVolume(), slider().value() / 100.0f, 1e-6);
  // Shows that the drag towards 20 took effect; a slider that had stayed at 80 would satisfy the
  // line above.
  EXPECT_LT(audio().musicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(store().getFloat(StoreKey::kVolume, -1), 0.8f);

  // The stored volume is back on the next return to the foreground.
  sendToBackground();
  // Returning to the foreground applies the stored 0.8 again and so undoes the cancelled drag.
  bringToForeground();
  EXPECT_NEAR(audio().musicVolume(), 0.8f, 1e-6);
}

TEST_F(PreferencesTest, ReleasedVolumeSurvivesARestart) {
  launchTo(ScreenName::kSettingSoundVibrate);
  dragThumbTo(63);
  // Kept as a plain number, because the slider it came from does not outlast the relaunch.
  const float chosen = slider().value();
  touch(engine::InputEvent::Kind::TouchEnded, trackPoint(chosen));

  relaunch();
  EXPECT_NEAR(audio().musicVolume(), chosen / 100.0f, 1e-6);
  EXPECT_NEAR(audio().effectsVolume(), chosen / 100.0f, 1e-6);
  openScreen(ScreenName::kSettingSoundVibrate);
  // The expected value goes through the same conversion as the screen, since a stored volume may
  // reopen one percent lower.
  EXPECT_EQ(slider().value(),
            static_cast<float>(Setting_SoundVibrate::sliderPercentOf(chosen / 100.0f)));
  EXPECT_NEAR(slider().value(), chosen, 1);
}

}  // namespace
