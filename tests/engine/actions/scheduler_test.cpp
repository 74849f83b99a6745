/*
 * Drives a Scheduler with made-up frame lengths and checks which callbacks run, how often and in
 * what order. No clock is involved: time passes when a test calls update(dt), and a target is just
 * an address that serves as identity. Timers are told apart by target and key, while per-frame
 * updates belong to a target and carry a priority. Later tests change the schedule from inside a
 * running callback or a dying capture, and the last ones feed in unusable or huge frame times.
 */
#include "engine/scheduler.h"

#include "engine/frame_time.h"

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

// Distinct addresses to stand for targets.
int targetA;
int targetB;

void runFrames(Scheduler& scheduler, int frames, float dt) {
  for (int i = 0; i < frames; ++i) scheduler.update(dt);
}

struct TimingCase {
  const char* name;
  // Seconds between calls; 0 asks for a call in each update.
  float interval;
  // Time until the first call. With 0, a timer that has an interval first waits one whole
  // interval.
  float delay;
  float dt;
  int frames;
  int expectedCalls;
};

// The case stands for itself in test listings by its name, not by its bytes.
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class SchedulerTiming : public ::testing::TestWithParam<TimingCase> {};

// 1/60 has no exact float form, so sixty of them need not add up to exactly 1. The cases with 60
// and 60000 frames pass only if the scheduler allows for that rounding and does not let it pile
// up.
TEST_P(SchedulerTiming, CallsAtDueMomentsWithoutDrift) {
  const TimingCase& c = GetParam();
  Scheduler scheduler;
  int calls = 0;
  scheduler.schedule([&](float) { ++calls; }, &targetA, "tick", c.interval,
                     Scheduler::kRepeatForever, c.delay);
  runFrames(scheduler, c.frames, c.dt);
  EXPECT_EQ(calls, c.expectedCalls);
}

