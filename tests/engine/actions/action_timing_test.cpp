/*
 * Runs actions on nodes of a live scene with chosen frame lengths, and checks on which frame they
 * end, with what value, and how often their calls run. Each test prepares a node, hands it an
 * action, advances the director through `frames`, then reads the node and often its number of
 * running actions. Frame counts are chosen to stop just short of a boundary or right on it, so a
 * rounding error or lost leftover time shows as a wrong frame, count or position. Interval ends
 * and repeat counts are driven by tables of cases; the other tests stand alone.
 */
#include "action_fixture.h"
#include "engine/actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ActionFixture;

constexpr float kFrame = 1 / 60.0f;

// --- Interval actions end exactly on their final value, on the frame that crosses. ---------

struct EndCase {
  const char* name;
  // Runs before the action is started, so that the action finds this state as its starting point.
  std::function<void(Node&)> prepare;
  // A factory rather than a stored action, because running an action takes ownership of it and the
  // table is const.
  std::function<std::unique_ptr<FiniteTimeAction>()> make;  ///< each lasts 0.7 s
  // Flattens the property under test to floats, so that one comparison serves positions, angles,
  // scales and opacity alike.
  std::function<std::vector<float>(const Node&)> read;
  // Compared with `==`, without tolerance.
  std::vector<float> expected;
};

// The case stands for itself in test listings by its name, not by its bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

std::vector<float> position(const Node& n) { return {n.position().x, n.position().y}; }
std::vector<float> rotation(const Node& n) { return {n.rotation()}; }
std::vector<float> scale(const Node& n) { return {n.scaleX(), n.scaleY()}; }
std::vector<float> opacity(const Node& n) { return {static_cast<float>(n.opacity())}; }

const EndCase kEndCases[] = {
    {"MoveTo",
     [](Node& n) { n.setPosition(10, 20); },
     [] {
       return MoveTo::create(0.7f, {123.4f, -56.7f});
     },
     position,
     {123.4f, -56.7f}},
    {"MoveBy",
     [](Node& n) { n.setPosition(0.1f, 0.3f); },
     [] {
       return MoveBy::create(0.7f, {0.2f, 0.1f});
     },
     position,
     {0.1f + 0.2f, 0.3f + 0.1f}},
    {"RotateTo",
     [](Node& n) { n.setRotation(5); },
     [] { return RotateTo::create(0.7f, -20); },
     rotation,
     {-20}},
    {"RotateToTurnsStraightBack",
     [](Node& n) { n.setRotation(350); },
     [] { return RotateTo::create(0.7f, 10); },
     rotation,
     {10}},
    {"RotateBy",
     [](Node& n) { n.setRotation(0.1f); },
     [] { return RotateBy::create(0.7f, 33.3f); },
     rotation,
     {0.1f + 33.3f}},
    {"ScaleTo",
     [](Node& n) { n.setScale(0.7f); },
     [] { return ScaleTo::create(0.7f, 1.15f); },
     scale,
     {1.15f, 1.15f}},
    {"ScaleToPerAxis",
     [](Node&) {},
     [] { return ScaleTo::create(0.7f, 2, 0.5f); },
     scale,
     {2, 0.5f}},
    {"ScaleBy",
     [](Node& n) { n.setScale(0.1f); },
     [] { return ScaleBy::create(0.7f, 3); },
     scale,
     {0.1f * 3, 0.1f * 3}},
    {"FadeTo", [](Node&) {}, [] { return FadeTo::create(0.7f, 77); }, opacity, {77}},
    {"FadeIn",
     [](Node& n) { n.setOpacity(0); },
     [] { return FadeIn::create(0.7f); },
     opacity,
     {255}},
    {"FadeOut", [](Node&) {}, [] { return FadeOut::create(0.7f); }, opacity, {0}},
    {"EaseBackOut",
     [](Node&) {},
     [] {
       // This curve overshoots its target on the way, so the exact end shows that the last step
       // lands on the target itself.
       return EaseBackOut::create(MoveTo::create(0.7f, {640, 1136}));
     },
     position,
     {640, 1136}},
    {"EaseElasticInOut",
     [](Node&) {},
     [] { return EaseElasticInOut::create(RotateTo::create(0.7f, 12.3f)); },
     rotation,
     {12.3f}},
    {"EaseBounceOut",
     [](Node& n) { n.setPosition(0.3f, 0.7f); },
     [] {
       return EaseBounceOut::create(MoveBy::create(0.7f, {0.1f, 0.2f}));
     },
     position,
     {0.3f + 0.1f, 0.7f + 0.2f}},
    {"EaseInRate",
     [](Node&) {},
     [] { return EaseIn::create(ScaleTo::create(0.7f, 1.15f), 3); },
     scale,
     {1.15f, 1.15f}},
    {"EaseExponentialInOut",
     [](Node&) {},
     [] {
       return EaseExponentialInOut::create(MoveTo::create(0.7f, {100, 0}));
     },
     position,
     {100, 0}},
};

