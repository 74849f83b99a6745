#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

namespace engine {
class MenuItemImage;
}

/// Two switches: device notifications of ready characters ("UD_NOTIFY_ON") and the sound
/// setting ("UD_SOUND_ON"). Every change is stored at once.
class Setting_Notify : public engine::Layer {
 public:
  static constexpr const char* kCloseName = "notify_close";
  static constexpr const char* kNotifySwitchName = "notify_switch";
  static constexpr const char* kSoundSwitchName = "sound_switch";

  Setting_Notify();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "Setting_Notify"; }

  /// Back to the settings menu.
  void menuCloseCallback();
  /// Notifications on (the latest ready moment is scheduled) or off (all are cancelled).
  void menu1Callback();
  /// The sound setting on or off; nothing else changes.
  void menu2Callback();

 private:
  engine::MenuItemImage* notifySwitch_ = nullptr;  ///< owned by the menu
  engine::MenuItemImage* soundSwitch_ = nullptr;   ///< owned by the menu
};