// In EveryFrameAfterDelay the second frame of 0.05 reaches the delay of 0.1 and frames 3, 4 and 5
// call again, which makes 4. In LongFrameMakesUpCalls a single frame of 3.5 s passes the due
// moments 1, 2 and 3, so one update makes three calls.
INSTANTIATE_TEST_SUITE_P(
    Frames, SchedulerTiming,
    ::testing::Values(TimingCase{"OneSecondNotYetAfter59Frames", 1.0f, 0, 1 / 60.0f, 59, 0},
                      TimingCase{"OneSecondOnceAfter60Frames", 1.0f, 0, 1 / 60.0f, 60, 1},
                      TimingCase{"OneSecondStillOnceAfter119Frames", 1.0f, 0, 1 / 60.0f, 119, 1},
                      TimingCase{"OneSecondFor1000Seconds", 1.0f, 0, 1 / 60.0f, 60000, 1000},
                      TimingCase{"TenthFor1000Seconds", 0.1f, 0, 1 / 60.0f, 60000, 10000},
                      // 0.7 s frames: due at 1, 2, 3 ... land in frames 2, 3, 5, 6, 8, 9, 10.
                      TimingCase{"LeftoverCarriesOver", 1.0f, 0, 0.7f, 10, 7},
                      // First at 0.5, then 1.5 and 2.5.
                      TimingCase{"DelayThenInterval", 1.0f, 0.5f, 0.25f, 12, 3},
                      TimingCase{"DelayNotYetReached", 1.0f, 0.5f, 0.25f, 1, 0},
                      TimingCase{"EveryFrame", 0, 0, 1 / 60.0f, 10, 10},
                      TimingCase{"EveryFrameAfterDelay", 0, 0.1f, 0.05f, 5, 4},
                      TimingCase{"LongFrameMakesUpCalls", 1.0f, 0, 3.5f, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scheduler, RepeatCountsExtraCallsAfterTheFirst) {
  Scheduler scheduler;
  int calls = 0;
  // The 2 comes on top of the first call: due at 0.5, 1.0 and 1.5. The third falls in frame 6, and
  // the remaining 14 frames show that the timer is gone.
  scheduler.schedule([&](float) { ++calls; }, &targetA, "three", 0.5f, 2);
  runFrames(scheduler, 20, 0.25f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(scheduler.isScheduled(&targetA, "three"));
}

TEST(Scheduler, ScheduleOnceRunsOnceAfterItsDelayOrOnTheNextUpdate) {
  Scheduler scheduler;
  std::vector<std::string> calls;
  scheduler.scheduleOnce([&](float) { calls.push_back("later"); }, &targetA, "later", 2.0f);
  scheduler.scheduleOnce([&](float) { calls.push_back("now"); }, &targetA, "now", 0);
  scheduler.update(1.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"now"});
  // Brings the total to 1.99 s, just short of the delay of 2.
  scheduler.update(0.99f);
  EXPECT_EQ(calls.size(), 1u);
  // The first of these frames reaches 2.0 s; the others leave room for rounding and would expose a
  // second call.
  runFrames(scheduler, 5, 0.01f);
  EXPECT_EQ(calls, (std::vector<std::string>{"now", "later"}));
  EXPECT_FALSE(scheduler.isScheduled(&targetA, "later"));
}

TEST(Scheduler, CallbackArgumentIsTheTimeTheCallStandsFor) {
  Scheduler scheduler;
  std::vector<float> delayed, everyFrame;
  // Due at 0.25 and 1.25. The first call stands for the delay and the second for the interval, so
  // the arguments are 0.25 and 1.0, although each frame lasts 0.25.
  scheduler.schedule([&](float dt) { delayed.push_back(dt); }, &targetA, "d", 1.0f, 1, 0.25f);
  scheduler.schedule([&](float dt) { everyFrame.push_back(dt); }, &targetA, "f", 0);
  runFrames(scheduler, 5, 0.25f);
  // Quarters are exact in binary, so comparing floats for equality holds here.
  EXPECT_EQ(delayed, (std::vector<float>{0.25f, 1.0f}));
  EXPECT_EQ(everyFrame, std::vector<float>(5, 0.25f));
}

TEST(Scheduler, UpdatesRunByPriorityThenArrivalAndBeforeTimers) {
  Scheduler scheduler;
  std::vector<std::string> order;
  int c, d;
  // Registered first yet expected last: timers wait until the updates of all priorities are done.
  scheduler.schedule([&](float) { order.push_back("timer"); }, &targetA, "t", 0);
  scheduler.scheduleUpdate(&targetA, 5, [&](float) { order.push_back("a5"); });
  scheduler.scheduleUpdate(&targetB, -1, [&](float) { order.push_back("b-1"); });
  scheduler.scheduleUpdate(&c, 5, [&](float) { order.push_back("c5"); });
  scheduler.scheduleUpdate(&d, 0, [&](float) { order.push_back("d0"); });
  scheduler.update(0.1f);
  // Lower numbers run first; a5 and c5 share a priority, so the one scheduled earlier leads.
  EXPECT_EQ(order, (std::vector<std::string>{"b-1", "d0", "a5", "c5", "timer"}));
}

TEST(Scheduler, UnscheduleInsideItsOwnCallbackKeepsTheCallbackAliveUntilItReturns) {
  Scheduler scheduler;
  int calls = 0;
  std::string seen;
  // The captured string would be freed with the callback; reading it afterwards catches that.
  std::string text(100, 'x');
  scheduler.schedule(
      [&, text](float) {
        ++calls;
        scheduler.unschedule(&targetA, "self");
        // Has to come after unschedule. A hundred characters are more than the usual std::string
        // keeps inside itself, so the captured text lies on the heap and would be gone if the
        // callback had been freed.
        seen = text;
      },
      &targetA, "self", 0.1f);
  scheduler.update(1.0f);  // due ten times; the first call ends it
  scheduler.update(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, text);
  EXPECT_FALSE(scheduler.isScheduled(&targetA, "self"));
}

TEST(Scheduler, UnschedulingFromACallbackStopsLaterCallbacksInTheSameFrame) {
  Scheduler scheduler;
  std::vector<std::string> calls;
  scheduler.scheduleUpdate(&targetB, 0, [&](float) {
    calls.push_back("b-update");
    // Neither of targetA's callbacks has had its turn yet: its update has priority 1, after this
    // one at 0, and its timer comes after the updates. Both must be skipped in this very frame.
    scheduler.unscheduleAllForTarget(&targetA);
  });
  scheduler.scheduleUpdate(&targetA, 1, [&](float) { calls.push_back("a-update"); });
  scheduler.schedule([&](float) { calls.push_back("a-timer"); }, &targetA, "t", 0);
  scheduler.schedule([&](float) { calls.push_back("b-timer"); }, &targetB, "t", 0);
  runFrames(scheduler, 2, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"b-update", "b-timer", "b-update", "b-timer"}));
  EXPECT_FALSE(scheduler.isUpdateScheduled(&targetA));
  EXPECT_TRUE(scheduler.isScheduled(&targetB, "t"));
}

TEST(Scheduler, WhatIsScheduledDuringAnUpdateStartsOnTheNextOne) {
  Scheduler scheduler;
  std::vector<std::string> calls;
  scheduler.schedule(
      [&](float) {
        calls.push_back("old");
        // Rescheduling its own key: the old one is not called again.
        scheduler.schedule([&](float) { calls.push_back("new"); }, &targetA, "k", 0);
        scheduler.scheduleUpdate(&targetB, 0, [&](float) { calls.push_back("update"); });
      },
      &targetA, "k", 0);
  scheduler.update(0.1f);
  EXPECT_EQ(calls, std::vector<std::string>{"old"});
  scheduler.update(0.1f);
  // The update was scheduled after "new" but runs before it, as updates precede timers.
  EXPECT_EQ(calls, (std::vector<std::string>{"old", "update", "new"}));
}

