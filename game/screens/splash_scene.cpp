#include "screens/splash_scene.h"

#include "engine/sprite.h"
#include "native/connect_native.h"
#include "screen_kit/screen_change.h"
#include "screen_kit/screen_scene.h"
#include "screens/connect_scene.h"

SplashScene::SplashScene() {
  auto& picture = add(engine::Sprite::create(kPicture));
  picture.setPosition(320, 568);
  // Whatever screen came before (a full reset starts here too), no ad stays up.
  ConnectNative::setAd(-1);
  ConnectNative::setAd(-2);
  scheduleOnce([this](float dt) { switchScene(dt); }, kShowSeconds, "switchScene");
}

std::unique_ptr<engine::Scene> SplashScene::createScene() { return makeScreenScene<SplashScene>(); }

void SplashScene::switchScene(float) {
  ScreenChange::toScene(ConnectScene::createScene(), kFadeSeconds);
}
