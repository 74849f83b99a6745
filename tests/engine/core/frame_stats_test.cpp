/*
 * Checks how frame times are collected and condensed: first the percentile arithmetic on plain
 * lists, then the grouping of recorded frames by screen, and last the recording done while the
 * director steps frames. The director is a shared singleton that is handed a pointer to the
 * statistics, so the pointer has to be cleared once a test is over.
 */
#include "engine/frame_stats.h"

#include "engine/director.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using engine::FrameStats;
using engine::FrameSummary;
using engine::FrameTiming;

FrameTiming frameOf(const std::string& screen, double ms) {
  FrameTiming timing;
  timing.screen = screen;
  timing.drawMs = ms;
  return timing;
}

std::vector<float> oneToHundred() {
  std::vector<float> times(100);
  std::iota(times.begin(), times.end(), 1.0f);
  return times;
}

TEST(FrameStats, SummaryTakesPercentilesByNearestRankAndCountsLongFrames) {
  struct Case {
    const char* what;
    std::vector<float> times;
    FrameSummary expected;
  };
  const std::vector<Case> cases = {
      {"none", {}, {}},
      {"one frame is every percentile", {20}, {1, 20, 20, 20, 20, 1, 0}},
      {"1 to 100 ms, shuffled", {}, {100, 50, 95, 99, 100, 84, 67}},
      {"the thresholds themselves are not over",
       {16.7f, 33, 33.1f},
       {3, 33, 33.1f, 33.1f, 33.1f, 2, 1}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    // The row of 100 gets its times here in falling order, so `summarize` can't rely on sorted
    // input. Rank 95 of 100 is 95 ms; 17 to 100 make 84 frames over 16.7 ms, and 34 to 100 make 67
    // over 33 ms.
    if (c.expected.frames == 100) {
      c.times = oneToHundred();
      std::reverse(c.times.begin(), c.times.end());
    }
    const FrameSummary got = FrameStats::summarize(c.times);
    EXPECT_EQ(got.frames, c.expected.frames);
    // Fractional ranks round up: with three times, p50 takes rank 2 (from 1.5), which is 33 ms,
    // and p95 takes rank 3 (from 2.85), which is 33.1 ms.
    EXPECT_FLOAT_EQ(got.p50Ms, c.expected.p50Ms);
    EXPECT_FLOAT_EQ(got.p95Ms, c.expected.p95Ms);
    EXPECT_FLOAT_EQ(got.p99Ms, c.expected.p99Ms);
    EXPECT_FLOAT_EQ(got.worstMs, c.expected.worstMs);
    EXPECT_EQ(got.over16_7Ms, c.expected.over16_7Ms);
    EXPECT_EQ(got.over33Ms, c.expected.over33Ms);
  }
}

TEST(FrameStats, FramesAreSummedByScreenAndTheSlowestKeptWhole) {
  FrameStats stats;
  // "Title" gets 3, 6 and so on up to 30, ten frames; the slowest left for "Main" is 29.
  for (int i = 1; i <= 30; ++i) stats.record(frameOf(i % 3 == 0 ? "Title" : "Main", i));
  EXPECT_EQ(stats.overall().frames, 30u);
  EXPECT_EQ(stats.byScreen().at("Title").frames, 10u);
  EXPECT_EQ(stats.byScreen().at("Main").worstMs, 29);

  ASSERT_EQ(stats.slowest().size(), FrameStats::kSlowestKept);
  EXPECT_EQ(stats.slowest().front().totalMs(), 30);
  EXPECT_EQ(stats.slowest().front().screen, "Title");
  // Sorted slowest first, the kept frames run from 30 down to 21.
  EXPECT_EQ(stats.slowest().back().totalMs(), 21);
}

class DirectorFrameStatsTest : public ::testing::Test {
 protected:
  // The statistics are a local of the test body and already gone here, so the singleton must not
  // keep their address.
  ~DirectorFrameStatsTest() override { director.setFrameStats(nullptr); }

  engine_test::DirectorFixture fixture;
  engine::Director& director = engine::Director::instance();
};

TEST_F(DirectorFrameStatsTest, ShownFramesAreTimedByTheirRunningScreen) {
  auto scene = std::make_unique<engine::Scene>();
  director.runWithScene(std::move(scene));
  director.stepFrame(1.0f / 60);  // not timed: no statistics asked for yet

  FrameStats stats;
  director.setFrameStats(&stats);
  for (int i = 0; i < 3; ++i) director.stepFrame(1.0f / 60);
  director.stopAnimation();  // the background: nothing is shown
  director.stepFrame(1.0f / 60);

  ASSERT_EQ(stats.overall().frames, 3u);
  EXPECT_EQ(stats.byScreen().count("Scene"), 1u);
  EXPECT_EQ(stats.slowest().front().screen, "Scene");
  // Which of the three was slowest can't be predicted. The untimed first step still advanced the
  // frame number, hence 2 to 4.
  EXPECT_GE(stats.slowest().front().frame, 2u);
  EXPECT_LE(stats.slowest().front().frame, 4u);
}

}  // namespace
