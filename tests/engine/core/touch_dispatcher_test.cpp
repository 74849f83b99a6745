/*
 * Checks who hears a touch, in what order, and for how long. A touch is first offered to the
 * listeners in turn; those whose began callback returns true have claimed it and receive its later
 * moves and its end or cancellation. Priority comes from a fixed number or from a node's place in
 * the drawing order. The tests also pause, hide and remove nodes, some of them in the middle of a
 * touch, and read the outcome from a journal that the recording listeners share.
 */
#include "engine/touch_dispatcher.h"

#include "engine/layer.h"
#include "engine/scene.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ListenerId;
using engine::Node;
using engine::Touch;
using engine::TouchListener;

/// A running scene with full-size nodes and a dispatcher whose listeners write to a journal.
class TouchDispatch : public ::testing::Test {
 protected:
  TouchDispatch() {
    scene.setContentSize({640, 1136});
    // The scene has to run before nodes are added, because listeners of nodes that never entered
    // stay silent.
    scene.onEnter();
  }
  ~TouchDispatch() override { scene.onExit(); }

  // The scene tree owns the new node. Its size covers the whole design area, so tests can touch
  // nearly anywhere and the order alone decides.
  Node& addNode(Node& parent, const std::string& name, int z = 0) {
    auto node = Node::create();
    node->setName(name);
    node->setContentSize({640, 1136});
    return parent.addChild(std::move(node), z);
  }

  // `claims` is what the began callback returns. `swallows` matters once the touch is claimed: it
  // then keeps the touch from listeners further down the order.
  TouchListener recorder(const std::string& who, bool claims, bool swallows) {
    TouchListener l;
    l.swallowTouches = swallows;
    l.onTouchBegan = [this, who, claims](const Touch&) {
      journal.push_back("began " + who);
      return claims;
    };
    l.onTouchMoved = [this, who](const Touch&) { journal.push_back("moved " + who); };
    l.onTouchEnded = [this, who](const Touch&) { journal.push_back("ended " + who); };
    l.onTouchCancelled = [this, who](const Touch&) { journal.push_back("cancelled " + who); };
    return l;
  }

  // The scene is passed at the start of a touch, where the drawing order is needed; later steps go
  // by finger id.
  void tap(engine::Vec2 at = {10, 10}, int id = 0) {
    touches.touchBegan(id, at, &scene);
    touches.touchEnded(id, at);
  }

  engine_test::DirectorFixture fixture;
  engine::Scene scene;
  engine::TouchDispatcher touches;
  std::vector<std::string> journal;
};

TEST_F(TouchDispatch, AsksFixedNegativeThenTopmostNodeThenFixedPositive) {
  Node& bottom = addNode(scene, "bottom", 0);
  Node& top = addNode(scene, "top", 1);
  // Since it is drawn before `top`, it lies beneath it and is asked after it, but still ahead of
  // `bottom`, which is drawn earlier.
  Node& behind = addNode(top, "behind", -1);  // drawn before its parent
  touches.addWithFixedPriority(recorder("fixed+2", false, false), 2);
  touches.addWithSceneGraphPriority(recorder("bottom", false, false), bottom);
  touches.addWithFixedPriority(recorder("fixed-1", false, false), -1);
  touches.addWithSceneGraphPriority(recorder("behind", false, false), behind);
  touches.addWithSceneGraphPriority(recorder("top", false, false), top);
  touches.addWithFixedPriority(recorder("fixed+1", false, false), 1);
  touches.addWithFixedPriority(recorder("fixed+1 later", false, false), 1);

  tap();
  // Registration order is mixed on purpose. It decides just between the two listeners at fixed
  // priority 1.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"began fixed-1", "began top", "began behind", "began bottom",
                                      "began fixed+1", "began fixed+1 later", "began fixed+2"}));
}

