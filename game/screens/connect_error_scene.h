#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// Shown whenever the game finds itself offline or cut off from its servers: a notice in the
/// dialog frame, drawn straight onto the screen, whose button goes back to the connection
/// screen to check again. There is no other way on.
class ConnectErrorScene : public engine::Layer {
 public:
  static constexpr const char* kButtonName = "connect_error_button";

  ConnectErrorScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "ConnectErrorScene"; }

  /// The button: back to the connection screen.
  void menuRetry();
};
