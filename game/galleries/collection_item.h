#pragma once

#include "engine/image_button.h"
#include "galleries/collection_arrays.h"

#include <memory>
#include <string>

class CollectionItemDelegate;

/// One tile of the collection book: the group of four characters, with a quarter of its
/// picture covered for each member not made yet, its name alone while none is made, and a
/// blinking "new" mark while a member is new. A tap, made or not, goes to the delegate.
class CollectionItem : public engine::ImageButton {
 public:
  static constexpr const char* kEmptyTile = "unz_flame.png";
  static constexpr uint8_t kPieceOpacity = 145;

  /// `group` 0-21; the states of its four members in array order.
  static std::unique_ptr<CollectionItem> create(const int& group, const int& state1,
                                                const int& state2, const int& state3,
                                                const int& state4);
  CollectionItem(int group, const CollectionArrays::Group& states);
  std::string className() const override { return "CollectionItem"; }

  CollectionItemDelegate* getDelegate() const { return delegate_; }
  void setDelegate(CollectionItemDelegate* delegate) { delegate_ = delegate; }

  int group() const { return group_; }
  const CollectionArrays::Group& states() const { return states_; }
  /// The blinking mark; null when no member is new.
  engine::Sprite* newBadge() const { return newBadge_; }

  /// The tile's picture: the group's own once any member is made, else the empty frame.
  static std::string tilePicture(int group, const CollectionArrays::Group& states);

 private:
  void addCoverPieces();
  void select();

  int group_;
  CollectionArrays::Group states_;
  engine::Sprite* newBadge_ = nullptr;  ///< owned as a child
  CollectionItemDelegate* delegate_ = nullptr;
};
