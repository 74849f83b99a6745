#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The first screen of every entry: the start picture for 2.0 s, then the connection screen.
class SplashScene : public engine::Layer {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr const char* kPicture = "TVK_default_png_iPhone5.png";

  SplashScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "SplashScene"; }

  /// Replaces the screen with a new connection screen.
  void switchScene(float dt);
};
