#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::ImageButton;
using engine::InputEvent;
using engine::Vec2;

/// A running scene in the director, fed through the fake backend one frame per event.
class Widgets : public ::testing::Test {
 protected:
  Widgets() {
    renderer().pictureSizes = {{"on.png", {100, 40}},
                               {"off.png", {100, 40}},
                               {"grey.png", {100, 40}},
                               {"big.png", {300, 200}}};
    Director::instance().runWithScene(engine::Scene::create());
  }

  engine_test::FakeRenderer& renderer() { return fixture.backend.fakeRenderer; }
  engine::Scene& scene() { return *Director::instance().runningScene(); }

  void touch(InputEvent::Kind kind, Vec2 at) {
    fixture.backend.push(kind, at);
    Director::instance().stepFrame(1.0f / 60);
  }
  void tap(Vec2 at) {
    touch(InputEvent::Kind::TouchBegan, at);
    touch(InputEvent::Kind::TouchEnded, at);
  }

  engine_test::DirectorFixture fixture;
};

TEST_F(Widgets, SpriteTakesItsPictureSizeAndSwapsPictures) {
  auto& sprite = scene().add(engine::Sprite::create("big.png"));
  EXPECT_EQ(sprite.contentSize(), (engine::Size{300, 200}));
  EXPECT_EQ(sprite.anchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(sprite.textureName(), "big.png");
  // No search path knows the file: the bare name goes to the renderer for its placeholder.
  EXPECT_EQ(renderer().loads.back(), "big.png");

  sprite.setTexture("unknown.png");
  EXPECT_EQ(sprite.textureName(), "unknown.png");
  EXPECT_EQ(sprite.contentSize(), (engine::Size{64, 64}));
}

TEST_F(Widgets, DrawingUsesWorldTransformAndCascadedTint) {
  auto& group = scene().add(engine::Node::create());
  group.setColor({10, 20, 30});
  group.setOpacity(128);
  auto& sprite = group.add(engine::Sprite::create("big.png"));
  sprite.setPosition(320, 568);
  sprite.setOpacity(128);
  sprite.setColor({255, 0, 0});
  Director::instance().stepFrame(1.0f / 60);

  const auto& draws = renderer().draws;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].source, "big.png");
  EXPECT_EQ(draws[0].tint, (engine::Color4B{10, 0, 0, 64}));
  Vec2 corner = draws[0].toDesign.apply({0, 0});
  EXPECT_FLOAT_EQ(corner.x, 170);
  EXPECT_FLOAT_EQ(corner.y, 468);
}

// A dimming veil holds dialogs: its black and its alpha must not darken or fade them.
TEST_F(Widgets, AColourLayerFillsWithItsColourAndLeavesItsChildrenUntinted) {
  auto& veil = scene().add(engine::LayerColor::create({10, 20, 30, 128}));
  veil.add(engine::Sprite::create("big.png"));
  Director::instance().stepFrame(1.0f / 60);

  const auto& draws = renderer().draws;
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].kind, engine_test::DrawCall::Kind::Fill);
  EXPECT_EQ(draws[0].size, (engine::Size{640, 1136}));
  EXPECT_EQ(draws[0].tint, (engine::Color4B{10, 20, 30, 128}));
  EXPECT_EQ(draws[1].tint, (engine::Color4B{255, 255, 255, 255}));
}

TEST_F(Widgets, LabelSizesFromTheRendererAndLaysOutOnlyOnChange) {
  auto& label = scene().add(engine::Label::createWithTTF("abc", "font.ttf", 24));
  EXPECT_EQ(label.contentSize(), (engine::Size{30, 24}));
  EXPECT_EQ(renderer().texts.size(), 1u);

  label.setString("abc");
  label.setLineHeight(0);
  EXPECT_EQ(renderer().texts.size(), 1u) << "nothing changed, nothing laid out";

  label.setString("abcdef\nx");
  label.setLineHeight(40);
  EXPECT_EQ(label.contentSize(), (engine::Size{60, 80}));
  EXPECT_EQ(label.string(), "abcdef\nx");
  EXPECT_EQ(renderer().texts.back().lineHeight, 40);
  EXPECT_EQ(renderer().texts.size(), 3u);

  label.setDimensions({200, 0});
  label.setAlignment(engine::TextAlign::Center);
  EXPECT_EQ(label.contentSize().width, 200);
  EXPECT_EQ(renderer().texts.back().align, engine::TextAlign::Center);

  const std::size_t before = renderer().texts.size();
  auto& spaced = scene().add(
      engine::Label::createWithTTF("a\nb", "font.ttf", 24, {}, engine::TextAlign::Left, 40));
  EXPECT_EQ(spaced.contentSize(), (engine::Size{10, 80}));
  EXPECT_EQ(renderer().texts.size(), before + 1) << "a line height given at once: one layout";
}

