// The node tree drawn through the director into the headless canvas: what the game's
// screens rely on when they place pictures by position, anchor, turn, scale and opacity.
#include "canvas_fixture.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/particle_burst.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace backend_test {
namespace {

using engine::Director;
using engine::LayerColor;
using engine::Node;
using engine::Sprite;

// Checks node drawing by pixels: each test hangs nodes under a fresh scene's root, steps the
// director by whole frames and reads colours back from a headless backend. The director and the
// file utilities are process-wide singletons, so SetUp points them at this fixture's backend and
// scratch folder and TearDown undoes that before the members are destroyed. Tests may therefore
// change the search paths freely, even when they skip halfway. Nothing shows on the canvas until
// drawOneFrame has run, so nodes are placed first and probed afterwards.
class NodeDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeQuadrantPng(dir.file("quad.png"), 16);
    savedPaths = engine::FileUtils::instance().searchPaths();
    engine::FileUtils::instance().setSearchPaths({dir.file("")});
    Director::instance().setBackend(&backend);
    Director::instance().setDesignSize({640, 1136});
    auto scene = engine::Scene::create();
    // Taken before the move below, which leaves the local pointer empty; the director then owns
    // the scene, and root only borrows it.
    root = scene.get();
    Director::instance().runWithScene(std::move(scene));
  }
  void TearDown() override {
    // The director outlives the fixture, so it drops the scene and then the backend pointer while
    // the backend member still exists.
    Director::instance().reset();
    Director::instance().setBackend(nullptr);
    engine::FileUtils::instance().setSearchPaths(savedPaths);
  }
  // A fixed step of 1/60 second makes elapsed time a plain count of frames, independent of how
  // fast the test runs.
  void drawOneFrame() { Director::instance().stepFrame(1.0f / 60); }
  // Takes design coordinates with y counting up from the bottom, the same ones nodes are placed
  // in, so expectations need no flipping.
  Color4B at(float x, float y) const { return backend.pixelAt({x, y}); }

  ScratchDir dir;
  std::vector<std::string> savedPaths;
  engine::HeadlessBackend backend{kCanvasSize};
  Node* root = nullptr;
};

TEST_F(NodeDrawingTest, SpritesFollowPositionAnchorTurnAndScale) {
  // Centred anchor, scaled 4 x: 64 x 64 around (100, 100).
  auto& centred = root->add(Sprite::create("quad.png"));
  centred.setPosition(100, 100);
  centred.setScale(4);
  // Anchored at its bottom-left corner.
  auto& cornered = root->add(Sprite::create("quad.png"));
  cornered.setAnchorPoint({0, 0});
  cornered.setPosition(500, 100);
  // A quarter turn clockwise about its centre: the red top-left quarter goes top right.
  auto& turned = root->add(Sprite::create("quad.png"));
  turned.setPosition(300, 300);
  turned.setScale(4);
  turned.setRotation(90);
  drawOneFrame();

  // The square spans 68 to 132 both ways, so 84 and 116 are the middles of its quarters, while 66
  // and 134 fall two units outside.
  EXPECT_EQ(at(84, 116), kRed);
  EXPECT_EQ(at(116, 116), kGreen);
  EXPECT_EQ(at(84, 84), kBlue);
  EXPECT_EQ(at(116, 84), kWhite);
  EXPECT_EQ(at(66, 100), kBlack);
  EXPECT_EQ(at(134, 100), kBlack);

  // Unscaled, the 16 x 16 picture covers 500..516 by 100..116, which puts (504, 112) in its
  // top-left quarter and x 499 just beyond its edge.
  EXPECT_EQ(at(504, 112), kRed);
  EXPECT_EQ(at(512, 104), kWhite);
  EXPECT_EQ(at(499, 104), kBlack);

  EXPECT_EQ(at(316, 316), kRed);
  EXPECT_EQ(at(316, 284), kGreen);
  EXPECT_EQ(at(284, 316), kBlue);
  EXPECT_EQ(at(284, 284), kWhite);
}

// The parent draws nothing itself; its opacity has to reach both a plain colour layer and a
// picture, over white so that the blend is measurable.
TEST_F(NodeDrawingTest, OpacityCascadesAndBlends) {
  root->add(LayerColor::create({255, 255, 255, 255}, {640, 1136}));
  auto& faded = root->add(Node::create());
  faded.setOpacity(128);
  faded.setPosition(100, 600);
  // Both opaque themselves, faded by their parent.
  faded.add(LayerColor::create({0, 0, 255, 255}, {200, 200}));
  auto& child = faded.add(Sprite::create("quad.png"));
  child.setAnchorPoint({0, 0});
  child.setScale(4);
  child.setPosition(300, 0);
  drawOneFrame();

  // At opacity 128 the white below keeps 255 * (1 - 128 / 255) = 127 in the channels the child
  // lacks, and the child's own channel stays at 255.
  EXPECT_TRUE(near(at(150, 650), {127, 127, 255, 255})) << at(150, 650);
  // The sprite starts at (100 + 300, 600) and is 64 wide, so this point lies 16 across and 48 up,
  // in its red top-left quarter.
  EXPECT_TRUE(near(at(416, 648), {255, 127, 127, 255})) << at(416, 648);
  EXPECT_EQ(at(50, 650), kWhite);
}

