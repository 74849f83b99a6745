#include "action_fixture.h"
#include "engine/actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace engine {
namespace {

using testing::ActionFixture;

constexpr float kFrame = 1 / 60.0f;

// --- The node goes while one of its actions is stepping. -----------------------------------

/// Builds an action that removes its own node through `remove` and counts in `after` every
/// step that still runs once the node is gone.
using RemovingShape = std::function<std::unique_ptr<Action>(std::function<void()> remove,
                                                            std::function<void()> after)>;

struct RemovalCase {
  const char* name;
  RemovingShape make;
};

// The case stands for itself in test listings by its name, not by its bytes.
void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

const RemovalCase kRemovalCases[] = {
    {"SequenceOfCalls",
     [](auto remove, auto after) {
       return Sequence::create(CallFunc::create(remove), MoveBy::create(0.5f, {10, 0}),
                               CallFunc::create(after));
     }},
    {"RemoveSelfThenCall",
     [](auto, auto after) {
       return Sequence::create(RemoveSelf::create(), CallFunc::create(after));
     }},
    {"NestedInRepeatForever",
     [](auto remove, auto after) {
       return RepeatForever::create(
           Sequence::create(DelayTime::create(0.05f),
                            Sequence::create(CallFunc::create(remove), CallFunc::create(after))));
     }},
    {"InsideRepeat",
     [](auto remove, auto after) {
       return Repeat::create(Sequence::create(CallFunc::create(remove), CallFunc::create(after)),
                             3);
     }},
    {"InsideSpawn",
     [](auto remove, auto after) {
       return Spawn::create(CallFunc::create(remove),
                            Sequence::create(DelayTime::create(0.01f), CallFunc::create(after)),
                            RotateBy::create(0.2f, 90));
     }},
    {"InsideAnEasedSequence",
     [](auto remove, auto after) {
       return EaseIn::create(
           Sequence::create(MoveBy::create(0.1f, {5, 0}), CallFunc::create(remove),
                            MoveBy::create(0.1f, {5, 0}), CallFunc::create(after)),
           2);
     }},
};

class RemovalInsideCallback : public ActionFixture,
                              public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalInsideCallback, NodeDestroyedAtOnceIsNeverTouchedAgain) {
  Node& node = addNode();
  NodeHandle handle = node.handle();
  int after = 0;
  Node& sibling = addNode();
  sibling.runAction(RepeatForever::create(MoveBy::create(1.0f, {60, 0})));
  node.runAction(GetParam().make([&node] { node.removeFromParent(); }, [&after] { ++after; }));
  // Outside a frame nothing defers the removal: the node is freed inside its own callback.
  for (int i = 0; i < 60; ++i) stepActions(kFrame);
  EXPECT_FALSE(handle);
  EXPECT_EQ(after, 0);
  EXPECT_NEAR(sibling.position().x, 60, 1e-3);  // the other node's actions ran on
}

