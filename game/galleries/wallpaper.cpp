#include "galleries/wallpaper.h"

#include "app/screen_change.h"
#include "app/screen_names.h"
#include "app/screen_scene.h"
#include "dialogs/alert_dialog.h"
#include "engine/audio.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "galleries/wallpaper_header.h"
#include "galleries/wallpaper_item.h"
#include "galleries/wallpaper_texts.h"
#include "native/connect_native.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <string>
#include <vector>

namespace {

constexpr int kColumns = 3;
constexpr float kFirstColumnX = 110;
constexpr float kColumnStep = 210;
/// Centre of the top row: 614 below the top of the view while the grid's top is in view.
constexpr float kTopRowY = Wallpaper::kGridHeight - Wallpaper::kViewHeight + 614;
constexpr float kRowStep = 224;
constexpr int kDialogZOrder = 5;
constexpr engine::Vec2 kPictureOverButtons{0, 200};

constexpr engine::Color4B kWhite{255, 255, 255, 255};

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

engine::Vec2 tilePosition(int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  return {kFirstColumnX + kColumnStep * static_cast<float>(column),
          kTopRowY - kRowStep * static_cast<float>(row)};
}

std::string tileName(int index) { return "wallpaper_item_" + std::to_string(index); }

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
  wallpaper_header::addTo(*this, [this] { menuCloseCallback(); });
  engine::audio().playMusic("loop.wav", true);
  setDisplay();
}

void Wallpaper::setDisplay() {
  auto grid = engine::ScrollView::create({kViewWidth, kViewHeight});
  grid->setName(kGridName);
  grid->setPosition(0, 200);
  grid->setBounceEnabled(true);
  grid->setScrollBarEnabled(false);
  grid->setInnerContainerSize({kViewWidth, kGridHeight});
  grid_ = &add(std::move(grid));

  const std::vector<int32_t> states =
      Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  for (int index = 0; index < static_cast<int>(states.size()); ++index) {
    auto tile = WallpaperItem::create(index, states[std::size_t(index)]);
    tile->setTag(index);
    tile->setName(tileName(index));
    tile->setPosition(tilePosition(index));
    tile->setDelegate(this);
    grid_->innerContainer().addChild(std::move(tile));
  }
}

WallpaperItem* Wallpaper::tile(int index) const {
  return dynamic_cast<WallpaperItem*>(grid_->innerContainer().getChildByTag(index));
}

void Wallpaper::onSelectItem(WallpaperItem* item) {
  playEffect("click.wav");
  if (item != nullptr && item->isUnlocked()) showDialog26(item);
}

void Wallpaper::showDialog26(WallpaperItem* item) {
  const int index = item->index();
  AlertDialogSetup setup = galleryDialog(kSaveDialogTag, 10, wallpaper_texts::kSaveTitle,
                                         wallpaper_texts::kSaveBody, 155);
  setup.buttonFamily = 7;
  setup.buttons = {DialogButton{1, ButtonRole::Confirm, [this, index] { saveWallpaper(index); }},
                   DialogButton{2, ButtonRole::Cancel, {}}};
  AlertDialog* dialog = AlertDialog::open(*this, std::move(setup));
  if (dialog == nullptr) return;
  auto& picture =
      dialog->add(engine::Sprite::create(WallpaperItem::tilePicture(index, item->state())));
  picture.setName(kSaveDialogPictureName);
  picture.setPosition(dialog->frameBottom().position() + kPictureOverButtons);
}

void Wallpaper::saveWallpaper(int index) {
  const std::string path =
      engine::FileUtils::instance().fullPathForFilename(WallpaperItem::fullPicture(index));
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
  Utils::updateNewWallpaper();
  ScreenChange::to(ScreenName::kTitleScene);
}