TEST_F(Widgets, ButtonShowsPressedPictureAndFiresOnReleaseInside) {
  int presses = 0;
  auto& button = scene().add(ImageButton::create("off.png", "on.png", [&] { ++presses; }));
  button.setPosition(320, 300);  // covers x 270..370, y 280..320

  touch(InputEvent::Kind::TouchBegan, {300, 300});
  EXPECT_EQ(button.textureName(), "on.png");
  touch(InputEvent::Kind::TouchMoved, {500, 300});
  EXPECT_EQ(button.textureName(), "off.png") << "finger slid off";
  touch(InputEvent::Kind::TouchMoved, {330, 310});
  EXPECT_EQ(button.textureName(), "on.png") << "and back on";
  touch(InputEvent::Kind::TouchEnded, {330, 310});
  EXPECT_EQ(button.textureName(), "off.png");
  EXPECT_EQ(presses, 1);

  touch(InputEvent::Kind::TouchBegan, {300, 300});
  touch(InputEvent::Kind::TouchEnded, {600, 600});
  tap({100, 100});  // never on it
  EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, DisabledButtonShowsItsPictureAndLetsTouchesThrough) {
  int presses = 0;
  int below = 0;
  engine::TouchListener under;
  under.onTouchBegan = [&](const engine::Touch&) {
    ++below;
    return false;
  };
  Director::instance().touchDispatcher().addWithFixedPriority(under, 1);
  auto& button =
      scene().add(ImageButton::create("off.png", "on.png", "grey.png", [&] { ++presses; }));
  button.setPosition(320, 300);

  tap({320, 300});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(below, 0) << "a pressed button swallows";

  button.setEnabled(false);
  EXPECT_EQ(button.textureName(), "grey.png");
  tap({320, 300});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(below, 1);

  button.setEnabled(true);
  EXPECT_EQ(button.textureName(), "off.png");
}

TEST_F(Widgets, ButtonMayRemoveItsScreenFromItsCallback) {
  auto& screen = scene().add(engine::Layer::create());
  engine::NodeHandle screenHandle = screen.handle();
  auto& button = screen.add(ImageButton::create("off.png", [&] { screen.removeFromParent(); }));
  button.setPosition(50, 50);
  tap({50, 50});
  EXPECT_FALSE(screenHandle);
  EXPECT_EQ(scene().childCount(), 0u);
}

TEST_F(Widgets, AListenerAheadOfAButtonCanTakeOverItsPress) {
  int presses = 0;
  auto& button = scene().add(ImageButton::create("off.png", "on.png", [&] { ++presses; }));
  button.setPosition(320, 300);
  auto& touches = Director::instance().touchDispatcher();
  int watcherMovesAfterCancel = 0;
  bool watcherCancelled = false;
  engine::TouchListener watcher;  // claims after the dragger, like the button
  watcher.onTouchBegan = [](const engine::Touch&) { return true; };
  watcher.onTouchMoved = [&](const engine::Touch&) { watcherMovesAfterCancel += watcherCancelled; };
  watcher.onTouchCancelled = [&](const engine::Touch&) { watcherCancelled = true; };
  engine::ListenerId dragger = 0;
  std::vector<std::string> dragLog;
  engine::TouchListener drag;
  drag.onTouchBegan = [](const engine::Touch&) { return true; };
  drag.onTouchMoved = [&](const engine::Touch& t) {
    dragLog.push_back("moved");
    if (t.location.y - t.startLocation.y > 10) touches.takeOver(t.id, dragger);
  };
  drag.onTouchEnded = [&](const engine::Touch&) { dragLog.push_back("ended"); };
  dragger = touches.addWithFixedPriority(drag, -1);
  touches.addWithFixedPriority(watcher, -1);

  touch(InputEvent::Kind::TouchBegan, {320, 300});
  touch(InputEvent::Kind::TouchMoved, {320, 305});
  EXPECT_EQ(button.textureName(), "on.png");
  touch(InputEvent::Kind::TouchMoved, {320, 315});  // a drag now: the button lets go
  EXPECT_EQ(button.textureName(), "off.png");
  touch(InputEvent::Kind::TouchMoved, {320, 300});
  touch(InputEvent::Kind::TouchEnded, {320, 300});
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(button.textureName(), "off.png");
  EXPECT_EQ(dragLog, (std::vector<std::string>{"moved", "moved", "moved", "ended"}));
  EXPECT_TRUE(watcherCancelled);
  EXPECT_EQ(watcherMovesAfterCancel, 0) << "no move reaches a listener after its cancel";

  tap({320, 300});
  EXPECT_EQ(presses, 1) << "a plain tap still presses";
}