TEST_F(TouchDispatch, SwallowingClaimerStopsTheRestAndOnlyClaimersHearTheTouch) {
  Node& bottom = addNode(scene, "bottom");
  // Same z as `bottom` but added later, so it is drawn over it and asked first.
  Node& top = addNode(scene, "top");
  touches.addWithSceneGraphPriority(recorder("bottom", true, false), bottom);
  ListenerId topId = touches.addWithSceneGraphPriority(recorder("top", true, false), top);
  touches.addWithFixedPriority(recorder("watcher", false, false), 5);

  // Both claim without swallowing: both hear the whole touch, the watcher only its start.
  touches.touchBegan(0, {1, 1}, &scene);
  touches.touchMoved(0, {2, 2});
  touches.touchEnded(0, {3, 3});
  EXPECT_EQ(journal,
            (std::vector<std::string>{"began top", "began bottom", "began watcher", "moved top",
                                      "moved bottom", "ended top", "ended bottom"}));

  touches.remove(topId);
  // Registered last, yet asked first, since the node's place counts. By claiming and swallowing it
  // keeps both `bottom` and the watcher from hearing the start.
  touches.addWithSceneGraphPriority(recorder("top", true, true), top);
  journal.clear();
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"began top", "ended top"}));
  EXPECT_EQ(touches.activeTouchCount(), 0u);
}

TEST_F(TouchDispatch, TouchCarriesStartAndPreviousLocations) {
  Node& pad = addNode(scene, "pad");
  std::vector<Touch> seen;
  TouchListener l;
  l.onTouchBegan = [&](const Touch& t) {
    // Stores a copy, so each entry keeps the locations as they were at that step.
    seen.push_back(t);
    return true;
  };
  l.onTouchMoved = [&](const Touch& t) { seen.push_back(t); };
  l.onTouchEnded = [&](const Touch& t) { seen.push_back(t); };
  touches.addWithSceneGraphPriority(l, pad);

  touches.touchBegan(3, {10, 10}, &scene);
  touches.touchMoved(3, {20, 15});
  touches.touchMoved(7, {99, 99});  // another finger that nobody claimed
  touches.touchEnded(3, {30, 40});
  // Finger 7 adds no entry: without a began there is no claim, so its move goes nowhere.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].id, 3);
  EXPECT_EQ(seen[1].startLocation, (engine::Vec2{10, 10}));
  EXPECT_EQ(seen[1].previousLocation, (engine::Vec2{10, 10}));
  EXPECT_EQ(seen[2].previousLocation, (engine::Vec2{20, 15}));
  EXPECT_EQ(seen[2].location, (engine::Vec2{30, 40}));
  // The delta is measured from the previous location, not the start: (30, 40) less (20, 15) is
  // (10, 25).
  EXPECT_EQ(seen[2].delta(), (engine::Vec2{10, 25}));
}

TEST_F(TouchDispatch, NodesThatCannotBeSeenOrArePausedHearNothing) {
  Node& hidden = addNode(scene, "hidden");
  Node& inHiddenBranch = addNode(hidden, "inHiddenBranch");
  Node& paused = addNode(scene, "paused");
  auto loose = Node::create();  // never in the scene
  touches.addWithSceneGraphPriority(recorder("hidden", true, false), hidden);
  touches.addWithSceneGraphPriority(recorder("inHiddenBranch", true, false), inHiddenBranch);
  touches.addWithSceneGraphPriority(recorder("paused", true, false), paused);
  touches.addWithSceneGraphPriority(recorder("loose", true, false), *loose);
  // A fixed listener can be tied to a node too; it keeps its fixed place in the order but falls
  // silent with the node.
  touches.addWithFixedPriority(recorder("fixed tied to paused", true, false), 1, paused);
  hidden.setVisible(false);
  paused.pause();

  tap();
  EXPECT_TRUE(journal.empty());

  hidden.setVisible(true);
  paused.resume();
  tap();
  // `paused` was added to the scene after `hidden` and so lies on top. `inHiddenBranch` is drawn
  // over its parent and comes before it. The loose node is still unheard.
  EXPECT_EQ(journal, (std::vector<std::string>{"began paused", "began inHiddenBranch",
                                               "began hidden", "began fixed tied to paused",
                                               "ended paused", "ended inHiddenBranch",
                                               "ended hidden", "ended fixed tied to paused"}));
}

