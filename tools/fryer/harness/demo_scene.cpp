/*
 * Builds its whole layout in the constructor and afterwards only rewrites the text of two labels,
 * to which it keeps plain pointers. Button presses arrive through callbacks that capture the
 * scene, and the host's results through the delegate methods. The network answer, the share result
 * and the video result use one line, so each replaces what stood there before.
 */
#include "demo_scene.h"

#include "engine/audio.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/layer_color.h"

namespace harness {
namespace {

constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
constexpr engine::Color3B kInk{90, 40, 10};

// The returned reference is to the label inside the tree, so it is good only as long as the label
// stays there.
engine::Label& addLabel(engine::Node& parent, const std::string& text, float size, float y) {
  auto& label = parent.add(engine::Label::createWithTTF(text, kFont, size));
  label.setColor(kInk);
  label.setPosition(320, y);
  return label;
}

}  // namespace

DemoScene::DemoScene() {
  // The negative z draws the backdrop before the labels and buttons, which would otherwise be
  // covered by it.
  addChild(engine::LayerColor::create({255, 240, 210, 255}), -1);
  addLabel(*this, kTitle, 56, 960).setName("demo_title");
  count_ = &addLabel(*this, countText(0), 36, 820);
  count_->setName(kCountName);

  auto& press =
      add(engine::ImageButton::create("start_off.png", "start_on.png", [this] { menuPress(); }));
  press.setName(kButtonName);
  press.setPosition(320, 600);

  auto& network = add(
      engine::ImageButton::create("start1_off.png", "start1_on.png", [this] { menuNetwork(); }));
  network.setName(kNetworkButtonName);
  network.setPosition(320, 380);

  hostLine_ = &addLabel(*this, "ホストの結果: なし", 30, 240);
  hostLine_->setName(kHostLineName);
}

std::unique_ptr<engine::Scene> DemoScene::createScene() {
  auto scene = engine::Scene::create();
  scene->addChild(std::make_unique<DemoScene>());
  return scene;
}

std::string DemoScene::countText(int presses) { return "押した回数: " + std::to_string(presses); }

void DemoScene::menuPress() {
  engine::audio().playEffect("click.wav");
  // Counts first and writes afterwards, so the first press turns 0 into 1.
  count_->setString(countText(++presses_));
}

void DemoScene::menuNetwork() {
  engine::audio().playEffect("click.wav");
  hostLine_->setString(ConnectNative::checkNetworkAvailable() ? "オンライン" : "オフライン");
}

void DemoScene::shareResult(int result) {
  hostLine_->setString("共有の結果: " + std::to_string(result));
}

void DemoScene::videoResult(int code, int amount) {
  // Code 1 with amount 50 ends the line in "1 50".
  hostLine_->setString("動画の結果: " + std::to_string(code) + " " + std::to_string(amount));
}

}  // namespace harness
