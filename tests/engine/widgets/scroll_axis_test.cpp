#include "scroll_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::ScrollAxis;

struct FlingPath {
  float rest = 0;      ///< offset where the motion ended
  float farthest = 0;  ///< largest offset on the way
  float seconds = 0;
};

/// Releases at `velocity` from `start` and steps at `dt` until the motion ends.
FlingPath fling(float start, float velocity, float dt, float lower, float upper) {
  ScrollAxis axis;
  axis.setBounds(lower, upper);
  axis.setStretchLimit(370);
  axis.jumpTo(start);
  axis.beginDrag();
  axis.release(velocity);
  FlingPath run{start, start, 0};
  while (axis.isMoving() && run.seconds < 30) {
    axis.step(dt);
    run.seconds += dt;
    run.farthest = std::max(run.farthest, axis.offset());
  }
  run.rest = axis.offset();
  return run;
}

TEST(ScrollAxis, AFlingTravelsTheSameWayWhateverTheFrameRate) {
  for (float velocity : {300.0f, 1200.0f, -2500.0f, 20000.0f}) {
    SCOPED_TRACE(velocity);
    const FlingPath at60 = fling(0, velocity, 1.0f / 60, -1e6f, 1e6f);
    // Speed falls by e^-3 a second: the whole way is v / 3 (the fastest fling is capped).
    const float capped =
        std::clamp(velocity, -ScrollAxis::kMaxFlingSpeed, ScrollAxis::kMaxFlingSpeed);
    EXPECT_NEAR(at60.rest, capped / ScrollAxis::kFlingDecay, 3);
    for (float dt : {1.0f / 30, 1.0f / 120, 0.25f}) {
      EXPECT_NEAR(fling(0, velocity, dt, -1e6f, 1e6f).rest, at60.rest, 3) << "dt " << dt;
    }
  }
}

TEST(ScrollAxis, AnOvershootStaysShortAndEndsExactlyOnTheEdge) {
  for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 120}) {
    SCOPED_TRACE(dt);
    const FlingPath run = fling(-100, 3000, dt, -1000, 0);
    EXPECT_GT(run.farthest, 0);
    EXPECT_LT(run.farthest, 370);
    EXPECT_EQ(run.rest, 0);
    EXPECT_LT(run.seconds, 2);
  }
  // Far faster than any finger: held at the stretch limit, then back.
  const FlingPath wild = fling(-10, 8000, 1.0f / 60, -1000, 0);
  EXPECT_LE(wild.farthest, 370);
  EXPECT_EQ(wild.rest, 0);
}

TEST(ScrollAxis, WithoutBounceAFlingStopsOnTheEdgeAndADragCannotPassIt) {
  ScrollAxis axis;
  axis.setBounds(-1000, 0);
  axis.setStretchLimit(370);
  axis.setBounceEnabled(false);
  axis.jumpTo(-100);
  axis.beginDrag();
  axis.dragBy(250);
  EXPECT_EQ(axis.offset(), 0);
  axis.dragBy(-30);  // turning back moves at once: the surplus was dropped
  EXPECT_EQ(axis.offset(), -30);
  axis.release(3000);
  while (axis.isMoving()) axis.step(1.0f / 60);
  EXPECT_EQ(axis.offset(), 0);
}

TEST(ScrollAxis, AStretchedEdgeGivesBackWhatTheFingerTook) {
  ScrollAxis axis;
  axis.setBounds(-1000, 0);
  axis.setStretchLimit(370);
  axis.jumpTo(0);
  axis.beginDrag();
  axis.dragBy(300);
  const float stretched = axis.offset();
  EXPECT_GT(stretched, 0);
  EXPECT_LT(stretched, 300 * ScrollAxis::kEdgeResistance);
  // Caught again mid-stretch, the finger picks the content up where it is.
  axis.beginDrag();
  EXPECT_NEAR(axis.offset(), stretched, 1e-3);
  axis.dragBy(-300);
  EXPECT_NEAR(axis.offset(), 0, 1e-2);
  axis.dragBy(-50);
  EXPECT_NEAR(axis.offset(), -50, 1e-2);
}

}  // namespace
