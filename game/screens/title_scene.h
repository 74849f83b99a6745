#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The hub every entry leads to, in its plain first form: the game's name and a start button
/// to the fryer screen. It keeps the title-is-current flag and the interstitial check of the
/// fryer's returns, which the full title screen keeps as well.
class TitleScene : public engine::Layer {
 public:
  /// The screen's tag in its scene.
  static constexpr int kTag = 101;
  static constexpr const char* kStartButtonName = "start_button";

  TitleScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "TitleScene"; }

  /// The start button: to the fryer screen.
  void menuStart();
};
