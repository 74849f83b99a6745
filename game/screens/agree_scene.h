#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The terms of use, shown until the player has accepted them once: the maker's terms page
/// and a button that records the acceptance and goes on.
class AgreeScene : public engine::Layer {
 public:
  static constexpr const char* kAgreeButtonName = "agree_button";

  AgreeScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "AgreeScene"; }

  /// The button: "UD_AGREE_USER" becomes true, then on to the notification consent.
  void menuAgree();
};