TEST_F(TouchDispatch, PausingAListenerMidTouchSilencesTheRestOfIt) {
  Node& layer = addNode(scene, "layer");
  Node& child = addNode(layer, "child");
  touches.addWithSceneGraphPriority(recorder("layer", true, false), layer);
  touches.addWithSceneGraphPriority(recorder("child", true, false), child);

  touches.touchBegan(0, {1, 1}, &scene);
  // Both listeners have claimed the touch by now. Pausing them ends their callbacks without a
  // cancelled call.
  touches.setPausedForNode(layer, true, /*recursive=*/true);
  touches.touchMoved(0, {2, 2});
  touches.touchEnded(0, {2, 2});
  EXPECT_EQ(journal, (std::vector<std::string>{"began child", "began layer"}));

  touches.setPausedForNode(layer, false);  // not recursive: the child stays paused
  journal.clear();
  tap();
  // The end sent during the pause did close the touch, though no one heard it; otherwise this tap
  // with the same finger would first cancel the old one.
  EXPECT_EQ(journal, (std::vector<std::string>{"began layer", "ended layer"}));
}

TEST_F(TouchDispatch, ListenersGoWithTheirNode) {
  Node& keep = addNode(scene, "keep");
  Node& doomed = addNode(scene, "doomed");
  touches.addWithSceneGraphPriority(recorder("keep", false, false), keep);
  ListenerId doomedId = touches.addWithSceneGraphPriority(recorder("doomed", false, false), doomed);
  EXPECT_EQ(touches.listenerCount(), 2u);

  // The listener is not removed by hand; it goes when its node is destroyed.
  doomed.removeFromParent();
  EXPECT_FALSE(touches.contains(doomedId));
  EXPECT_EQ(touches.listenerCount(), 1u);
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"began keep"}));
}

TEST_F(TouchDispatch, CallbacksMayRemoveNodesAndListenersMidDispatch) {
  Node& top = addNode(scene, "top", 2);
  Node& middle = addNode(scene, "middle", 1);
  Node& bottom = addNode(scene, "bottom", 0);
  // The ids are declared ahead of the callbacks, which capture them by reference and read them
  // once registration has filled them in.
  ListenerId bottomId = 0;
  ListenerId topId = 0;
  TouchListener topListener = recorder("top", true, false);
  topListener.onTouchBegan = [&](const Touch&) {
    journal.push_back("began top");
    middle.removeFromParent();  // the next listener in line
    touches.remove(topId);      // and itself
    touches.addWithFixedPriority(recorder("added", false, false), 1);
    return true;
  };
  topId = touches.addWithSceneGraphPriority(topListener, top);
  touches.addWithSceneGraphPriority(recorder("middle", true, false), middle);
  TouchListener bottomListener = recorder("bottom", true, false);
  bottomListener.onTouchEnded = [&](const Touch&) {
    journal.push_back("ended bottom");
    bottom.removeFromParent();
    // By now the listener may have gone with its node, so removing an id that is no longer known
    // has to be harmless.
    touches.remove(bottomId);
  };
  bottomId = touches.addWithSceneGraphPriority(bottomListener, bottom);

  tap();
  // `top` returned true but had removed its own listener, so it hears no end. `middle` is gone
  // before its turn, and the added listener is not asked about a touch already being offered.
  EXPECT_EQ(journal, (std::vector<std::string>{"began top", "began bottom", "ended bottom"}));
  // `top` stays in the scene, as just its listener was removed.
  EXPECT_EQ(scene.childCount(), 1u);

  journal.clear();
  tap();
  EXPECT_EQ(journal, (std::vector<std::string>{"began added"}));
}

TEST_F(TouchDispatch, AFingerThatBeginsAgainCancelsItsLostTouch) {
  Node& pad = addNode(scene, "pad");
  touches.addWithSceneGraphPriority(recorder("pad", true, true), pad);
  touches.touchBegan(0, {1, 1}, &scene);
  // No end came for finger 0, so the old touch is cancelled before the new one is offered. A
  // listener is thus not left holding a touch that never finishes.
  touches.touchBegan(0, {5, 5}, &scene);
  // Another finger is tracked separately and leaves the touch of finger 0 alone, so `cancelAll`
  // has two touches to cancel.
  touches.touchBegan(1, {6, 6}, &scene);
  touches.cancelAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"began pad", "cancelled pad", "began pad",
                                               "began pad", "cancelled pad", "cancelled pad"}));
  EXPECT_EQ(touches.activeTouchCount(), 0u);
}

}  // namespace