TEST_P(RemovalInsideCallback, NodeRemovedDuringAFrameGoesAtItsEndAndStopsThere) {
  Node& node = addNode();
  NodeHandle handle = node.handle();
  int after = 0;
  node.runAction(GetParam().make([&node] { node.removeFromParent(); }, [&after] { ++after; }));
  int frame = 0;
  while (handle && frame < 60) {
    frames(1, kFrame);
    ++frame;
  }
  EXPECT_FALSE(handle);
  const int afterAtRemoval = after;
  frames(60, kFrame);
  EXPECT_EQ(after, afterAtRemoval);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RemovalInsideCallback, ::testing::ValuesIn(kRemovalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionFixture, CallbackRemovingAnotherNodeStopsThatNodesActions) {
  Node& first = addNode();
  Node& victim = addNode();
  int victimSteps = 0;
  victim.runAction(RepeatForever::create(CallFunc::create([&] { ++victimSteps; })));
  // Run after the victim's action, so the victim is removed between two of its steps.
  first.runAction(Sequence::create(DelayTime::create(0.05f),
                                   CallFunc::create([&] { victim.removeFromParent(); })));
  for (int i = 0; i < 10; ++i) stepActions(kFrame);
  EXPECT_EQ(victimSteps, 3);
  EXPECT_EQ(scene().childCount(), 1u);
  EXPECT_EQ(first.numberOfRunningActions(), 0u);
}

/// Runs `onDestroy` from its destructor, as an object captured by a callback might.
struct CallsBackWhenDestroyed {
  std::function<void()> onDestroy;
  ~CallsBackWhenDestroyed() { onDestroy(); }
};

TEST_F(ActionFixture, CaptureThatCallsBackWhileBeingDestroyedFindsTheManagerWhole) {
  Node& node = addNode();
  Node& other = addNode();
  other.runAction(RepeatForever::create(MoveBy::create(1, {60, 0})));
  auto capture = std::make_shared<CallsBackWhenDestroyed>();
  capture->onDestroy = [&] {
    other.stopAllActions();
    other.runAction(MoveTo::create(0.5f, {-1, -1}));
  };
  node.runAction(CallFunc::create([capture] {}));
  capture.reset();
  frames(1, kFrame);  // the call is done; destroying it stops and starts actions of `other`
  EXPECT_EQ(other.numberOfRunningActions(), 1u);
  frames(30, kFrame);
  EXPECT_EQ(other.position(), (Vec2{-1, -1}));
}

// --- Callbacks that stop actions. ----------------------------------------------------------

TEST_F(ActionFixture, CallbackStoppingAllActionsOfItsNodeEndsTheRestAtOnce) {
  Node& node = addNode();
  int later = 0;
  node.runAction(Sequence::create(DelayTime::create(0.1f),
                                  CallFunc::create([&] { node.stopAllActions(); }),
                                  CallFunc::create([&] { ++later; })));
  node.runAction(RepeatForever::create(MoveBy::create(1.0f, {60, 0})));
  node.runAction(RepeatForever::create(CallFunc::create([&] { ++later; })));
  frames(6, kFrame);  // 0.1 s: the stop comes before the others' sixth step
  const float stoppedAt = node.position().x;
  EXPECT_NEAR(stoppedAt, 5, 1e-3);
  EXPECT_EQ(later, 5);
  EXPECT_EQ(node.numberOfRunningActions(), 0u);
  frames(10, kFrame);
  EXPECT_EQ(node.position().x, stoppedAt);
  EXPECT_EQ(later, 5);
}

TEST_F(ActionFixture, CallbackMayReplaceItsOwnActionWithANewOne) {
  Node& node = addNode();
  int after = 0;
  node.runAction(Sequence::create(CallFunc::create([&] {
                                    node.stopAllActions();
                                    node.runAction(MoveTo::create(0.5f, {50, 50}));
                                  }),
                                  CallFunc::create([&] { ++after; })));
  frames(1, kFrame);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  EXPECT_EQ(node.position(), (Vec2{0, 0}));  // the new action begins on the next frame
  frames(30, kFrame);
  EXPECT_EQ(node.position(), (Vec2{50, 50}));
}

TEST_F(ActionFixture, StoppingByTagStopsEveryActionWithThatTagOnly) {
  Node& node = addNode();
  Node& other = addNode();
  node.runAction(MoveBy::create(1, {10, 0})).setTag(1);
  node.runAction(RotateBy::create(1, 90)).setTag(2);
  node.runAction(ScaleTo::create(1, 2)).setTag(1);
  other.runAction(MoveBy::create(1, {10, 0})).setTag(1);
  frames(30, kFrame);
  node.stopActionByTag(1);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  EXPECT_EQ(node.getActionByTag(1), nullptr);
  ASSERT_NE(node.getActionByTag(2), nullptr);
  frames(30, kFrame);
  EXPECT_NEAR(node.position().x, 5, 1e-3);  // held where the stop found it
  EXPECT_NEAR(node.scale(), 1.5f, 1e-3);
  EXPECT_EQ(node.rotation(), 90);
  EXPECT_EQ(other.position().x, 10);
}

// --- Pause and order. ---------------------------------------------------------------------

TEST_F(ActionFixture, PausedNodeHoldsItsActionsWhereTheyAre) {
  Node& node = addNode();
  node.runAction(MoveTo::create(1.0f, {100, 0}));
  frames(30, kFrame);
  node.pause();
  frames(120, kFrame);
  EXPECT_NEAR(node.position().x, 50, 1e-3);
  node.resume();
  frames(29, kFrame);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  frames(1, kFrame);
  EXPECT_EQ(node.position().x, 100);
  EXPECT_EQ(node.numberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, ActionStartedDuringAnUpdateTakesItsFirstStepOnTheNext) {
  Node& node = addNode();
  Node& other = addNode();
  int steps = 0;
  // The callback starts an action on a node that comes later in this frame's walk.
  node.runAction(CallFunc::create(
      [&] { other.runAction(RepeatForever::create(CallFunc::create([&] { ++steps; }))); }));
  frames(1, kFrame);
  EXPECT_EQ(steps, 0);
  frames(1, kFrame);
  EXPECT_EQ(steps, 1);
}

TEST_F(ActionFixture, DestroyedNodeTakesItsActionsWithIt) {
  Node& node = addNode();
  NodeHandle handle = node.handle();
  int calls = 0;
  node.runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
  frames(10, kFrame);
  node.removeFromParent();
  EXPECT_FALSE(handle);
  // A new node may reuse the address; it must not inherit anything.
  Node& fresh = addNode();
  frames(60, kFrame);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(fresh.numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