class IntervalEnd : public ActionFixture, public ::testing::WithParamInterface<EndCase> {};

// At 60 frames a second 0.7 s is 42 frames: 41 frames give 0.683 s and the action must still run,
// the 42nd must end it. Adding up 1/60 in float is inexact, and that error must not cost an extra
// frame.
TEST_P(IntervalEnd, ReachesFinalValueExactlyOnTheCrossingFrame) {
  const EndCase& c = GetParam();
  Node& node = addNode();
  c.prepare(node);
  node.runAction(c.make());
  frames(41, kFrame);  // 0.683 s
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  // Guards against an action that jumps to its end early; one differing component is enough to
  // pass.
  EXPECT_NE(c.read(node), c.expected);
  frames(1, kFrame);  // 0.700 s
  EXPECT_EQ(c.read(node), c.expected);
  EXPECT_EQ(node.numberOfRunningActions(), 0u);
}

// The generator uses the case name as the test name, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Actions, IntervalEnd, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionFixture, OneSecondActionEndsOnFrameSixty) {
  Node& node = addNode();
  node.runAction(MoveTo::create(1.0f, {60, 0}));
  frames(59, kFrame);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  // 60 units in 60 frames is one unit a frame, so 59 frames give about 59; the end value below is
  // compared exactly.
  EXPECT_NEAR(node.position().x, 59, 1e-3);
  frames(1, kFrame);
  EXPECT_EQ(node.numberOfRunningActions(), 0u);
  EXPECT_EQ(node.position().x, 60);
}

TEST_F(ActionFixture, BrokenFrameTimesDoNotThrowAnActionOff) {
  Node& node = addNode();
  node.runAction(MoveTo::create(1.0f, {60, 0}));
  // A NaN, negative or infinite frame must count as no time at all. The node stays at 0, and the
  // move afterwards still needs its full 60 good frames.
  for (float broken : {std::nanf(""), -5.0f, std::numeric_limits<float>::infinity()}) {
    frames(1, broken);
  }
  EXPECT_EQ(node.position().x, 0);
  frames(59, kFrame);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  frames(1, kFrame);
  EXPECT_EQ(node.position().x, 60);
}

// --- Containers hand leftover time on. -------------------------------------------------

TEST_F(ActionFixture, SequencePassesLeftoverTimeToTheNextPart) {
  Node& node = addNode();
  node.runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(0.5f, {100, 0})));
  std::vector<float> xs;
  // The clock reads 0.4, 0.8 and 1.2 s. The first step covers 0.4 / 0.5 of 100, which is 80; the
  // third passes the total of 1.0 s and must stop at exactly 200.
  for (int i = 0; i < 3; ++i) {
    frames(1, 0.4f);
    xs.push_back(node.position().x);
  }
  EXPECT_NEAR(xs[0], 80, 1e-3);
  EXPECT_NEAR(xs[1], 160, 1e-3);  // 0.5 s of the first move, 0.3 s of the second
  EXPECT_EQ(xs[2], 200);
  EXPECT_EQ(node.numberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, NestedContainersPassLeftoverTimeOutward) {
  Node& node = addNode();
  int calls = 0;
  // The call is due at 0.3 + 0.3 + 2 * 0.1 = 0.8 s. If each part dropped its leftover, the second
  // delay would end only on the fourth frame and the call would miss it.
  node.runAction(Sequence::create(
      Sequence::create(DelayTime::create(0.3f), DelayTime::create(0.3f)),
      Repeat::create(DelayTime::create(0.1f), 2), CallFunc::create([&] { ++calls; })));
  frames(3, 0.25f);  // 0.75 s: the inner sequence ended at 0.6, one delay of the repeat done
  EXPECT_EQ(calls, 0);
  frames(1, 0.25f);  // 1.0 s >= 0.8 s
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionFixture, CountDownCallsOnTheFrameItsTimeIsUp) {
  // In, hold, out, hold, then start: 0.4 + 0.5 + 0.4 + 0.2 = 1.5 s, 90 frames.
  Node& node = addNode();
  node.setPosition(940, 568);
  // Stays 0 if the call never runs, since the loop counts frames from 1.
  int startedAtFrame = 0;
  int frame = 0;
  node.runAction(Sequence::create(
      EaseBackOut::create(MoveTo::create(0.4f, {320, 568})), DelayTime::create(0.5f),
      EaseBackIn::create(MoveTo::create(0.4f, {-300, 568})), DelayTime::create(0.2f),
      CallFunc::create([&] { startedAtFrame = frame; })));
  // The callback reads `frame` by reference, so the loop must use the outer variable. The parts
  // end on frames 24, 54, 78 and 90; running on to 100 lets a late call show its frame number.
  for (frame = 1; frame <= 100; ++frame) frames(1, kFrame);
  EXPECT_EQ(startedAtFrame, 90);
  EXPECT_EQ(node.position(), (Vec2{-300, 568}));
}