TEST_F(NodeDrawingTest, ClippingNodeShowsItsChildrenOnlyInsideItself) {
  auto& window = root->add(Node::create());
  window.setContentSize({100, 50});
  window.setPosition(200, 800);
  window.setClippingEnabled(true);
  // The negative position cancels the parent's, so the layer covers the whole canvas and any black
  // seen nearby is due to clipping alone.
  window.add(LayerColor::create({0, 255, 0, 255}, {640, 1136})).setPosition(-200, -800);
  auto& inner = window.add(Node::create());
  inner.setContentSize({100, 100});
  inner.setPosition(50, 25);
  inner.setClippingEnabled(true);
  // Offset by both ancestors, 200 + 50 and 800 + 25. Red can show only where the clips overlap: x
  // 250..300, y 825..850.
  inner.add(LayerColor::create({255, 0, 0, 255}, {640, 1136})).setPosition(-250, -825);
  drawOneFrame();

  EXPECT_EQ(at(210, 810), kGreen);
  EXPECT_EQ(at(290, 840), kRed);
  EXPECT_EQ(at(290, 860), kBlack);  // inside the inner node, outside its clipping parent
  EXPECT_EQ(at(190, 810), kBlack);
  EXPECT_EQ(at(210, 790), kBlack);
}

TEST_F(NodeDrawingTest, LabelsDrawInTheirColourAroundTheirAnchor) {
  engine::FileUtils::instance().setSearchPaths({"/usr/share/fonts/opentype/ipafont-gothic"});
  if (engine::FileUtils::instance().fullPathForFilename("ipag.ttf").empty()) {
    GTEST_SKIP() << "IPA Gothic not installed";
  }
  auto& label = root->add(engine::Label::createWithTTF("ラベル", "ipag.ttf", 40));
  label.setPosition(320, 568);
  label.setColor({255, 0, 0});
  drawOneFrame();
  Size size = label.contentSize();
  // Three full-width characters at size 40 come to about 120.
  EXPECT_NEAR(size.width, 120, 10);
  int red = 0;
  int other = 0;
  // Samples are taken at pixel centres, hence the half.
  for (float y = 0.5f; y < 1136; y += 1) {
    for (float x = 0.5f; x < 640; x += 1) {
      Color4B c = at(x, y);
      if (c == kBlack) continue;
      // The label is centred on its position, so its box reaches half its size to either side.
      // Smoothed glyph edges fade from red to black, leaving green and blue at zero, and still
      // count as red.
      bool inside = std::abs(x - 320) <= size.width / 2 && std::abs(y - 568) <= size.height / 2;
      (inside && c.g == 0 && c.b == 0 ? red : other) += 1;
    }
  }
  EXPECT_GT(red, 300);
  EXPECT_EQ(other, 0);
}

// The rightmost lit column of the last frame in the pixel rows [bottom, top).
float rightmostInk(const engine::HeadlessBackend& backend, float bottom, float top) {
  // Stays -1 when the rows hold no lit pixel.
  float right = -1;
  for (float y = bottom + 0.5f; y < top; y += 1) {
    for (float x = 0.5f; x < 640; x += 1) {
      if (backend.pixelAt({x, y}) != kBlack) right = std::max(right, x);
    }
  }
  return right;
}

TEST_F(NodeDrawingTest, TrailingColumnsOfStackedLabelsEndTogether) {
  engine::FileUtils::instance().setSearchPaths({"/usr/share/fonts/opentype/ipafont-gothic"});
  if (engine::FileUtils::instance().fullPathForFilename("ipagp.ttf").empty()) {
    GTEST_SKIP() << "IPA P Gothic not installed";
  }
  // In a proportional font the blanks of these lines do not line their prices up.
  const char* rows[] = {"400 A-POINT            120円", "1,300 A-POINT          360円",
                        "10,000 A-POINT       2,200円", "no column here"};
  std::vector<engine::Label*> labels;
  for (int i = 0; i < 4; ++i) {
    auto& label = root->add(engine::Label::createWithTTF(rows[i], "ipagp.ttf", 30));
    // Anchored at the middle of the left edge: the column is measured from x 80 for every row, and
    // each text is centred in the 40-high band scanned for it.
    label.setAnchorPoint({0, 0.5f});
    label.setPosition(80, 900 - 100 * i);
    label.setTrailingColumn(476);
    labels.push_back(&label);
  }
  drawOneFrame();
  const float end = rightmostInk(backend, 880, 920);
  // The column ends at 80 + 476 = 556. The margin allows for blank space beside the last glyph;
  // the rows are compared with each other more tightly below.
  EXPECT_NEAR(end, 80 + 476, 4);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(rows[i]);
    EXPECT_NEAR(rightmostInk(backend, 880 - 100 * i, 920 - 100 * i), end, 1.5f);
    // The reported width is the column's, not the ink's, and the text keeps its blanks as they
    // were given.
    EXPECT_FLOAT_EQ(labels[i]->contentSize().width, 476);
    EXPECT_EQ(labels[i]->string(), rows[i]);
  }
  // A text without a run of blanks is set as it is written.
  EXPECT_LT(rightmostInk(backend, 580, 620), 80 + 300);
}

