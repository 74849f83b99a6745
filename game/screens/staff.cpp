/*
 * Builds the credits screen and hands out a wallpaper on the first visit. The constructor places
 * the close button and the pictures, then reads the stored visit flag; while that is still 0, it
 * unlocks the wallpaper, opens the notice and sets the flag to 1. The close button leads to the
 * title screen.
 */
#include "screens/staff.h"

#include "dialogs/alert_dialog.h"
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "screens/screen_texts.h"
#include "state/store_keys.h"
#include "state/utils.h"

namespace {

constexpr int kMenuZOrder = 1;
// Far above the menu's 1, so that the notice lies over the close button.
constexpr int kGiftZOrder = 95;
constexpr uint8_t kGiftDimAlpha = 50;

}  // namespace

Staff::Staff() {
  auto close = engine::MenuItemImage::create("close_off.png", "close_on.png",
                                             [this] { menuCloseCallback(); });
  close->setName(kCloseName);
  close->setPosition(586, 1014);
  add(engine::Menu::create(std::move(close)), kMenuZOrder).setPosition(0, 0);
  add(engine::Sprite::create("staff_list_back.png")).setPosition(444, 522);
  add(engine::Sprite::create("staff_list.png")).setPosition(284, 592);

  engine::KvStore& store = engine::KvStore::shared();
  // A missing key counts as 0, which is what makes the first visit a first one.
  if (store.getInt(StoreKey::kStafflistOpened, 0) == 0) {
    openDialogUnlockWallpaperReward();
    store.setInt(StoreKey::kStafflistOpened, 1);
  }
}

std::unique_ptr<engine::Scene> Staff::createScene() { return makeScreenScene<Staff>(); }

void Staff::menuCloseCallback() {
  engine::audio().playEffect("click2.wav");
  ScreenChange::to(ScreenName::kTitleScene);
}

void Staff::openDialogUnlockWallpaperReward() {
  // Given as the notice opens, in the frame that stores the visit: leaving before its button
  // keeps the wallpaper, as every other unlock is kept once its notice is up.
  Utils::unlockWallpaper(kGiftWallpaper);
  // The empty action at the end leaves the button nothing more to do: the wallpaper is already
  // unlocked.
  AlertDialogSetup gift = okNotice(kGiftTag, kGiftZOrder, kGiftDimAlpha, ScreenText::kGiftTitle,
                                   ScreenText::kStaffGiftBody, {});
  gift.openSound = "wpaper.mp3";
  AlertDialog::open(*this, std::move(gift));
}
