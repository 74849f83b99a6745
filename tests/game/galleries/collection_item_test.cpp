/*
 * Checks single tiles of the collection book without their grid: the picture, covers and new badge
 * built from a group's four states, where the covers lie, and how a tap reaches the delegate.
 * Tiles are created directly from a group and its states; only the tap test needs them in a
 * running scene.
 */
#include "collection_fixture.h"
#include "galleries/collection_item_delegate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using collection_test::CollectionTest;

struct TileCase {
  const char* name;
  // One entry for each member: 0 not made, 1 made and new, 2 made and seen.
  CollectionArrays::Group states;
  const char* picture;
  std::vector<std::string> drawnOver;  ///< pictures over the tile, in drawing order
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class TileTest : public CollectionTest, public ::testing::WithParamInterface<TileCase> {};

// Group 4 holds characters 17-20.
const std::vector<TileCase> kTiles = {
    {"NoneMadeShowsTheNameOnly", {0, 0, 0, 0}, "unz_flame.png", {"name_05.png"}},
    {"FirstAndThirdMade", {2, 0, 2, 0}, "z_pr05.png", {"piece2.png", "piece4.png"}},
    {"OneNewAmongThem", {2, 0, 1, 0}, "z_pr05.png", {"piece2.png", "piece4.png", "new.png"}},
    {"OnlyTheLastMadeAndNew",
     {0, 0, 0, 1},
     "z_pr05.png",
     {"piece1.png", "piece2.png", "piece3.png", "new.png"}},
    {"AllSeen", {2, 2, 2, 2}, "z_pr05.png", {}},
};

// With no member made, the tile shows the plain picture and the name. Otherwise it shows the
// group's picture, numbered from 1, with a cover for each missing member and the badge last: {2,
// 0, 1, 0} lacks members 2 and 4, which gives piece2, piece4 and new.
TEST_P(TileTest, TileShowsWhatOfItsGroupIsMadeAndNew) {
  const TileCase& c = GetParam();
  auto tile = CollectionItem::create(4, c.states[0], c.states[1], c.states[2], c.states[3]);
  EXPECT_EQ(tile->textureName(), c.picture);
  // The pressed picture is the same as the normal one, so a tile does not change its look under
  // the finger.
  EXPECT_EQ(tile->selectedImage(), c.picture);
  EXPECT_EQ(pictures(*tile), c.drawnOver);
  EXPECT_EQ(tile->newBadge() != nullptr, CollectionArrays::anyNew(c.states));
}

INSTANTIATE_TEST_SUITE_P(Tiles, TileTest, ::testing::ValuesIn(kTiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectionTest, EachCoverPieceHidesItsOwnMembersQuarter) {
  // Only the fourth member is made, so covers 1 to 3 remain and the lower right quarter stays
  // open.
  auto tile = CollectionItem::create(0, 0, 0, 0, 1);
  const engine::Size size = tile->contentSize();
  const float halfW = size.width / 2;
  const float halfH = size.height / 2;
  // Upper-left, upper-right, lower-left, lower-right (origin at the tile's bottom left).
  const engine::Vec2 quarters[] = {{0, halfH}, {halfW, halfH}, {0, 0}};
  std::vector<engine::Node*> pieces;
  for (engine::Node* child : tile->children()) {
    // Matches the prefix only at the start of the name, which leaves out the badge that the new
    // fourth member adds.
    if (child->textureName().rfind("piece", 0) == 0) pieces.push_back(child);
  }
  // Must stop the test on a mismatch, because the loop uses the same index for the three quarters.
  ASSERT_EQ(pieces.size(), 3u);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const engine::Rect box = pieces[k]->boundingBox();
    EXPECT_NEAR(box.origin.x, quarters[k].x, 0.5f) << pieces[k]->textureName();
    EXPECT_NEAR(box.origin.y, quarters[k].y, 0.5f) << pieces[k]->textureName();
    EXPECT_NEAR(box.size.width, halfW, 0.5f);
    EXPECT_NEAR(box.size.height, halfH, 0.5f);
    EXPECT_LT(pieces[k]->opacity(), 255) << "the picture shows through its cover";
  }
}

class RecordingDelegate : public CollectionItemDelegate {
 public:
  void onSelectItem(CollectionItem* item) override { selected.push_back(item->group()); }
  std::vector<int> selected;
};

TEST_F(CollectionTest, TapOnATileMadeOrNotGoesToItsDelegate) {
  auto scene = engine::Scene::create();
  RecordingDelegate delegate;
  auto& empty = scene->add(CollectionItem::create(3, 0, 0, 0, 0));
  empty.setPosition(120, 300);
  empty.setDelegate(&delegate);
  auto& made = scene->add(CollectionItem::create(9, 2, 1, 0, 0));
  made.setPosition(420, 300);
  made.setDelegate(&delegate);
  director().runWithScene(std::move(scene));
  frames(2);

  tap({120, 300});
  tap({420, 300});
  // The order shows that each tap reached the tile under it, and that neither was reported twice.
  EXPECT_EQ(delegate.selected, (std::vector<int>{3, 9}));
}

}  // namespace
