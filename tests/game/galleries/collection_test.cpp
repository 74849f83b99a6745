/*
 * Plays the collection book on a running screen: which tiles are in view, what the header counts,
 * and where taps, drags and the close button lead. States are stored before the book is opened,
 * and results are read from the screen that runs afterwards. Tiles lie in a container that
 * scrolls, so they are compared with the view in world coordinates.
 */
#include "collection_fixture.h"
#include "engine/label.h"
#include "galleries/gallery_header_looks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using collection_test::CollectionTest;

constexpr const GalleryHeaderLook& kHeader = gallery_header_looks::kCollection;

// The size comes from two converted corners, so any scaling by parents is included. This holds for
// nodes that are not rotated.
engine::Rect worldBox(const engine::Node& node) {
  const engine::Vec2 low = node.convertToWorldSpace({0, 0});
  const engine::Vec2 high =
      node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
  return {low, {high.x - low.x, high.y - low.y}};
}

// Each edge may stand out by half a unit, so rounding in the conversion does not count as being
// outside.
bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.origin.x >= outer.origin.x - 0.5f && inner.origin.y >= outer.origin.y - 0.5f &&
         inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width + 0.5f &&
         inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height + 0.5f;
}

CollectionItem& tile(Collection& book, int group) {
  auto* found = dynamic_cast<CollectionItem*>(book.grid().innerContainer().getChildByTag(group));
  EXPECT_NE(found, nullptr) << "tile " << group;
  return *found;
}

TEST_F(CollectionTest, GridShowsTheFirstThreeRowsAndScrollsToTheLastTile) {
  storeGroup(0, {1, 0, 0, 0});
  storeGroup(21, {2, 2, 2, 2});
  Collection& book = openCollection();
  const engine::Rect view = worldBox(book.grid());
  // Groups 0 to 8 fill three rows of three.
  for (int group = 0; group < 9; ++group) {
    EXPECT_TRUE(inside(worldBox(tile(book, group)), view)) << "tile " << group;
  }
  EXPECT_FALSE(inside(worldBox(tile(book, 21)), view));
  EXPECT_EQ(tile(book, 0).states(), (CollectionArrays::Group{1, 0, 0, 0}));
  EXPECT_EQ(tile(book, 21).textureName(), "z_pr22.png");

  book.grid().scrollToBottom();
  frames(2);
  EXPECT_TRUE(inside(worldBox(tile(book, 21)), worldBox(book.grid())));
  // 22 groups of four members make the 88 characters of the book.
  EXPECT_EQ(book.grid().innerContainer().childCount(), 22u);
}

TEST_F(CollectionTest, HeaderCountsWhatIsMadeAndMarksTheCompleteBook) {
  struct Case {
    int made;
    bool completeMark;
  };
  for (const Case c : {Case{0, false}, Case{87, false}, Case{88, true}}) {
    // Odd characters get 2 and even ones 1, so the count must take new and seen alike. With 87
    // made only character 88 is missing, and the mark must still be absent.
    for (int n = 1; n <= 88; ++n) Utils::setCollectionStatus(n, n <= c.made ? 1 + n % 2 : 0);
    Collection& book = openCollection();
    auto* count = dynamic_cast<engine::Label*>(book.getChildByName(kHeader.countName));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->string(), std::to_string(c.made));
    auto* total = dynamic_cast<engine::Label*>(book.getChildByName(kHeader.totalName));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->string(), "88");
    EXPECT_EQ(book.getChildByName(kHeader.completeName) != nullptr, c.completeMark)
        << c.made << " made";
  }
}

TEST_F(CollectionTest, TappedTileOpensTheDetailOnItsGroupsPage) {
  Collection& book = openCollection();
  EXPECT_EQ(audio_->currentMusic(), "loop.wav");
  tapNode(tile(book, 4));
  EXPECT_EQ(effectsPlayed("click.wav"), 1);
  // The tapped group travels to the detail through GameManager, the same way the fixture's
  // openDetail() hands it over.
  EXPECT_EQ(GameManager::getInstance()->getCollectionSelectedItem(), 4);
  CollectionDetail* detail = screen<CollectionDetail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->pages().currentPageIndex(), 4);
}

TEST_F(CollectionTest, TileBelowTheFoldIsReachedByDraggingAndADragOpensNothing) {
  Collection& book = openCollection();
  // Moving the finger up by 600 pulls the lower rows into view; the frames after it let the
  // scrolling come to rest.
  drag({320, 300}, {320, 900}, 30);
  frames(120);
  EXPECT_NE(screen<Collection>(), nullptr) << "a drag that ends on a tile is no tap";
  CollectionItem& last = tile(book, 19);
  // The tap aims at the tile's centre, so the tile has to lie within the view before it.
  ASSERT_TRUE(inside(worldBox(last), worldBox(book.grid())));

  tapNode(last);
  CollectionDetail* detail = screen<CollectionDetail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->pages().currentPageIndex(), 19);
}

TEST_F(CollectionTest, CloseReturnsToWhereTheBookWasOpenedFrom) {
  for (const bool fromTitle : {true, false}) {
    GameManager::getInstance()->setNavigateFromTitleScene(fromTitle);
    Collection& book = openCollection();
    // The count runs on through both rounds, so each round compares with its own starting value.
    const int clicks = effectsPlayed("click2.wav");
    tapNode(*book.getChildByName(kHeader.closeName));
    EXPECT_EQ(effectsPlayed("click2.wav"), clicks + 1);
    EXPECT_EQ(runningScreen(), fromTitle ? "TitleScene" : "Main");
  }
}

}  // namespace
