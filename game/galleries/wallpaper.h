#pragma once

#include "engine/layer_color.h"
#include "engine/scene.h"
#include "galleries/wallpaper_item_delegate.h"

#include <memory>
#include <string>

namespace engine {
class ScrollView;
}

/// The wallpaper gallery: the 20 wallpapers as tiles in a grid of three columns that scrolls up
/// and down, locked or unlocked. A tap on an unlocked tile offers to save the wallpaper to the
/// device. Built anew at every visit from the stored states; leaving by the close button marks
/// every new wallpaper as seen and returns to the title screen.
class Wallpaper : public engine::LayerColor, public WallpaperItemDelegate {
 public:
  static constexpr const char* kGridName = "wallpaper_grid";
  static constexpr const char* kSaveDialogTag = "dialog_26";
  static constexpr const char* kSavedDialogTag = "dialog_47";
  /// The picture in the save question, over its buttons.
  static constexpr const char* kSaveDialogPictureName = "dialog_26_picture";
  /// Design points of the whole grid.
  static constexpr float kGridHeight = 1588;

  static std::unique_ptr<engine::Scene> createScene();
  Wallpaper();
  std::string className() const override { return "Wallpaper"; }

  /// Builds the grid of tiles from the stored states.
  void setDisplay();
  void onSelectItem(WallpaperItem* item) override;
  /// Asks whether to save the wallpaper of `item`.
  void showDialog26(WallpaperItem* item);
  /// Tells that the wallpaper went to the device.
  void showDialog47();
  void menuCloseCallback();

  engine::ScrollView& grid() const { return *grid_; }
  /// The tile of wallpaper `index` (0-19), or null.
  WallpaperItem* tile(int index) const;

 private:
  void saveWallpaper(int index);

  engine::ScrollView* grid_ = nullptr;  ///< owned as a child
};
