/*
 * Builds a plain screen from a coloured layer and two centred-column text labels, and wraps it as
 * the child of a new scene.
 */
#include "app/stand_in_scene.h"

#include "engine/label.h"
#include "engine/layer_color.h"

namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";

}  // namespace

StandInScene::StandInScene() {
  // The order of -1 keeps the layer behind the labels, which are added without an order of their
  // own.
  addChild(engine::LayerColor::create({250, 236, 200, 255}), -1);
  auto& title = add(engine::Label::createWithTTF(kTitleText, kFont, 72));
  title.setName("stand_in_title");
  title.setColor({120, 60, 20});
  title.setPosition(320, 640);
  auto& status = add(engine::Label::createWithTTF(kStatusText, kFont, 32));
  status.setName("stand_in_status");
  status.setColor({120, 60, 20});
  status.setPosition(320, 520);
}

std::unique_ptr<engine::Scene> StandInScene::createScene() {
  auto scene = engine::Scene::create();
  scene->addChild(std::make_unique<StandInScene>());
  return scene;
}
