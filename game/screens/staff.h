#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

#include <memory>
#include <string>

/// The credits. The first visit also gives wallpaper 5: the visit and the wallpaper are stored
/// as soon as the gift's notice opens, so the notice never comes back and the wallpaper is kept
/// even if the game ends before its button is pressed.
class Staff : public engine::Layer {
 public:
  static constexpr const char* kCloseName = "staff_close";
  static constexpr const char* kGiftTag = "openDialogUnlockWallpaperReward";
  /// Index (0-based) of the wallpaper the first visit gives.
  static constexpr int kGiftWallpaper = 4;

  Staff();
  static std::unique_ptr<engine::Scene> createScene();
  std::string className() const override { return "Staff"; }

  void menuCloseCallback();
  /// Unlocks the gift's wallpaper and opens its notice.
  void openDialogUnlockWallpaperReward();
};
