/*
 * Builds a tile completely in its constructor: the picture comes from the states, then either the
 * name alone or the cover quarters and the "new" mark are added. The states are copied in and
 * nothing here redraws them, so a changed state needs a new tile. A tap runs from the button's
 * callback through select() to the delegate, which is set after construction.
 */
#include "galleries/collection_item.h"

#include "galleries/collection_item_delegate.h"
#include "galleries/new_badge.h"

#include <array>
#include <cstdio>

namespace {

/// Each cover piece meets the tile's centre with one corner, so it hides one quarter.
struct CoverPiece {
  const char* picture;
  engine::Vec2 anchor;
};

// clang-format off
constexpr std::array<CoverPiece, CollectionArrays::kMembers> kCoverPieces = {{
    {"piece1.png", {1, 0}},  // upper-left quarter
    {"piece2.png", {0, 0}},  // upper-right quarter
    {"piece3.png", {1, 1}},  // lower-left quarter
    {"piece4.png", {0, 1}},  // lower-right quarter
}};
// clang-format on

constexpr engine::Vec2 kTileCentre{102, 112};
constexpr engine::Vec2 kNamePosition{102, 54};
// The tile's upper-left corner: its centre at y 112 puts the top edge at 224.
constexpr engine::Vec2 kBadgeCorner{0, 224};

// Groups count from 0 and files from 1, so group 0 with "z_pr%02d.png" gives "z_pr01.png".
// snprintf would cut a name longer than 31 characters.
std::string numbered(const char* format, int group) {
  char name[32];
  std::snprintf(name, sizeof name, format, group + 1);
  return name;
}

}  // namespace

std::unique_ptr<CollectionItem> CollectionItem::create(const int& group, const int& state1,
                                                       const int& state2, const int& state3,
                                                       const int& state4) {
  return std::make_unique<CollectionItem>(group,
                                          CollectionArrays::Group{state1, state2, state3, state4});
}

std::string CollectionItem::tilePicture(int group, const CollectionArrays::Group& states) {
  return CollectionArrays::anyMade(states) ? numbered("z_pr%02d.png", group) : kEmptyTile;
}

// The base is built before group_ and states_, so its pictures must be worked out from the
// parameters.
CollectionItem::CollectionItem(int group, const CollectionArrays::Group& states)
    : engine::ImageButton(tilePicture(group, states), tilePicture(group, states),
                          tilePicture(group, states), nullptr),
      group_(group),
      states_(states) {
  // Set ahead of the early return below, so that a tile with no member made reports its taps too.
  setCallback([this] { select(); });
  if (!CollectionArrays::anyMade(states_)) {
    add(engine::Sprite::create(numbered("name_%02d.png", group_))).setPosition(kNamePosition);
    return;
  }
  addCoverPieces();
  if (CollectionArrays::anyNew(states_)) {
    newBadge_ = &add(new_badge::create());
    newBadge_->setAnchorPoint({0, 1});
    newBadge_->setPosition(kBadgeCorner);
  }
}

void CollectionItem::addCoverPieces() {
  for (std::size_t k = 0; k < kCoverPieces.size(); ++k) {
    // Index k means the same member in both arrays: if only states_[1] is kNotMade, piece2.png
    // alone is added, over the upper-right quarter.
    if (states_[k] != CollectionArrays::kNotMade) continue;
    auto& piece = add(engine::Sprite::create(kCoverPieces[k].picture));
    piece.setAnchorPoint(kCoverPieces[k].anchor);
    piece.setPosition(kTileCentre);
    piece.setOpacity(kPieceOpacity);
  }
}

// Without a delegate a tap does nothing.
void CollectionItem::select() {
  if (delegate_ != nullptr) delegate_->onSelectItem(this);
}
