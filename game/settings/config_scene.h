#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The one-time question after the terms of use: may the game notify the player when a
/// character is ready? The answer is stored in "UD_NOTIFY_ON" and the title screen follows;
/// nothing is scheduled or cancelled here.
class ConfigScene : public engine::Layer {
 public:
  static constexpr const char* kYesName = "config_yes";
  static constexpr const char* kNoName = "config_no";

  ConfigScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "ConfigScene"; }

  /// Notifications allowed.
  void menuYes();
  /// Notifications refused.
  void menuNo();

 private:
  void answer(bool notify);
};
