/*
 * Checks the overlay that covers a screen and takes its touches. The fixture enters a scene whose
 * button counts each touch that reaches it, so a count still at zero after a tap means that
 * something above the button swallowed it. Taps go through the real touch dispatcher, which the
 * director shares between tests, so the fixture takes its listener out again at the end.
 */
#include "state/waiting_overlay.h"

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A running scene holding a stand-in for the fryer screen with a full-screen button below.
class WaitingOverlayTest : public ::testing::Test {
 protected:
  WaitingOverlayTest() {
    engine::Director::instance().setDesignSize({640, 1136});
    auto layer = engine::Layer::create();
    screen = layer.get();
    // The raw pointer was taken before this move and stays valid as long as the scene owns the
    // layer.
    scene->addChild(std::move(layer));
    auto button = engine::Node::create();
    button->setContentSize({640, 1136});
    engine::TouchListener listener;
    listener.swallowTouches = true;
    listener.onTouchBegan = [this](const engine::Touch&) {
      ++buttonTouches;
      return true;
    };
    buttonListener = touches().addWithSceneGraphPriority(listener, *button);
    screen->addChild(std::move(button), 1);
    scene->onEnter();
  }
  ~WaitingOverlayTest() override {
    scene->onExit();
    touches().remove(buttonListener);
  }

  static engine::TouchDispatcher& touches() {
    return engine::Director::instance().touchDispatcher();
  }
  void tap(engine::Vec2 at) {
    touches().touchBegan(0, at, scene.get());
    touches().touchEnded(0, at);
  }

  std::unique_ptr<engine::Scene> scene = engine::Scene::create();
  engine::Node* screen = nullptr;
  engine::ListenerId buttonListener = 0;
  int buttonTouches = 0;
};

TEST_F(WaitingOverlayTest, IsADarkVeilAboveTheScreen) {
  WaitingOverlay::showOn(*screen);
  // Showing it twice must not stack a second overlay: the two children counted below are the
  // button and one overlay.
  WaitingOverlay::showOn(*screen);
  ASSERT_TRUE(WaitingOverlay::isShownOn(*screen));
  EXPECT_EQ(screen->childCount(), 2u);
  engine::Node* overlay = screen->getChildByName("dialog_wait_for_get_real_time");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->localZOrder(), 200);
  EXPECT_EQ(overlay->opacity(), 200);
  EXPECT_EQ(overlay->color(), (engine::Color3B{0, 0, 0}));
  EXPECT_EQ(overlay->contentSize(), (engine::Size{640, 1136}));
}

TEST_F(WaitingOverlayTest, SwallowsEveryTouchUntilRemoved) {
  WaitingOverlay::showOn(*screen);
  for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{320, 568}, engine::Vec2{639, 1135},
                          engine::Vec2{76, 776}}) {
    tap(at);
  }
  EXPECT_EQ(buttonTouches, 0);

  WaitingOverlay::removeFrom(*screen);
  EXPECT_FALSE(WaitingOverlay::isShownOn(*screen));
  // The same kind of tap now gets through, which proves that the button was live all along.
  tap({320, 568});
  EXPECT_EQ(buttonTouches, 1);
  // Removing an overlay that is already gone must do no harm.
  WaitingOverlay::removeFrom(*screen);
}

}  // namespace