TEST_F(Widgets, TopmostButtonWinsWhereButtonsOverlap) {
  std::vector<std::string> pressed;
  auto& low = scene().add(ImageButton::create("off.png", [&] { pressed.push_back("low"); }), 0);
  auto& high = scene().add(ImageButton::create("off.png", [&] { pressed.push_back("high"); }), 1);
  low.setPosition(100, 100);
  high.setPosition(150, 100);
  high.setRotation(90);  // now 40 wide and 100 high: x 130..170, y 50..150

  tap({140, 100});
  tap({120, 100});
  tap({150, 140});
  EXPECT_EQ(pressed, (std::vector<std::string>{"high", "low", "high"}));
}

TEST_F(Widgets, MenuSwallowsOnlyTouchesOnEnabledItems) {
  std::vector<std::string> log;
  auto first = engine::MenuItemImage::create("off.png", "on.png", [&] { log.push_back("first"); });
  auto second = engine::MenuItemImage::create("off.png", "on.png", "grey.png",
                                              [&] { log.push_back("second"); });
  first->setPosition(100, 100);
  second->setPosition(100, 200);
  engine::MenuItemImage& secondItem = *second;
  auto& menu = scene().add(engine::Menu::create(std::move(first), std::move(second)));
  engine::TouchListener under;
  under.onTouchBegan = [&](const engine::Touch&) {
    log.push_back("under");
    return false;
  };
  Director::instance().touchDispatcher().addWithFixedPriority(under, 1);

  touch(InputEvent::Kind::TouchBegan, {100, 200});
  EXPECT_EQ(secondItem.textureName(), "on.png");
  touch(InputEvent::Kind::TouchEnded, {100, 200});
  tap({400, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"second", "under"}));

  secondItem.setEnabled(false);
  EXPECT_EQ(secondItem.textureName(), "grey.png");
  log.clear();
  tap({100, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"under"}));

  menu.setEnabled(false);
  log.clear();
  tap({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"under"}));
}

TEST_F(Widgets, MenuItemImageShowsReplacedPicturesAtOnceAndWhilePressed) {
  auto item = engine::MenuItemImage::create("off.png", "off.png", "grey.png", {});
  item->setPosition(100, 100);
  engine::MenuItemImage& switchItem = *item;
  scene().add(engine::Menu::create(std::move(item)));

  switchItem.setImages("on.png", "on_pressed.png");
  EXPECT_EQ(switchItem.textureName(), "on.png");
  touch(InputEvent::Kind::TouchBegan, {100, 100});
  EXPECT_EQ(switchItem.textureName(), "on_pressed.png");
  switchItem.setImages("off.png", "off.png");
  EXPECT_EQ(switchItem.textureName(), "off.png");
  touch(InputEvent::Kind::TouchEnded, {100, 100});
  switchItem.setEnabled(false);
  EXPECT_EQ(switchItem.textureName(), "grey.png");
}

TEST_F(Widgets, MenuActivatesTheItemUnderTheLiftingFinger) {
  std::vector<std::string> log;
  auto a = engine::MenuItemImage::create("off.png", "on.png", [&] { log.push_back("a"); });
  auto b = engine::MenuItemLabel::create(engine::Label::createWithTTF("bbbbbbbbbb", "f.ttf", 40),
                                         [&] { log.push_back("b"); });
  a->setPosition(100, 100);
  b->setPosition(300, 100);
  engine::MenuItemImage& itemA = *a;
  scene().add(engine::Menu::create(std::move(a), std::move(b)));

  touch(InputEvent::Kind::TouchBegan, {100, 100});
  touch(InputEvent::Kind::TouchMoved, {300, 100});
  EXPECT_EQ(itemA.textureName(), "off.png");
  touch(InputEvent::Kind::TouchEnded, {300, 100});
  touch(InputEvent::Kind::TouchBegan, {100, 100});
  touch(InputEvent::Kind::TouchEnded, {500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

}  // namespace