TEST_F(ActionFixture, SpawnRunsPartsTogetherAndLastsAsLongAsTheLongest) {
  Node& node = addNode();
  node.runAction(Spawn::create(MoveTo::create(1.0f, {100, 0}), RotateBy::create(0.5f, 90)));
  // 0.25 is exact in float, so two frames make exactly 0.5 s: the rotation is finished, the move
  // halfway, and the spawn still counts as one running action.
  frames(2, 0.25f);
  EXPECT_EQ(node.rotation(), 90);
  EXPECT_NEAR(node.position().x, 50, 1e-3);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
  frames(2, 0.25f);
  EXPECT_EQ(node.position().x, 100);
  EXPECT_EQ(node.numberOfRunningActions(), 0u);
}

// --- Repeats. ------------------------------------------------------------------------------

struct RepeatCase {
  const char* name;
  int times;
  float partSeconds;  ///< 0: the repeated part is the call alone
  float dt;
  int steps;
  // Total calls after `steps` frames of `dt` seconds each.
  int expectedCalls;
  bool expectedDone;
};

// The case stands for itself in test listings by its name, not by its bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatCount : public ActionFixture, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCount, CallsExactlyAsOftenAsDue) {
  const RepeatCase& c = GetParam();
  Node& node = addNode();
  int calls = 0;
  auto call = CallFunc::create([&] { ++calls; });
  // Declared as the base type because the two branches below build different kinds of action.
  std::unique_ptr<FiniteTimeAction> part;
  if (c.partSeconds > 0) {
    part = Sequence::create(DelayTime::create(c.partSeconds), std::move(call));
  } else {
    part = std::move(call);
  }
  node.runAction(Repeat::create(std::move(part), c.times));
  frames(c.steps, c.dt);
  EXPECT_EQ(calls, c.expectedCalls);
  EXPECT_EQ(node.numberOfRunningActions() == 0, c.expectedDone);
}

// A run of 0.1 s takes 6 frames, so 29 frames hold 4 full runs and 30 hold 5. A single step of 10
// s must make up all 5 runs, and an instant part runs its 3 times within one frame.
INSTANTIATE_TEST_SUITE_P(
    Actions, RepeatCount,
    ::testing::Values(RepeatCase{"BeforeTheLast", 5, 0.1f, kFrame, 29, 4, false},
                      RepeatCase{"AllOnTime", 5, 0.1f, kFrame, 30, 5, true},
                      RepeatCase{"LongStepMakesAllUp", 5, 0.1f, 10, 1, 5, true},
                      RepeatCase{"NoMoreThanAsked", 5, 0.1f, kFrame, 200, 5, true},
                      RepeatCase{"InstantPartAllAtOnce", 3, 0, kFrame, 1, 3, true},
                      RepeatCase{"ZeroTimes", 0, 0.1f, kFrame, 10, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionFixture, RepeatStartsEachRunFromWhereTheLastEnded) {
  Node& node = addNode();
  node.runAction(Repeat::create(MoveBy::create(0.25f, {10, 0}), 4));
  // Ten steps make 1.25 s, while the four runs need 1 s; the surplus must add nothing. Restarting
  // each run from the origin would leave the node at 10 instead of 40.
  frames(10, 0.125f);
  EXPECT_FLOAT_EQ(node.position().x, 40);
}

TEST_F(ActionFixture, RepeatForeverDoesNotDriftOverAThousandSeconds) {
  Node& node = addNode();
  int calls = 0;
  node.runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }))));
  // 60000 frames are 1000 s, two calls a second. Losing a single frame per run would make each
  // last 31 frames and give just 1935 calls.
  frames(60000, kFrame);
  EXPECT_EQ(calls, 2000);
  EXPECT_EQ(node.numberOfRunningActions(), 1u);
}

