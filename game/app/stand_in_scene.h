#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>

/// The first screen until the start-up screens exist: the game's name and a line saying that
/// it is getting ready, in the game's font.
class StandInScene : public engine::Layer {
 public:
  static constexpr const char* kTitleText = "フライヤー";
  static constexpr const char* kStatusText = "準備中です";

  StandInScene();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "StandInScene"; }
};
