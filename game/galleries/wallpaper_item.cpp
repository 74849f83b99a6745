/*
 * Builds a tile from an index and a state that stay fixed for its lifetime, and passes its taps to
 * the delegate. Whether a locked tile reacts is left to the delegate.
 */
#include "galleries/wallpaper_item.h"

#include "galleries/new_badge.h"
#include "galleries/wallpaper_item_delegate.h"

#include <cstdio>

namespace {

constexpr engine::Vec2 kBadgeCorner{0, 224};

std::string numbered(const char* format, int number) {
  char name[32];
  std::snprintf(name, sizeof name, format, number);
  return name;
}

}  // namespace

std::unique_ptr<WallpaperItem> WallpaperItem::create(const int& index, const int& state) {
  return std::make_unique<WallpaperItem>(index, state);
}

// Index 6 gives "select_wp07.png" in any state above kLocked and "select_wp00.png" when locked.
std::string WallpaperItem::tilePicture(int index, int state) {
  return numbered("select_wp%02d.png", state > kLocked ? index + 1 : 0);
}

std::string WallpaperItem::fullPicture(int index) { return numbered("wp_%02d.png", index + 1); }

WallpaperItem::WallpaperItem(int index, int state)
    : engine::ImageButton(tilePicture(index, state), tilePicture(index, state),
                          tilePicture(index, state), nullptr),
      index_(index),
      state_(state) {
  setCallback([this] { select(); });
  // Only kNew gets the mark; for locked and seen wallpapers newBadge_ stays null.
  if (state_ == kNew) {
    newBadge_ = &add(new_badge::create());
    newBadge_->setAnchorPoint({0, 1});
    newBadge_->setPosition(kBadgeCorner);
  }
}

void WallpaperItem::select() {
  if (delegate_ != nullptr) delegate_->onSelectItem(this);
}
