/*
 * Puts up a warning picture with two buttons and turns the player's answer into the next screen.
 * Agreeing stores a flag in the key-value store and then opens the gallery; disagreeing stores
 * nothing and goes to the title. The screen itself never reads the flag, so whoever opens it
 * decides whether the warning is due.
 */
#include "galleries/wallpaper_agree.h"

#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_scene.h"
#include "state/store_keys.h"

namespace {

constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr int kAgreed = 1;

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

std::unique_ptr<engine::Scene> WallpaperAgree::createScene() {
  return makeScreenScene<WallpaperAgree>();
}

WallpaperAgree::WallpaperAgree() : engine::LayerColor(kWhite) {
  add(engine::Sprite::create("warning.png")).setPosition(320, 792);
  auto menu = std::make_unique<engine::Menu>();
  // With the menu at the origin, the button positions below are plain screen points, in line with
  // the picture's x of 320.
  menu->setPosition(0, 0);
  auto& agree = menu->add(engine::MenuItemImage::create(
      "warning_close_off.png", "warning_close_on.png", [this] { menuAgree(); }));
  agree.setName(kAgreeButtonName);
  agree.setPosition(320, 476);
  auto& disagree = menu->add(engine::MenuItemImage::create(
      "warning_close02_off.png", "warning_close02_on.png", [this] { meuuDisagree(); }));
  disagree.setName(kDisagreeButtonName);
  disagree.setPosition(320, 336);
  add(std::move(menu), 1);
}

void WallpaperAgree::menuAgree() {
  playEffect("click.wav");
  // The answer is stored before the change of screen, so it is already in place when the gallery
  // opens.
  engine::KvStore::shared().setInt(StoreKey::kAgreeWall, kAgreed);
  ScreenChange::to(ScreenName::kWallpaper);
}

void WallpaperAgree::meuuDisagree() {
  playEffect("click2.wav");
  ScreenChange::to(ScreenName::kTitleScene);
}
