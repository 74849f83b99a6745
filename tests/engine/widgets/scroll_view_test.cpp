/*
 * Drives a scroll view with simulated touches and wheel turns, one frame per event, and checks
 * where its inner container comes to rest and which events it sends. The first fixture holds one
 * vertical view and records its events; the horizontal tests build their own views. Positions are
 * those of the container relative to the view: in the vertical fixture y runs from kTop (741 -
 * 1812 = -1071, the start in view) up to 0 (the end in view), so scrolling on raises y. Since that
 * view sits at y 200, a container point p lies at 200 + y + p on the screen.
 */
#include "engine/scroll_view.h"

#include "engine/image_button.h"
#include "engine/layer_color.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::ScrollEvent;
using engine::ScrollView;
using engine::Vec2;

// The book's grid: a 640 x 741 view at (0, 200) onto a container 1812 high.
constexpr float kTop = 741 - 1812;  // container y with its top in view

class ScrollViewTest : public engine_test::WidgetFixture {
 protected:
  // The base constructor has already set a scene running, so scene() can be used in the
  // initialiser.
  ScrollViewTest() : view(scene().add(ScrollView::create({640, 741}))) {
    view.setPosition(0, 200);
    view.setInnerContainerSize({640, 1812});
    // However many Scrolled events follow one another, one is stored, so a test can compare the
    // order without knowing how many frames moved the content. Other events are all kept, which
    // lets a test count Settled.
    view.setEventCallback([this](ScrollView&, ScrollEvent e) {
      if (e != ScrollEvent::Scrolled || events.empty() || events.back() != e) events.push_back(e);
    });
    // One frame has to be drawn before a test can read the renderer's clips.
    frames();
  }

  float y() const { return view.innerContainerPosition().y; }
  /// Frames until the content rests (at most ten seconds); the y of every frame on the way.
  std::vector<float> runUntilRest() {
    // Stays empty when the content is already at rest. If the content never settles the loop ends
    // after 600 frames, so callers check the final position themselves.
    std::vector<float> path;
    for (int i = 0; i < 600 && view.isMoving(); ++i) {
      frames();
      path.push_back(y());
    }
    return path;
  }
  // `at` is in the container's coordinates. `taps` is captured by reference, so the counter must
  // outlive every tap the button can still receive.
  engine::ImageButton& buttonInContainer(Vec2 at, int& taps) {
    auto& button =
        view.innerContainer().add(engine::ImageButton::create("b.png", [&taps] { ++taps; }));
    button.setPosition(at);
    return button;
  }

  ScrollView& view;
  std::vector<ScrollEvent> events;
};

TEST_F(ScrollViewTest, StartsWithTheTopInViewAndDrawsOnlyInsideItsRectangle) {
  EXPECT_EQ(view.innerContainerPosition(), (Vec2{0, kTop}));
  EXPECT_FLOAT_EQ(view.scrolledPercent(), 0);
  ASSERT_FALSE(renderer().clips.empty());
  EXPECT_EQ(renderer().clips.back(), (engine::Rect{{0, 200}, {640, 741}}));
}

TEST_F(ScrollViewTest, ContentFollowsTheFingerOnceItHasMovedPastTheThreshold) {
  press({320, 500});
  moveTo({326, 506});  // 8.5 points: still a press
  EXPECT_EQ(y(), kTop);
  EXPECT_TRUE(events.empty());

  // Once past the threshold, the whole way since the press counts, not just the part beyond it:
  // 540 - 500 = 40. Later points are measured from 500 too, so 620 gives 120 and going back to 580
  // gives 80.
  moveTo({330, 540});
  EXPECT_EQ(view.innerContainerPosition(), (Vec2{0, kTop + 40}));  // only the axis counts
  moveTo({300, 620});
  EXPECT_FLOAT_EQ(y(), kTop + 120);
  moveTo({300, 580});
  EXPECT_FLOAT_EQ(y(), kTop + 80);
  EXPECT_TRUE(view.isDragging());

  frames(10);  // the finger rests before it lifts: no fling
  lift({300, 580});
  EXPECT_FALSE(view.isMoving());
  EXPECT_FLOAT_EQ(y(), kTop + 80);
  EXPECT_EQ(events, (std::vector<ScrollEvent>{ScrollEvent::DragBegan, ScrollEvent::Scrolled,
                                              ScrollEvent::DragEnded, ScrollEvent::Settled}));
}

