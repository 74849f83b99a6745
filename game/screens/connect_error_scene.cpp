#include "screens/connect_error_scene.h"

#include "app/screen_change.h"
#include "app/screen_scene.h"
#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/connect_scene.h"

namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr engine::Vec2 kFrameCentre{320, 568};
constexpr float kFrameStretch = 6;
constexpr float kBodyLineHeight = 40;
constexpr float kBodyOffsetY = 40;
constexpr float kTitleAboveFrameTop = 48;
constexpr float kButtonAboveFrameBottom = 20;

}  // namespace

ConnectErrorScene::ConnectErrorScene() {
  auto& middle = add(engine::Sprite::create("alert_back_frame.png"));
  middle.setPosition(kFrameCentre);
  middle.setScaleY(kFrameStretch);
  const float halfHeight = middle.boundingBox().size.height / 2;

  auto& top = add(engine::Sprite::create("alert_back_top.png"));
  top.setAnchorPoint({0.5f, 0});
  top.setPosition(kFrameCentre.x, kFrameCentre.y + halfHeight);

  auto& bottom = add(engine::Sprite::create("alert_back_under.png"));
  bottom.setAnchorPoint({0.5f, 1});
  bottom.setPosition(kFrameCentre.x, kFrameCentre.y - halfHeight);

  auto& title = add(engine::Label::createWithTTF(kTitle, kFont, 36));
  title.setPosition(top.position().x, top.position().y + kTitleAboveFrameTop);

  auto& body = add(engine::Label::createWithTTF(kBody, kFont, 30, {}, engine::TextAlign::Center));
  body.setLineHeight(kBodyLineHeight);
  body.setPosition(kFrameCentre.x, kFrameCentre.y + kBodyOffsetY);

  auto& button = add(engine::ImageButton::create(
      "alert_button_01_01_off.png", "alert_button_01_01_on.png", [this] { menuRetry(); }));
  button.setName(kButtonName);
  button.setPosition(bottom.position().x, bottom.position().y + kButtonAboveFrameBottom);
}

std::unique_ptr<engine::Scene> ConnectErrorScene::createScene() {
  return makeScreenScene<ConnectErrorScene>();
}

void ConnectErrorScene::menuRetry() {
  engine::audio().playEffect("click.wav");
  ScreenChange::toScene(ConnectScene::createScene());
}
