#pragma once

#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/slider.h"

#include <memory>
#include <string>

namespace engine {
class MenuItemImage;
}

/// The volume slider ("UD_VOLUME", heard at once while dragging, stored when the thumb is
/// let go) and the vibration switch ("UD_VIBRATE").
class Setting_SoundVibrate : public engine::Layer {
 public:
  static constexpr const char* kCloseName = "sound_vibrate_close";
  static constexpr const char* kSliderName = "volume_slider";
  static constexpr const char* kVibrateSwitchName = "vibrate_switch";
  /// Seconds of the sample vibration when vibration is turned on.
  static constexpr float kSampleVibration = 1.0f;

  Setting_SoundVibrate();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "Setting_SoundVibrate"; }

  /// The slider's starting percent for a stored volume: multiplied in single precision and
  /// truncated, so 0.53 opens at 52; values outside 0-1 are held to its ends.
  static int sliderPercentOf(float volume);

  /// Back to the settings menu.
  void menuCloseCallback();
  /// Vibration on (with a sample) or off.
  void menu1Callback();
  /// The slider's events.
  void sliderEvent(engine::Slider& slider, engine::SliderEvent event);

  engine::Slider& slider() const { return *slider_; }

 private:
  void addSlider();

  engine::MenuItemImage* vibrateSwitch_ = nullptr;  ///< owned by the menu
  engine::Slider* slider_ = nullptr;                ///< owned as a child
};
