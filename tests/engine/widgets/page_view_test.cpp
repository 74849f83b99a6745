/*
 * Tests a view that lays pages side by side and comes to rest on exactly one of them. Wheel turns,
 * drags and calls from code all move the inner container, whose x is minus the page width times
 * the page index at rest. The current index changes when the move lands, and the callback reports
 * it then. The tests run frames until the view is still before they look at the index, position
 * and recorded turns.
 */
#include "engine/page_view.h"

#include "engine/sprite.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PageView;
using engine::Vec2;

// The help screen's pages: six of 660 x 860 in a view at (0, 200).
constexpr float kWidth = 660;

class PageViewTest : public engine_test::WidgetFixture {
 protected:
  PageViewTest() : view(scene().add(PageView::create({kWidth, 860}))) {
    view.setPosition(0, 200);
    for (int k = 1; k <= 6; ++k) {
      auto page = engine::Node::create();
      auto picture = engine::Sprite::create("help_0" + std::to_string(k) + ".png");
      // Puts the picture's corner, not its middle, on the page's origin.
      picture->setAnchorPoint({0, 0});
      page->addChild(std::move(picture));
      view.addPage(std::move(page));
    }
    view.setPageTurnCallback([this](PageView&, int page) { turns.push_back(page); });
    frames();
  }

  float x() const { return view.innerContainerPosition().x; }
  // Stops after 600 rounds so that a view that fails to settle gives a failed check instead of a
  // hang.
  void runUntilRest() {
    for (int i = 0; i < 600 && view.isMoving(); ++i) frames();
  }

  // Refers to the node the scene owns, so it is valid only while the scene keeps the view.
  PageView& view;
  std::vector<int> turns;
};

// A touchpad sends many small turns for one gesture: they turn one page, not six.
TEST_F(PageViewTest, AWheelGestureTurnsOnePage) {
  // Together these add up to -2, yet they count as one gesture and turn a single page. A negative
  // turn goes forward, a positive one back.
  for (int i = 0; i < 5; ++i) turnWheel({320, 600}, {0, -0.4f});
  runUntilRest();
  EXPECT_EQ(view.currentPageIndex(), 1);
  turnWheel({320, 600}, {0, 1});
  runUntilRest();
  EXPECT_EQ(view.currentPageIndex(), 0);
  turnWheel({320, 600}, {0, 1});
  runUntilRest();
  EXPECT_EQ(view.currentPageIndex(), 0) << "no page before the first";
  EXPECT_EQ(turns, (std::vector<int>{1, 0}));
}

TEST_F(PageViewTest, PagesSitSideBySideWithTheFirstInView) {
  EXPECT_EQ(view.pageCount(), 6);
  EXPECT_EQ(view.currentPageIndex(), 0);
  EXPECT_EQ(view.innerContainerSize(), (engine::Size{6 * kWidth, 860}));
  for (int i = 0; i < 6; ++i) {
    ASSERT_NE(view.page(i), nullptr);
    // With a width of 660, page 2 for example starts at 1320 and all six fill 3960.
    EXPECT_EQ(view.page(i)->position(), (Vec2{kWidth * static_cast<float>(i), 0}));
    EXPECT_EQ(view.page(i)->contentSize(), (engine::Size{kWidth, 860}));
  }
  EXPECT_EQ(view.page(6), nullptr);
  EXPECT_EQ(view.page(-1), nullptr);
  EXPECT_FLOAT_EQ(x(), 0);
}

TEST_F(PageViewTest, ASwipeSnapsWithAnEasedMoveAndTellsThePageOnceItLands) {
  drag({500, 600}, {200, 600}, 18);       // the harness' default drag: 300 points in 0.3 s
  EXPECT_EQ(view.currentPageIndex(), 0);  // still on its way
  EXPECT_TRUE(turns.empty());

  float previous = x();
  for (int i = 0; i < 600 && view.isMoving(); ++i) {
    frames();
    // Moving on to the next page makes x smaller, so a step upwards would mean that the snap
    // wobbled or overshot and came back.
    EXPECT_LE(x(), previous);
    previous = x();
  }
  EXPECT_FLOAT_EQ(x(), -kWidth);
  EXPECT_EQ(view.currentPageIndex(), 1);
  EXPECT_EQ(turns, (std::vector<int>{1}));
}

