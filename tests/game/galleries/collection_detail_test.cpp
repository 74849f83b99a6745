/*
 * Checks the detail pages of the collection book: which new marks become seen, when that is
 * stored, and what each page draws. Marks turn to seen in the detail's own memory as its pages are
 * shown and reach the store only through the close button, so the tests read both places. Most of
 * them store group states, open the detail on a group, and then swipe or close it.
 */
#include "collection_fixture.h"
#include "galleries/gallery_header_looks.h"
#include "galleries/new_badge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using collection_test::CollectionTest;

// A member is 0 when not made, 1 when made and new, 2 when made and seen. Seeing a group turns
// only its 1s into 2s; the 0 stays.
constexpr CollectionArrays::Group kMixed = {1, 1, 0, 2};
constexpr CollectionArrays::Group kMixedSeen = {2, 2, 0, 2};

enum class Leave { ByCloseButton, OtherWay };

struct MarkCase {
  const char* name;
  int opened;
  std::vector<bool> swipes;  ///< true: to the next page
  Leave leave;
  std::vector<int> cleared;  ///< groups 4-7 whose new marks are stored as seen
};

// GoogleTest finds this through the argument's namespace and prints the case by name instead of as
// raw bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class DetailMarksTest : public CollectionTest, public ::testing::WithParamInterface<MarkCase> {};

// The page opened counts as shown, and so does each page reached by a swipe. PagingBackAndForth
// goes from 5 to 4, back to 5 and on to 6, so 4, 5 and 6 are cleared and 7 is not.
const std::vector<MarkCase> kMarkCases = {
    {"OpenAndCloseClearsOnlyThatGroup", 5, {}, Leave::ByCloseButton, {5}},
    {"PagingOnClearsEachPageShown", 5, {true}, Leave::ByCloseButton, {5, 6}},
    {"PagingBackAndForth", 5, {false, true, true}, Leave::ByCloseButton, {4, 5, 6}},
    {"LeavingOtherwiseKeepsEveryMark", 5, {true}, Leave::OtherWay, {}},
};

TEST_P(DetailMarksTest, PagesShownAreStoredAsSeenWhenTheDetailCloses) {
  const MarkCase& c = GetParam();
  // All four groups start with new marks, so a group cleared without being shown is noticed as
  // well as one that was missed.
  for (int group = 4; group <= 7; ++group) storeGroup(group, kMixed);
  CollectionDetail& detail = openDetail(c.opened);
  for (bool toNext : c.swipes) swipePages(toNext);

  if (c.leave == Leave::ByCloseButton) {
    tapNode(*detail.getChildByName(gallery_header_looks::kCollection.closeName));
    EXPECT_EQ(effectsPlayed("click2.wav"), 1);
    EXPECT_EQ(runningScreen(), "Collection");
  } else {
    // The detail goes away without its close button, so what it gathered in memory must not reach
    // the store.
    director().replaceScene(engine::Scene::create());
    frames(2);
  }
  for (int group = 4; group <= 7; ++group) {
    const bool cleared = std::ranges::find(c.cleared, group) != c.cleared.end();
    EXPECT_EQ(storedGroup(group), cleared ? kMixedSeen : kMixed) << "group " << group;
  }
}

INSTANTIATE_TEST_SUITE_P(Marks, DetailMarksTest, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionTest, ClosedDetailLeadsToAnOverviewWithoutTheClearedBadge) {
  storeGroup(2, {1, 0, 0, 0});
  storeGroup(3, {1, 0, 0, 0});
  CollectionDetail& detail = openDetail(2);
  tapNode(*detail.getChildByName(gallery_header_looks::kCollection.closeName));
  Collection* book = screen<Collection>();
  ASSERT_NE(book, nullptr);
  // Tiles carry their group number as their tag. Group 3 is stored like group 2 but not opened, so
  // its badge shows that the rebuilt grid still draws badges.
  auto badgeOf = [book](int group) {
    auto* tile = dynamic_cast<CollectionItem*>(book->grid().innerContainer().getChildByTag(group));
    return tile != nullptr ? tile->newBadge() : nullptr;
  };
  EXPECT_EQ(badgeOf(2), nullptr);
  EXPECT_NE(badgeOf(3), nullptr);
}

TEST_F(CollectionTest, PageFramesAndLocksTheMembersNotMadeYet) {
  // Members 1 and 3 are not made, so just these two get a frame and a lock, lock_01 and lock_02_b;
  // the 1 of the fourth adds the new badge. Group 6 has nothing stored and shows all four locks.
  storeGroup(5, {0, 2, 0, 1});
  CollectionDetail& detail = openDetail(5);
  EXPECT_EQ(pictures(*detail.pages().page(5)),
            (std::vector<std::string>{"pr_06.png", "new.png", "p_unz_flame.png", "lock_01.png",
                                      "p_unz_flame.png", "lock_02_b.png"}));
  EXPECT_EQ(pictures(*detail.pages().page(6)),
            (std::vector<std::string>{"pr_07.png", "p_unz_flame.png", "lock_01.png",
                                      "p_unz_flame.png", "lock_02_a.png", "p_unz_flame.png",
                                      "lock_02_b.png", "p_unz_flame.png", "lock_03.png"}));
  EXPECT_EQ(detail.pages().pageCount(), 22);
}

TEST_F(CollectionTest, PagesAreExactlyAsWideAsTheScreen) {
  CollectionDetail& detail = openDetail(3);
  EXPECT_EQ(detail.pages().boundingBox(), (engine::Rect{{0, 200}, {640, 726}}));
  const engine::Node& picture = *detail.pages().page(3)->children().front();
  EXPECT_EQ(picture.textureName(), "pr_04.png");
  EXPECT_EQ(picture.contentSize(), (engine::Size{640, 726}));
}

TEST_F(CollectionTest, SeenMarksStayInTheDetailsMemoryUntilItCloses) {
  storeGroup(8, {1, 1, 1, 1});
  CollectionDetail& detail = openDetail(8);
  // Opening on group 8 already shows its page, so memory holds 2s while the store keeps its 1s.
  EXPECT_EQ(detail.shownStates().group(8), (CollectionArrays::Group{2, 2, 2, 2}));
  EXPECT_EQ(storedGroup(8), (CollectionArrays::Group{1, 1, 1, 1}));
  // The badge built with the page stays until the screen is built again.
  EXPECT_NE(detail.pages().page(8)->getChildByName(new_badge::kName), nullptr);
}

TEST_F(CollectionTest, DetailOnTheLastGroupAndPastItStaysOnTheLastPage) {
  storeGroup(21, {1, 0, 0, 0});
  CollectionDetail& detail = openDetail(21);
  // Group 21 is the last of 22, so this swipe has no page to go to. Closing must then mark group
  // 21 itself, characters 85 to 88.
  swipePages(true);
  EXPECT_EQ(detail.pages().currentPageIndex(), 21);
  tapNode(*detail.getChildByName(gallery_header_looks::kCollection.closeName));
  EXPECT_EQ(storedGroup(21), (CollectionArrays::Group{2, 0, 0, 0}));
}

}  // namespace
