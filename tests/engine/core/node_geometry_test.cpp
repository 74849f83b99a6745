/*
 * Checks where nodes end up in their parent, in the world and on screen, and how they look there.
 * Points are sent through position, anchor, scale and rotation and back again, first for one node
 * and then for nested ones. The same geometry then decides hit tests, clipping and bounding boxes.
 * The last tests cover what descends from ancestors without moving anything: opacity, colour and
 * visibility.
 */
#include "engine/node.h"
#include "engine/sprite.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Node;
using engine::Vec2;

// The tolerance absorbs the rounding of float sines and cosines, which makes exact comparison
// useless after a rotation.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One row of the pose table. Rotation is in degrees, clockwise, and the anchor is a fraction of
// the size: {0.5, 0.5} of 40 x 20 is the point (20, 10), which is the point that lands on
// `position`.
struct Pose {
  const char* what;
  Vec2 position;
  Vec2 anchor;
  engine::Size size;
  float scaleX, scaleY, rotation;
  Vec2 local;     ///< a point in node space
  Vec2 expected;  ///< where it lands in the parent
};

TEST(NodeGeometry, LocalPointsLandWhereThePoseSays) {
  const Pose poses[] = {
      {"plain offset", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {0, 0}, {10, 20}},
      {"anchor centre", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, {0, 0}, {80, 90}},
      {"scale around anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, {40, 20}, {140, 130}},
      // Clockwise on a y-up screen: the node's +x axis turns to point down.
      {"rotate 90 clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {10, 0}, {0, -10}},
      {"rotate about anchor", {50, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 90, {20, 5}, {50, 40}},
      {"rotate 180 and scale", {0, 0}, {0, 0}, {10, 10}, 2, 2, 180, {3, 1}, {-6, -2}},
      {"mirror by negative scale", {0, 0}, {1, 0}, {10, 10}, -1, 1, 0, {0, 0}, {10, 0}},
  };
  for (const Pose& pose : poses) {
    Node node;
    node.setPosition(pose.position);
    node.setAnchorPoint(pose.anchor);
    node.setContentSize(pose.size);
    node.setScaleX(pose.scaleX);
    node.setScaleY(pose.scaleY);
    node.setRotation(pose.rotation);
    // The anchor is subtracted first, then scale and rotation apply, then the position is added.
    // For "scale around anchor", (40, 20) less (20, 10) is (20, 10), scaled by 2 and 3 to (40,
    // 30), and moved by (100, 100) to (140, 130).
    expectNear(node.nodeToParentTransform().apply(pose.local), pose.expected, pose.what);
    // The inverse has to lead back to the local point. The node has no parent, so its parent space
    // and world space are the same.
    expectNear(node.convertToNodeSpace(pose.expected), pose.local, pose.what);
  }
}

TEST(NodeGeometry, NestedTransformsComposeParentOutermost) {
  Node root;
  auto& parent = root.addChild(Node::create());
  parent.setPosition(100, 100);
  parent.setRotation(90);
  parent.setScale(2);
  auto& child = parent.addChild(Node::create());
  child.setPosition(10, 0);
  // A size does not shift the child, because a plain node's anchor starts at its lower-left
  // corner.
  child.setContentSize({4, 4});

  // Child origin: (10,0) in parent, scaled to (20,0), turned clockwise to (0,-20).
  expectNear(child.convertToWorldSpace({0, 0}), {100, 80}, "child origin");
  // (4, 0) is (14, 0) in the parent, scaled to (28, 0), turned to (0, -28) and moved to (100, 72).
  expectNear(child.convertToWorldSpace({4, 0}), {100, 72}, "child +x edge");
  expectNear(child.convertToNodeSpace({100, 72}), {4, 0}, "back again");
}

TEST(NodeGeometry, HitTestFollowsRotationScaleAndNesting) {
  Node root;
  auto& holder = root.addChild(Node::create());
  holder.setPosition(200, 200);
  holder.setScale(0.5f);
  auto& bar = holder.addChild(Node::create());
  bar.setContentSize({100, 20});
  bar.setAnchorPoint({0.5f, 0.5f});
  bar.setRotation(90);  // a vertical bar 10 wide and 50 high on screen, centred on (200, 200)

  struct Probe {
    Vec2 point;
    bool hit;
  };
  // The bar covers x 195 to 205 and y 175 to 225, so the probes sit one unit to either side of an
  // edge. (220, 200) would be a hit if the rotation were ignored.
  const Probe probes[] = {
      {{200, 200}, true},  {{200, 224}, true},  {{200, 176}, true},  {{204, 200}, true},
      {{206, 200}, false}, {{220, 200}, false}, {{200, 226}, false},
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(bar.hitTest(probe.point), probe.hit) << probe.point.x << "," << probe.point.y;
  }

  holder.setScale(0);  // degenerate: nothing can be hit, nothing divides by zero
  EXPECT_FALSE(bar.hitTest({200, 200}));

  Node empty;  // no content size
  EXPECT_FALSE(empty.hitTest({0, 0}));
}

TEST(NodeGeometry, ClippingAncestorHidesAndShieldsWhatLiesOutsideIt) {
  // Its fake renderer hands out 64 x 64 pictures when no size is set for a path.
  engine_test::DirectorFixture fixture;
  Node root;
  auto& window = root.addChild(Node::create());
  window.setPosition(0, 200);
  window.setContentSize({640, 300});
  window.setClippingEnabled(true);
  auto& content = window.addChild(Node::create());
  content.setPosition(0, -500);  // scrolled: most of it lies below the window
  auto& tile = content.add(engine::Sprite::create("tile.png"));  // 64 x 64
  tile.setPosition(100, 720);  // centre at design (100, 420), inside the window
  auto& hidden = content.add(engine::Sprite::create("tile.png"));
  hidden.setPosition(100, 200);  // centre at design (100, -100), below the window

  EXPECT_TRUE(tile.hitTest({100, 420}));
  EXPECT_FALSE(hidden.hitTest({100, -100})) << "outside the clipping window";
  // With clipping off the same point is a hit, which shows that the window and not the sprite's
  // position caused the miss.
  window.setClippingEnabled(false);
  EXPECT_TRUE(hidden.hitTest({100, -100}));
  window.setClippingEnabled(true);

  auto& renderer = fixture.backend.fakeRenderer;
  root.visit(renderer, {});
  ASSERT_EQ(renderer.clips.size(), 1u);
  // The clip rectangle arrives in design coordinates, and its one push is matched by one pop;
  // otherwise later siblings would be clipped too.
  EXPECT_EQ(renderer.clips[0], (engine::Rect{{0, 200}, {640, 300}}));
  EXPECT_EQ(renderer.clipsPopped, 1);
  EXPECT_EQ(renderer.draws.size(), 2u) << "the renderer clips; the tree still draws both";
}

TEST(NodeGeometry, BoundingBoxEnclosesTheTurnedNode) {
  Node node;
  node.setContentSize({20, 10});
  node.setAnchorPoint({0.5f, 0.5f});
  node.setPosition(100, 100);
  node.setRotation(90);
  // A quarter turn swaps the sides: 20 x 10 around (100, 100) becomes 10 x 20, with its corner at
  // (95, 90).
  engine::Rect box = node.boundingBox();
  EXPECT_NEAR(box.origin.x, 95, 1e-3f);
  EXPECT_NEAR(box.origin.y, 90, 1e-3f);
  EXPECT_NEAR(box.size.width, 10, 1e-3f);
  EXPECT_NEAR(box.size.height, 20, 1e-3f);
}

TEST(NodeLook, OpacityAndColourCascadeFromParentsThatCascade) {
  Node grand;
  auto& parent = grand.addChild(Node::create());
  auto& child = parent.addChild(Node::create());
  grand.setOpacity(128);
  parent.setOpacity(128);
  child.setOpacity(255);
  // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64.25, stored as 64. The child's
  // own 255 changes nothing.
  EXPECT_EQ(child.displayedOpacity(), 64);
  EXPECT_EQ(parent.displayedOpacity(), 64);

  parent.setCascadeOpacityEnabled(false);  // the parent stops passing anything on
  EXPECT_EQ(child.displayedOpacity(), 255);
  // The switch governs what the parent passes down, not what it receives, so its own value still
  // includes `grand`.
  EXPECT_EQ(parent.displayedOpacity(), 64);

  grand.setColor({255, 0, 128});
  parent.setColor({128, 255, 255});
  // Channels multiply separately: red 255 * 128 / 255 = 128, green 0 * 255 / 255 = 0, blue 128 *
  // 255 / 255 = 128. The child itself is white by default.
  EXPECT_EQ(child.displayedColor(), (engine::Color3B{128, 0, 128}));
  parent.setCascadeColorEnabled(false);
  EXPECT_EQ(child.displayedColor(), (engine::Color3B{255, 255, 255}));

  grand.setOpacity(0);
  parent.setCascadeOpacityEnabled(true);
  EXPECT_EQ(child.displayedOpacity(), 0);
}

TEST(NodeLook, VisibleInTreeNeedsEveryAncestor) {
  Node root;
  auto& middle = root.addChild(Node::create());
  auto& leaf = middle.addChild(Node::create());
  EXPECT_TRUE(leaf.isVisibleInTree());
  middle.setVisible(false);
  EXPECT_FALSE(leaf.isVisibleInTree());
  // The node's own flag is untouched, so it shows again as soon as `middle` does.
  EXPECT_TRUE(leaf.isVisible());
}

}  // namespace
