#pragma once

#include "engine/image_button.h"

#include <memory>
#include <string>

class WallpaperItemDelegate;

/// One tile of the wallpaper gallery: the wallpaper's small picture once it is unlocked, the
/// locked tile before, and a blinking "new" mark while it was not yet seen in the gallery.
/// Every tap goes to the delegate, locked or not.
class WallpaperItem : public engine::ImageButton {
 public:
  /// Element values of "UD_WALLPAPERS_STATUS".
  static constexpr int kLocked = 0;
  static constexpr int kNew = 1;
  static constexpr int kSeen = 2;

  /// `index` 0-19 (wallpaper number index + 1); `state` its element's value.
  static std::unique_ptr<WallpaperItem> create(const int& index, const int& state);
  WallpaperItem(int index, int state);
  std::string className() const override { return "WallpaperItem"; }

  WallpaperItemDelegate* getDelegate() const { return delegate_; }
  void setDelegate(WallpaperItemDelegate* delegate) { delegate_ = delegate; }

  int index() const { return index_; }
  int state() const { return state_; }
  bool isUnlocked() const { return state_ > kLocked; }
  /// The blinking mark; null unless the wallpaper is new.
  engine::Sprite* newBadge() const { return newBadge_; }

  /// "select_wp%02d.png": the wallpaper's number when unlocked, 0 (the locked tile) when not.
  static std::string tilePicture(int index, int state);
  /// "wp_%02d.png": the full picture of wallpaper `index`, the one saved to the device.
  static std::string fullPicture(int index);

 private:
  void select();

  int index_;
  int state_;
  engine::Sprite* newBadge_ = nullptr;  ///< owned as a child
  WallpaperItemDelegate* delegate_ = nullptr;
};