TEST_F(PageViewTest, AReleaseSnapsToTheFlickedOrTheNearestPage) {
  struct Case {
    const char* what;
    Vec2 from, to;
    int steps, restFrames;
    int page;
  };
  // Both distance and speed decide. A slow 100 of 660 points falls back, while a slow 400 is past
  // the half and turns. A flick of 60 points in 3 steps is fast enough to turn, and 600 points in
  // 4 steps still turn one page.
  const Case cases[] = {
      {"slow short drag goes back", {500, 600}, {400, 600}, 20, 10, 0},
      {"slow drag past half way", {600, 600}, {200, 600}, 40, 10, 1},
      {"short quick flick", {400, 600}, {340, 600}, 3, 0, 1},
      {"long fast flick turns one page only", {620, 600}, {20, 600}, 4, 0, 1},
      {"flick towards the missing page before the first", {200, 600}, {400, 600}, 4, 0, 0},
      {"vertical swipe", {320, 400}, {320, 900}, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.setCurrentPageIndex(0);
    // Going back to page 0 can itself report a turn, so the record is cleared after it.
    turns.clear();
    drag(c.from, c.to, c.steps, c.restFrames);
    runUntilRest();
    EXPECT_EQ(view.currentPageIndex(), c.page);
    EXPECT_FLOAT_EQ(x(), -kWidth * static_cast<float>(c.page));
    EXPECT_EQ(turns, c.page == 0 ? std::vector<int>{} : std::vector<int>{c.page});
  }
}

TEST_F(PageViewTest, SwipingPastTheLastPageSpringsBackWithoutAddingOne) {
  view.setCurrentPageIndex(5);
  turns.clear();
  press({500, 600});
  for (float finger = 480; finger >= 100; finger -= 20) moveTo({finger, 600});
  EXPECT_LT(x(), -5 * kWidth);  // stretched past the end
  lift({100, 600});
  runUntilRest();
  EXPECT_FLOAT_EQ(x(), -5 * kWidth);
  EXPECT_EQ(view.currentPageIndex(), 5);
  EXPECT_EQ(view.pageCount(), 6);
  EXPECT_TRUE(turns.empty());
}

TEST_F(PageViewTest, PagesAreShownProgrammaticallyEasedOrAtOnceAndClamped) {
  view.scrollToPage(3);
  // Looks at the move halfway, then after 19 frames in all, when it must have landed. The pages
  // passed on the way are not reported.
  frames(9);
  EXPECT_LT(x(), 0);
  EXPECT_GT(x(), -3 * kWidth);
  EXPECT_TRUE(turns.empty());
  frames(10);
  EXPECT_FLOAT_EQ(x(), -3 * kWidth);
  EXPECT_EQ(turns, (std::vector<int>{3}));

  view.setCurrentPageIndex(10);
  EXPECT_EQ(view.currentPageIndex(), 5);
  // Already on page 5 after the clamp from 10, so this adds no turn. The next call is clamped from
  // -3 to 0 and, with a time of 0, lands without any frame being run.
  view.setCurrentPageIndex(5);
  view.scrollToPage(-3, 0);
  EXPECT_EQ(view.currentPageIndex(), 0);
  EXPECT_EQ(turns, (std::vector<int>{3, 5, 0}));

  view.removeAllPages();
  EXPECT_EQ(view.pageCount(), 0);
  EXPECT_EQ(view.currentPageIndex(), 0);
  EXPECT_EQ(turns, (std::vector<int>{3, 5, 0}));
}

TEST_F(PageViewTest, ATouchDuringASnapCatchesItAndLettingGoSnapsAgain) {
  drag({500, 600}, {200, 600}, 6);
  frames(2);
  ASSERT_TRUE(view.isMoving());
  press({320, 600});
  // The finger holds still for five frames, and the caught snap must not creep on beneath it.
  const float held = x();
  frames(5);
  EXPECT_FLOAT_EQ(x(), held);
  lift({320, 600});
  runUntilRest();
  // Either neighbouring page is a fair result here, so the position is checked against the page
  // the view itself reports.
  EXPECT_FLOAT_EQ(x(), -kWidth * static_cast<float>(view.currentPageIndex()));
}

}  // namespace
