#pragma once

class WallpaperItem;

/// Hears a tap on a tile of the wallpaper gallery; the gallery implements it.
class WallpaperItemDelegate {
 public:
  virtual ~WallpaperItemDelegate() = default;
  virtual void onSelectItem(WallpaperItem* item) = 0;
};
