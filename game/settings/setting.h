#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The settings menu, reached from the title screen: notification settings, sound and
/// vibration settings, help, and the two resets, each behind its question.
class Setting : public engine::Layer {
 public:
  // Node names of the buttons.
  static constexpr const char* kCloseName = "setting_close";
  static constexpr const char* kNotifyName = "setting_notify";
  static constexpr const char* kSoundVibrateName = "setting_sound_vibrate";
  static constexpr const char* kHelpName = "setting_help";
  static constexpr const char* kGameResetName = "setting_game_reset";
  static constexpr const char* kFryerResetName = "setting_fryer_reset";
  static constexpr const char* kTransferName = "setting_transfer";

  Setting();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "Setting"; }

  /// Back to the title screen.
  void menuCloseCallback();
  /// To the notification settings.
  void menu1Callback();
  /// To the sound and vibration settings.
  void menu2Callback();
  /// To the help pages, which come back here.
  void menu3Callback();
  /// The game reset question.
  void menu4Callback();
  /// The fryer reset question.
  void menu5Callback();
  /// The transfer panel: a code for another device, or a game taken from one.
  void menu6Callback();

  void showDialog5();
  /// The full reset, then the entry flow again from the splash screen. Every stored change
  /// happens within this one call, so the frame's single commit holds all of it or none.
  void clearAllSetting();
  void showDialog7();
  /// Empties the fryer and cancels the pending notifications; this screen stays.
  static void clearAllFryState();

 private:
  void addButtons();
};
