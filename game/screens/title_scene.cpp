#include "screens/title_scene.h"

#include "app/game_manager.h"
#include "app/interstitial_ads.h"
#include "app/screen_change.h"
#include "app/screen_names.h"
#include "app/screen_scene.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/layer_color.h"

namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr const char* kGameName = "フライヤー";

}  // namespace

TitleScene::TitleScene() {
  GameManager::getInstance()->setCurrentSceneIsTitleScene(true);
  InterstitialAds::checkOnTitleScreenCreated();

  addChild(engine::LayerColor::create({250, 236, 200, 255}), -1);
  auto& name = add(engine::Label::createWithTTF(kGameName, kFont, 72));
  name.setColor({120, 60, 20});
  name.setPosition(320, 760);
  auto& start =
      add(engine::ImageButton::create("start_off.png", "start_on.png", [this] { menuStart(); }));
  start.setName(kStartButtonName);
  start.setPosition(320, 420);
}

std::unique_ptr<engine::Scene> TitleScene::createScene() {
  return std::make_unique<ScreenScene>(std::make_unique<TitleScene>(), kTag);
}

void TitleScene::menuStart() {
  engine::audio().playEffect("click.wav");
  if (ScreenChange::to(ScreenName::kMain)) {
    GameManager::getInstance()->setCurrentSceneIsTitleScene(false);
  }
}
