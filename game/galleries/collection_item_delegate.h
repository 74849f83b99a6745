#pragma once

class CollectionItem;

/// Hears a tap on a tile of the collection book; the overview implements it.
class CollectionItemDelegate {
 public:
  virtual ~CollectionItemDelegate() = default;
  virtual void onSelectItem(CollectionItem* item) = 0;
};