TEST_F(ScrollViewTest, AFlickFlingsOnSlowingDownUntilItRests) {
  // With the decay given below, 1200 points a second cover about 1200 / 3 = 400 points, from kTop
  // + 200 = -871 to about -471. That is well short of the edge at 0, so the decay alone slows the
  // content.
  drag({320, 400}, {320, 600}, 10);  // 20 points a frame, 1200 points a second
  const float released = y();        // the lifting frame has taken the fling's first step
  EXPECT_GT(released, kTop + 200);
  events.clear();

  const std::vector<float> path = runUntilRest();
  ASSERT_GT(path.size(), 30u);
  float previous = released;
  // Starts huge, so that the first step passes with nothing before it to compare.
  float previousStep = 1e9f;
  for (float at : path) {
    const float step = at - previous;
    EXPECT_GE(step, 0);
    EXPECT_LE(step, previousStep + 1e-3f);  // never speeds up
    previous = at;
    previousStep = step;
  }
  // About a third of the release speed: the fling decays at e^-3 per second.
  EXPECT_GT(y() - released, 250);
  EXPECT_LT(y() - released, 450);
  EXPECT_EQ(events.back(), ScrollEvent::Settled);
  EXPECT_EQ(std::count(events.begin(), events.end(), ScrollEvent::Settled), 1);
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtTheEdges) {
  view.setBounceEnabled(false);
  drag({320, 600}, {320, 400}, 10, 10);  // pulls the top down, past the start
  EXPECT_FLOAT_EQ(y(), kTop);
  EXPECT_FALSE(view.isMoving());

  // Percent counts from the top, so 90 puts y at -1071 * 0.1 = -107.1. The 400-point drag alone
  // would carry it to about 293 if there were no edge.
  view.scrollToPercent(90);
  drag({320, 300}, {320, 700}, 5);  // a hard flick towards the end
  runUntilRest();
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_FLOAT_EQ(view.scrolledPercent(), 100);
}

