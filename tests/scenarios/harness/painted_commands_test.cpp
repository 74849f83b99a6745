/*
 * Shows scenes of flat colour and checks when "expect painted" takes a screen for blank. showScene
 * puts up a ground and addPatch lays rectangles over it, each running two frames so that the
 * change is on screen before a line looks at it. showScene must come first, because addPatch works
 * on the scene it leaves in scene_.
 */
#include "command_line_fixture.h"
#include "engine/director.h"
#include "engine/layer_color.h"
#include "engine/scene.h"
#include "engine/web_view.h"

#include <gtest/gtest.h>

#include <memory>

namespace harness {
namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
// A ground that is neither pure black nor pure white, so only the patches can count as blank.
constexpr engine::Color4B kCloth{255, 226, 176, 255};

/// `expect painted` against screens built here: a painted ground with patches of pure black
/// or white of a given size.
class PaintedCommandsTest : public CommandLineTest {
 protected:
  engine::Scene& showScene(engine::Color4B ground) {
    auto scene = engine::Scene::create();
    // The pointer is taken before the scene is moved to the Director, which then owns it. It is
    // good until another scene takes its place.
    scene_ = scene.get();
    scene->addChild(engine::LayerColor::create(ground));
    engine::Director::instance().replaceScene(std::move(scene));
    session_->runFrames(2);
    return *scene_;
  }
  void addPatch(engine::Color4B colour, engine::Size size, engine::Vec2 at = {0, 0}) {
    auto patch = engine::LayerColor::create(colour, size);
    patch->setPosition(at);
    scene_->addChild(std::move(patch));
    session_->runFrames(2);
  }

  engine::Scene* scene_ = nullptr;
};

TEST_F(PaintedCommandsTest, AScreenLeftBlackOrWhiteFails) {
  struct Case {
    engine::Color4B ground;
    Outcome::Kind kind;
  };
  for (const Case& c : {Case{kBlack, Outcome::Kind::Failed}, Case{kWhite, Outcome::Kind::Failed},
                        Case{kCloth, Outcome::Kind::Held}}) {
    showScene(c.ground);
    expectKind("expect painted", c.kind);
  }
}

TEST_F(PaintedCommandsTest, ABandCountsByItsShareOfTheScreen) {
  showScene(kCloth);
  addPatch(kBlack, {640, 16});  // 1.4 % of the screen
  expectKind("expect painted", Outcome::Kind::Held);
  // The number is the share allowed, in percent: 1.4 is over 1 but within the default.
  expectKind("expect painted 1", Outcome::Kind::Failed);
  addPatch(kWhite, {640, 16}, {0, 504});
  const Outcome outcome = run("expect painted");
  EXPECT_EQ(outcome.kind, Outcome::Kind::Failed);
  // Black and white are added together: twice 1.4 gives 2.8 %. The reported area encloses both
  // bands, from y 0 to 504 + 16 = 520.
  EXPECT_EQ(outcome.found, "2.8 % blank (pure black or white), within x 0-640, y 0-520");
}

TEST_F(PaintedCommandsTest, SmallSpecksAndWebPagesAreNotBlankAreas) {
  showScene(kCloth);
  for (int i = 0; i < 200; ++i) {
    // Twenty specks a row, 30 apart and 6 wide, leave gaps of 24, so they never join. Together
    // they cover 200 * 36 = 7200 points, well over 0.1 % of the screen, yet none counts.
    addPatch(kWhite, {6, 6}, {float(i % 20) * 30, float(i / 20) * 30});
  }
  expectKind("expect painted 0.1", Outcome::Kind::Held);
  auto page = engine::WebView::create("Gen Jyuu Gothic P.ttf");
  page->setContentSize({600, 1000});
  page->setPosition(20, 100);
  scene_->addChild(std::move(page));
  // The white patch covers exactly the web view's rectangle. It would be far over the limit
  // anywhere else, but is left out because a page may be white.
  addPatch(kWhite, {600, 1000}, {20, 100});
  expectKind("expect painted", Outcome::Kind::Held);
}

}  // namespace
}  // namespace harness
