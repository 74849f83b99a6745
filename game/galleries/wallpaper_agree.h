#pragma once

#include "engine/layer_color.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The warning shown before the wallpaper gallery until the player accepts it: accepting is
/// stored and opens the gallery; declining returns to the title screen and the warning comes
/// again at the next visit.
class WallpaperAgree : public engine::LayerColor {
 public:
  static constexpr const char* kAgreeButtonName = "wallpaper_agree";
  static constexpr const char* kDisagreeButtonName = "wallpaper_disagree";

  static std::unique_ptr<engine::Scene> createScene();
  WallpaperAgree();
  std::string className() const override { return "WallpaperAgree"; }

  void menuAgree();
  void meuuDisagree();
};