TEST_F(ScrollViewTest, WithBounceAnEdgeStretchesWithResistanceAndSpringsBack) {
  press({320, 800});
  // Thirty moves of 10 points pull the content past its start, where y lies below kTop; `pulled`
  // is the stretch that really shows.
  for (float finger = 790; finger >= 500; finger -= 10) moveTo({320, finger});
  const float pulled = kTop - y();
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 150);  // a 300-point pull shows at most half of it
  EXPECT_LT(pulled, 741 * 0.5f);
  frames(10);
  lift({320, 500});
  const std::vector<float> path = runUntilRest();
  EXPECT_FLOAT_EQ(y(), kTop);
  // At 60 frames a second 0.3 s is 18 frames, so the bound leaves two to spare.
  EXPECT_LE(path.size(), 20u);  // a 0.3 s return

  // A flick into the end overshoots it and comes back exactly to the edge.
  view.scrollToPercent(95);
  drag({320, 300}, {320, 700}, 5);
  // Takes in the lifting frame's position, which runUntilRest leaves out of its path.
  float farthest = y();
  for (float at : runUntilRest()) farthest = std::max(farthest, at);
  EXPECT_GT(farthest, 0);
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, APressThatBecomesADragNeverTapsTheButtonBelow) {
  struct Case {
    const char* what;
    Vec2 move;
    int taps;
  };
  // The threshold applies to the length of the move in either direction: {6, -6} is 8.5 points and
  // stays a press, while {40, 0} ends the tap although it cannot scroll a vertical view.
  const Case cases[] = {
      {"still finger", {0, 0}, 1},
      {"jitter under the threshold", {6, -6}, 1},
      {"drag along the axis", {0, 40}, 0},
      {"drag across the axis", {40, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the 40 points scrolled by a drag case, so that the button is back at 200 - 1071 +
    // 1500 = 629 each time.
    view.scrollToTop();
    int taps = 0;
    auto& button = buttonInContainer({320, 1500}, taps);  // at (320, 629) on the screen
    const Vec2 start{320, 629};
    press(start);
    EXPECT_TRUE(button.isPressed());
    moveTo(start + c.move * 0.5f);
    moveTo(start + c.move);
    frames(10);
    lift(start + c.move);
    EXPECT_EQ(taps, c.taps);
    EXPECT_FALSE(button.isPressed());
    // The button refers to this round's `taps`, so it has to go before the counter does.
    button.removeFromParent();
    frames();
  }
}

TEST_F(ScrollViewTest, ATouchOnFastContentOnlyStopsItOnSlowContentItPressesToo) {
  int taps = 0;
  buttonInContainer({320, 1000}, taps);
  // 25 points a frame and no rest before the lift, so the content still runs fast three frames
  // later.
  drag({320, 300}, {320, 500}, 8);
  frames(3);
  ASSERT_TRUE(view.isMoving());
  const float onButton = 200 + y() + 1000;

  press({320, onButton});
  const float held = y();
  frames(5);
  EXPECT_FLOAT_EQ(y(), held);
  // Lifting without a move must neither resume the fling nor count as a tap.
  lift({320, onButton});
  frames(30);
  EXPECT_FLOAT_EQ(y(), held);
  EXPECT_EQ(taps, 0);

  // At rest again, the next tap reaches the button.
  const float buttonY = 200 + y() + 1000;
  tap({320, buttonY});
  EXPECT_EQ(taps, 1);

  // Content that has all but stopped takes the tap to its button as well.
  view.scrollToTop();
  drag({320, 300}, {320, 500}, 8);
  frames(66);  // some 40 points a second left
  ASSERT_TRUE(view.isMoving());
  // The point is worked out before the press frame. At some 40 points a second the content shifts
  // by less than a point in one frame, so the touch still lands on the button.
  tap({320, 200 + y() + 1000});
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(view.isMoving());
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrTakenByANodeOverItDoNotScroll) {
  drag({320, 1000}, {320, 1100}, 5, 10);  // above the view
  EXPECT_EQ(y(), kTop);

  // A dialog's touch blocker over the view keeps every touch to itself.
  auto& blocker = scene().add(engine::LayerColor::create({0, 0, 0, 100}));
  engine::TouchListener swallow;
  swallow.swallowTouches = true;
  swallow.onTouchBegan = [](const engine::Touch&) { return true; };
  // The listener is tied to the blocker node: it ranks by that node's place over the view and goes
  // away with it, which is why the same drag scrolls again after the removal.
  engine::Director::instance().touchDispatcher().addWithSceneGraphPriority(swallow, blocker);
  drag({320, 400}, {320, 600}, 5, 10);
  EXPECT_EQ(y(), kTop);

  blocker.removeFromParent();
  frames();
  drag({320, 400}, {320, 600}, 5, 10);
  EXPECT_FLOAT_EQ(y(), kTop + 200);
}

TEST_F(ScrollViewTest, AMouseWheelScrollsTheViewUnderThePointerUnlessADialogCoversIt) {
  turnWheel({320, 500}, {0, -1});
  EXPECT_FLOAT_EQ(y(), kTop + ScrollView::kWheelStep);
  turnWheel({320, 500}, {0, 3});
  EXPECT_FLOAT_EQ(y(), kTop) << "held at the top";
  turnWheel({320, 1000}, {0, -1});
  EXPECT_FLOAT_EQ(y(), kTop) << "the pointer above the view";
  turnWheel({320, 500}, {0, -100});
  EXPECT_FLOAT_EQ(y(), 0) << "held at the bottom";

  auto& blocker = scene().add(engine::LayerColor::create({0, 0, 0, 100}));
  engine::TouchListener swallow;
  swallow.swallowTouches = true;
  swallow.onTouchBegan = [](const engine::Touch&) { return true; };
  engine::Director::instance().touchDispatcher().addWithSceneGraphPriority(swallow, blocker);
  // The blocker listens for touches only, yet it has to stop the wheel too. The content stands at
  // 0, so a turn that got through would show as -2 * kWheelStep, just as it does once the blocker
  // is gone.
  turnWheel({320, 500}, {0, 2});
  EXPECT_FLOAT_EQ(y(), 0);
  blocker.removeFromParent();
  frames();
  turnWheel({320, 500}, {0, 2});
  EXPECT_FLOAT_EQ(y(), -2 * ScrollView::kWheelStep);
}

TEST_F(ScrollViewTest, ScrollsToPositionsAtOnceOrEasedAndClamped) {
  view.scrollToBottom();
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_EQ(events.back(), ScrollEvent::Settled);

  // 0.5 s is 30 frames: after 15 the content must be on its way, after 30 exactly at the target.
  view.scrollTo({0, -500}, 0.5f);
  frames(15);
  EXPECT_LT(y(), 0);
  EXPECT_GT(y(), -500);
  frames(15);
  EXPECT_FLOAT_EQ(y(), -500);
  EXPECT_FALSE(view.isMoving());

  // Positions outside -1071 to 0 are held at the nearer end.
  view.setInnerContainerPosition({0, 300});
  EXPECT_FLOAT_EQ(y(), 0);
  view.setInnerContainerPosition({0, -5000});
  EXPECT_FLOAT_EQ(y(), kTop);
  view.scrollToPercent(50);
  EXPECT_FLOAT_EQ(y(), kTop / 2);
  EXPECT_FLOAT_EQ(view.scrolledPercent(), 50);
  view.scrollToLeft();  // not a horizontal view
  EXPECT_FLOAT_EQ(y(), kTop / 2);
}

TEST_F(ScrollViewTest, ChangingSizesKeepsWhatIsInViewFromTheTop) {
  // y is now -971, 100 points past the start. With 2312 points of content the start lies at 741 -
  // 2312 = -1571, so keeping those 100 points gives -1471.
  view.scrollTo({0, kTop + 100});
  view.setInnerContainerSize({640, 2312});
  EXPECT_FLOAT_EQ(y(), 741 - 2312 + 100);
  view.setInnerContainerSize({640, 300});  // never smaller than the view
  EXPECT_EQ(view.innerContainerSize(), (engine::Size{640, 741}));
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, TheScrollBarShowsWhileTheContentMovesAndFadesAfterwards) {
  // The bar is recognised by its width of 6 alone, so nothing else drawn in this scene may be that
  // wide.
  auto barDrawn = [this] {
    return std::any_of(renderer().draws.begin(), renderer().draws.end(),
                       [](const engine_test::DrawCall& d) { return d.size.width == 6; });
  };
  frames();
  EXPECT_FALSE(barDrawn());
  press({320, 400});
  moveTo({320, 450});
  EXPECT_TRUE(barDrawn());
  frames(10);
  lift({320, 450});
  frames(60);
  EXPECT_FALSE(barDrawn());

  view.setScrollBarEnabled(false);
  press({320, 400});
  moveTo({320, 450});
  EXPECT_FALSE(barDrawn());
  lift({320, 450});
}

class HorizontalScrollViewTest : public engine_test::WidgetFixture {};

TEST_F(HorizontalScrollViewTest, ScrollsAlongXWithTheLeftEndFirst) {
  auto& view = scene().add(ScrollView::create({640, 400}, engine::ScrollDirection::Horizontal));
  view.setInnerContainerSize({1920, 400});
  EXPECT_EQ(view.innerContainerPosition(), (Vec2{0, 0}));

  // x can run from 640 - 1920 = -1280 to 0. The finger's 300 points to the left count, its 60
  // points upwards do not.
  drag({500, 200}, {200, 260}, 10, 10);
  EXPECT_EQ(view.innerContainerPosition(), (Vec2{-300, 0}));
  view.scrollToRight();
  EXPECT_FLOAT_EQ(view.innerContainerPosition().x, -1280);
  view.scrollToTop();  // not a vertical view
  EXPECT_FLOAT_EQ(view.innerContainerPosition().x, -1280);
  EXPECT_FLOAT_EQ(view.scrolledPercent(), 100);
}

TEST_F(HorizontalScrollViewTest, AWheelTurnedTowardTheUserOrToTheRightBringsInTheRight) {
  auto& view = scene().add(ScrollView::create({640, 400}, engine::ScrollDirection::Horizontal));
  view.setInnerContainerSize({1920, 400});
  turnWheel({320, 200}, {0, -1});
  EXPECT_FLOAT_EQ(view.innerContainerPosition().x, -ScrollView::kWheelStep);
  turnWheel({320, 200}, {1, 0});
  EXPECT_FLOAT_EQ(view.innerContainerPosition().x, -2 * ScrollView::kWheelStep);
  // Five notches back are more than the two turned so far, so the content is held at the left end.
  turnWheel({320, 200}, {0, 5});
  EXPECT_FLOAT_EQ(view.innerContainerPosition().x, 0);
}

TEST_F(HorizontalScrollViewTest, ContentUnderTheFingerStaysUnderItInAScaledView) {
  auto& holder = scene().add(engine::Node::create());
  holder.setScale(2);
  auto& view = holder.add(ScrollView::create({320, 200}, engine::ScrollDirection::Horizontal));
  view.setInnerContainerSize({960, 200});
  // The distance has to be converted into the view's own space; taken as it is, it would move the
  // content 200 and leave the finger behind.
  drag({600, 200}, {400, 200}, 10, 10);  // 200 screen points: 100 of the view's own
  EXPECT_FLOAT_EQ(view.innerContainerPosition().x, -100);
}

}  // namespace