TEST(Scheduler, PausedTargetNeitherRunsNorAccumulatesTime) {
  Scheduler scheduler;
  int timerCalls = 0, updateCalls = 0, otherCalls = 0;
  scheduler.schedule([&](float) { ++timerCalls; }, &targetA, "t", 1.0f);
  scheduler.scheduleUpdate(&targetA, 0, [&](float) { ++updateCalls; });
  scheduler.schedule([&](float) { ++otherCalls; }, &targetB, "t", 1.0f);
  scheduler.update(0.5f);
  scheduler.pauseTarget(&targetA);
  runFrames(scheduler, 10, 1.0f);
  EXPECT_EQ(timerCalls, 0);
  EXPECT_EQ(updateCalls, 1);
  // The other target goes from 0.5 s to 10.5 s and so passes ten whole seconds.
  EXPECT_EQ(otherCalls, 10);
  scheduler.resumeTarget(&targetA);
  // The 0.5 s gathered before the pause still counts, the ten paused seconds do not: 0.5 + 0.49 =
  // 0.99 is too short, and 0.01 more completes the interval.
  scheduler.update(0.49f);
  EXPECT_EQ(timerCalls, 0);
  scheduler.update(0.01f);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(updateCalls, 3);
}

TEST(Scheduler, ScheduledPausedWaitsForResume) {
  Scheduler scheduler;
  int calls = 0;
  scheduler.scheduleOnce([&](float) { ++calls; }, &targetA, "t", 0, true);
  scheduler.scheduleUpdate(
      &targetA, 0, [&](float) { ++calls; }, true);
  runFrames(scheduler, 3, 0.1f);
  EXPECT_EQ(calls, 0);
  // Resuming works on the target, so one call releases both the timer and the update, and each
  // runs once in the next frame.
  scheduler.resumeTarget(&targetA);
  scheduler.update(0.1f);
  EXPECT_EQ(calls, 2);
}

TEST(Scheduler, KeysAreSeparatePerTarget) {
  Scheduler scheduler;
  int a = 0, b = 0;
  scheduler.schedule([&](float) { ++a; }, &targetA, "same", 0);
  scheduler.schedule([&](float) { ++b; }, &targetB, "same", 0);
  scheduler.unschedule(&targetA, "same");
  scheduler.update(0.1f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

/// Runs `onDestroy` from its destructor, as an object captured by a callback might.
struct CallsBackWhenDestroyed {
  // Must be set before the object dies: calling an empty std::function throws, and an exception
  // leaving a destructor ends the program.
  std::function<void()> onDestroy;
  ~CallsBackWhenDestroyed() { onDestroy(); }
};

TEST(Scheduler, CaptureThatCallsBackWhileBeingDestroyedFindsTheSchedulerWhole) {
  Scheduler scheduler;
  int calls = 0;
  scheduler.schedule([&](float) { ++calls; }, &targetB, "every", 0);
  // Shared, so that copies of the callback refer to one object and onDestroy runs once, when the
  // last of them goes.
  auto capture = std::make_shared<CallsBackWhenDestroyed>();
  capture->onDestroy = [&] {
    scheduler.unscheduleAllForTarget(&targetB);
    scheduler.scheduleOnce([&](float) { calls += 10; }, &targetB, "again", 0);
  };
  scheduler.scheduleOnce([capture](float) {}, &targetA, "once", 0);
  // Gives up the test's own reference; otherwise the object would outlive the callback and die
  // only at the end of the test.
  capture.reset();
  scheduler.update(0.1f);  // "once" ends; destroying it reshapes the lists
  EXPECT_EQ(calls, 1);
  scheduler.update(0.1f);
  // 1 from "every" in the first update plus 10 from "again" in the second; 12 would mean that
  // "every" had survived.
  EXPECT_EQ(calls, 11);
}

TEST(Scheduler, BrokenFrameTimesCountAsZero) {
  Scheduler scheduler;
  int calls = 0;
  std::vector<float> everyFrame;
  scheduler.schedule([&](float) { ++calls; }, &targetA, "t", 1.0f);
  scheduler.scheduleUpdate(&targetA, 0, [&](float dt) { everyFrame.push_back(dt); });
  // A broken time still makes a frame: the per-frame update runs with 0, while the timer does not
  // advance.
  for (float broken : {std::nanf(""), -5.0f, std::numeric_limits<float>::infinity()}) {
    scheduler.update(broken);
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(everyFrame, std::vector<float>(3, 0.0f));
  // The timer must still need its full 60 frames. A NaN added to its elapsed time would stay there
  // and keep it from ever coming due.
  runFrames(scheduler, 59, 1 / 60.0f);
  EXPECT_EQ(calls, 0);
  runFrames(scheduler, 1, 1 / 60.0f);
  EXPECT_EQ(calls, 1);
}

TEST(Scheduler, StallIsCutShortInsteadOfFreezing) {
  Scheduler scheduler;
  int calls = 0;
  scheduler.schedule([&](float) { ++calls; }, &targetA, "tiny", 1e-6f);
  // An hour at a millionth of a second makes 3.6 billion due calls, more than a 32-bit int can
  // count; the cap ends the update long before that.
  scheduler.update(3600.0f);
  EXPECT_EQ(calls, kMaxCatchUpRuns);
}

}  // namespace
}  // namespace engine