TEST_F(NodeDrawingTest, AnOutlinedLabelIsRimmedInItsOutlineColour) {
  engine::FileUtils::instance().setSearchPaths({"/usr/share/fonts/opentype/ipafont-gothic"});
  if (engine::FileUtils::instance().fullPathForFilename("ipag.ttf").empty()) {
    GTEST_SKIP() << "IPA Gothic not installed";
  }
  auto& plain = root->add(engine::Label::createWithTTF("+25", "ipag.ttf", 48));
  plain.setPosition(160, 568);
  plain.setColor({255, 255, 0});
  auto& rimmed = root->add(engine::Label::createWithTTF("+25", "ipag.ttf", 48));
  rimmed.setPosition(480, 568);
  rimmed.setColor({255, 255, 0});
  rimmed.enableOutline({0, 0, 255}, 3);
  drawOneFrame();
  // Counts matching pixels in a vertical strip, 100 rows either side of the labels' centre line;
  // each label has one half of the canvas to itself.
  auto count = [&](float left, float right, auto test) {
    int n = 0;
    for (float y = 468.5f; y < 668; y += 1) {
      for (float x = left + 0.5f; x < right; x += 1) n += test(at(x, y)) ? 1 : 0;
    }
    return n;
  };
  // Both tests demand nearly pure colours, so smoothed pixels where fill and rim mix count as
  // neither.
  auto blue = [](Color4B c) { return c.b > 200 && c.r < 60; };
  auto yellow = [](Color4B c) { return c.r > 200 && c.g > 200 && c.b < 60; };
  EXPECT_EQ(count(0, 320, blue), 0);
  EXPECT_GT(count(320, 640, blue), 200);
  // The fill stays on top: about as much yellow shows as without the rim.
  EXPECT_NEAR(count(320, 640, yellow), count(0, 320, yellow), count(0, 320, yellow) * 0.15);
  // The rim does not enlarge the label's size, so outlining a text leaves its layout alone.
  EXPECT_EQ(rimmed.contentSize(), plain.contentSize());
}

// Where the lit pixels of the last frame are, on the average, and how many.
struct Spread {
  // Counts samples rather than pixels: litAround looks at every second column of every second row.
  int count = 0;
  float meanY = 0;
  float farthest = 0;
};

Spread litAround(const engine::HeadlessBackend& backend, Vec2 centre) {
  Spread spread;
  // A double, because the sum over a well-lit canvas can pass the range in which a float holds
  // every whole number.
  double sumY = 0;
  for (float y = 0.5f; y < 1136; y += 2) {
    for (float x = 0.5f; x < 640; x += 2) {
      if (backend.pixelAt({x, y}) == kBlack) continue;
      ++spread.count;
      sumY += y;
      spread.farthest = std::max(spread.farthest, std::hypot(x - centre.x, y - centre.y));
    }
  }
  // With nothing lit the mean stays 0, avoiding a division by zero.
  if (spread.count > 0) spread.meanY = static_cast<float>(sumY / spread.count);
  return spread;
}

TEST_F(NodeDrawingTest, ABurstFliesOutFallsFadesAndRemovesItself) {
  // A fixed seed makes the burst's random values repeat from run to run.
  engine::seedSharedRandom(7);
  engine::BurstLook look;
  look.count = 60;
  look.lifeMin = 1.0f;
  look.lifeMax = 1.2f;
  auto& burst = root->add(engine::ParticleBurst::create(look));
  // The burst leaves the tree by itself, after which the reference above dangles; the handle can
  // still be asked and then gives null.
  const engine::NodeHandle handle = burst.handle();
  burst.setPosition(320, 568);

  drawOneFrame();
  const Spread start = litAround(backend, {320, 568});
  EXPECT_GT(start.count, 0);
  EXPECT_LT(start.farthest, 40);

  for (int i = 0; i < 18; ++i) drawOneFrame();
  const Spread flying = litAround(backend, {320, 568});
  EXPECT_GT(flying.farthest, 100);
  EXPECT_GT(flying.count, start.count);

  // Now 49 frames in, about 0.82 seconds, which is under the shortest life of 1 second. A lower
  // mean y therefore comes from falling, not from particles having expired.
  for (int i = 0; i < 30; ++i) drawOneFrame();
  const Spread falling = litAround(backend, {320, 568});
  EXPECT_LT(falling.meanY, flying.meanY);

  // 79 frames make about 1.32 seconds, past the longest life of 1.2.
  for (int i = 0; i < 30; ++i) drawOneFrame();
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(litAround(backend, {320, 568}).count, 0);
}

}  // namespace
}  // namespace backend_test
