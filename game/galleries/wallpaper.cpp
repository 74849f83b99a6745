/*
 * Shows the stored wallpapers as tiles and lets the player save an unlocked one. The constructor
 * lays the backdrop, header and banner, starts the music and fills the grid; each tile gets the
 * screen as its delegate, so a tap arrives in onSelectItem. From there an unlocked tile leads
 * through the save question and saveWallpaper to the saved notice. The grid pointer is set by
 * setDisplay, so lookups through it need that call first.
 */
#include "galleries/wallpaper.h"

#include "dialogs/alert_dialog.h"
#include "engine/audio.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "galleries/gallery_grid.h"
#include "galleries/gallery_header.h"
#include "galleries/gallery_header_looks.h"
#include "galleries/wallpaper_item.h"
#include "galleries/wallpaper_texts.h"
#include "native/connect_native.h"
#include "screen_kit/screen_backdrop.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <string>
#include <vector>

namespace {

constexpr int kDialogZOrder = 5;
constexpr engine::Vec2 kPictureOverButtons{0, 200};

constexpr engine::Color4B kWhite{255, 255, 255, 255};

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

// Settings common to both dialogs. The callers add the buttons and choose the stretch and body
// offset: 10 and 155 for the save question, which also carries a picture, 5 and 40 for the plain
// notice.
AlertDialogSetup galleryDialog(const char* tag, float stretch, const char* title, const char* body,
                               float bodyOffsetY) {
  AlertDialogSetup setup;
  setup.tag = tag;
  setup.zOrder = kDialogZOrder;
  setup.dimAlpha = 100;
  setup.stretch = stretch;
  setup.title = title;
  setup.body = body;
  setup.bodyLineHeight = 40;
  setup.bodyOffsetY = bodyOffsetY;
  return setup;
}

}  // namespace

std::unique_ptr<engine::Scene> Wallpaper::createScene() { return makeScreenScene<Wallpaper>(); }

Wallpaper::Wallpaper() : engine::LayerColor(kWhite) {
  ScreenBackdrop::addTo(*this);
  gallery_header::addTo(*this, gallery_header_looks::kWallpaper, [this] { menuCloseCallback(); });
  gallery_header::addBanner(*this);
  engine::audio().playMusic("loop.wav", true);
  setDisplay();
}

void Wallpaper::setDisplay() {
  grid_ = &gallery_grid::addTo(*this, kGridName, kGridHeight);

  const std::vector<int32_t> states =
      Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  for (int index = 0; index < static_cast<int>(states.size()); ++index) {
    auto tile = WallpaperItem::create(index, states[std::size_t(index)]);
    // Must come before the move below, which leaves `tile` empty.
    tile->setDelegate(this);
    gallery_grid::place(*grid_, std::move(tile), index, "wallpaper_item_");
  }
}

// Looks the tile up by its tag, the wallpaper index; the cast turns a missing child, or one of
// another type, into null.
WallpaperItem* Wallpaper::tile(int index) const {
  return dynamic_cast<WallpaperItem*>(grid_->innerContainer().getChildByTag(index));
}

void Wallpaper::onSelectItem(WallpaperItem* item) {
  // The click sounds for a locked tile too; only the question needs an unlocked one.
  playEffect("click.wav");
  if (item != nullptr && item->isUnlocked()) showDialog26(item);
}

void Wallpaper::showDialog26(WallpaperItem* item) {
  // The confirm callback keeps this index rather than the tile pointer, so saving does not depend
  // on the tile's lifetime.
  const int index = item->index();
  AlertDialogSetup setup = galleryDialog(kSaveDialogTag, 10, wallpaper_texts::kSaveTitle,
                                         wallpaper_texts::kSaveBody, 155);
  setup.buttonFamily = 7;
  setup.buttons = {DialogButton{1, ButtonRole::Confirm, [this, index] { saveWallpaper(index); }},
                   DialogButton{2, ButtonRole::Cancel, {}}};
  AlertDialog* dialog = AlertDialog::open(*this, std::move(setup));
  // Without a dialog there is nothing to hang the picture on.
  if (dialog == nullptr) return;
  auto& picture =
      dialog->add(engine::Sprite::create(WallpaperItem::tilePicture(index, item->state())));
  picture.setName(kSaveDialogPictureName);
  picture.setPosition(dialog->frameBottom().position() + kPictureOverButtons);
}

void Wallpaper::saveWallpaper(int index) {
  const std::string path =
      engine::FileUtils::instance().fullPathForFilename(WallpaperItem::fullPicture(index));
  // An empty path means the picture was not found; returning here keeps the saved notice from
  // appearing.
  if (path.empty()) {
    engine::log("Wallpaper", "====no picture " + WallpaperItem::fullPicture(index) + " to save");
    return;
  }
  // The host saves on its own; nothing comes back, so the notice follows at once.
  ConnectNative::saveImageToDevice(path.c_str());
  showDialog47();
}

void Wallpaper::showDialog47() {
  AlertDialogSetup setup = galleryDialog(kSavedDialogTag, 5, wallpaper_texts::kSavedTitle,
                                         wallpaper_texts::kSavedBody, 40);
  setup.buttons = {DialogButton{1, ButtonRole::Confirm, {}}};
  AlertDialog::open(*this, std::move(setup));
}

void Wallpaper::menuCloseCallback() {
  playEffect("click2.wav");
  // Stored before the change of screen, so the next setDisplay reads the updated states.
  Utils::updateNewWallpaper();
  ScreenChange::to(ScreenName::kTitleScene);
}