TEST_F(ActionFixture, RepeatForeverCarriesLeftoverIntoTheNextRun) {
  Node& node = addNode();
  node.runAction(RepeatForever::create(MoveBy::create(0.3f, {1, 0})));
  // Were the leftover dropped, each run would take two frames, and nine frames would reach only
  // about 4.67.
  frames(9, 0.2f);  // 1.8 s: six runs, none of them cut short
  EXPECT_NEAR(node.position().x, 6, 1e-4);
}

// An instant uses up no time, so repeating it until the step's time is spent would never finish.
// One run per step is the rule, unlike `Repeat`, which makes its whole count at once.
TEST_F(ActionFixture, RepeatForeverOfAnInstantRunsOncePerStep) {
  Node& node = addNode();
  int calls = 0;
  node.runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  frames(10, kFrame);
  EXPECT_EQ(calls, 10);
}

TEST_F(ActionFixture, RockingSwingsBetweenItsEndsForever) {
  Node& node = addNode();
  node.setRotation(20);
  node.runAction(
      RepeatForever::create(Sequence::create(EaseSineInOut::create(RotateTo::create(0.3f, -10)),
                                             EaseSineInOut::create(RotateTo::create(0.3f, 10)))));
  std::vector<float> ends;
  for (int i = 0; i < 4; ++i) {
    // 18 frames are one swing of 0.3 s, so the angle is read at each turning point. The start at
    // 20 affects the first swing alone.
    frames(18, kFrame);
    ends.push_back(node.rotation());
  }
  EXPECT_EQ(ends, (std::vector<float>{-10, 10, -10, 10}));
}

// --- Blink. --------------------------------------------------------------------------------

TEST_F(ActionFixture, BlinkHidesThenShowsEachBlinkAndEndsAsItStarted) {
  Node& node = addNode();
  node.runAction(Blink::create(1.0f, 2));
  std::string seen;
  // Each blink lasts 0.5 s, hidden in its first half and shown in its second. So 0.6 s is 0.1 s
  // into the second blink, hidden, and 0.8 s is 0.3 s into it, shown.
  for (float dt : {0.1f, 0.2f, 0.3f, 0.2f, 0.2f}) {  // t = 0.1, 0.3, 0.6, 0.8, 1.0
    frames(1, dt);
    seen += node.isVisible() ? 'S' : 'H';
  }
  EXPECT_EQ(seen, "HSHSS");
  EXPECT_EQ(node.numberOfRunningActions(), 0u);

  Node& hidden = addNode();
  hidden.setVisible(false);
  hidden.runAction(Blink::create(1.0f, 2));
  // 0.9 s falls in the shown half of the second blink, even for a node that began hidden. The next
  // frame passes 1.0 s and must bring back the hidden state.
  frames(3, 0.3f);
  EXPECT_TRUE(hidden.isVisible());
  frames(1, 0.3f);
  EXPECT_FALSE(hidden.isVisible());
}

TEST_F(ActionFixture, StoppingABlinkShowsTheNodeAgain) {
  Node& node = addNode();
  node.runAction(RepeatForever::create(Blink::create(10, 20)));
  // A blink lasts 10 / 20 = 0.5 s, so at 0.1 s the node is in the hidden half. Without that, the
  // final check would prove nothing.
  frames(1, 0.1f);
  ASSERT_FALSE(node.isVisible());
  // The stop has to reach the blink through the `RepeatForever` around it, or the node would stay
  // hidden for good.
  node.stopAllActions();
  EXPECT_TRUE(node.isVisible());
}

}  // namespace
}  // namespace engine
