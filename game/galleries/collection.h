#pragma once

#include "engine/layer_color.h"
#include "engine/scene.h"
#include "galleries/collection_item_delegate.h"

#include <memory>
#include <string>

namespace engine {
class ScrollView;
}

/// The collection book's overview: 22 tiles, one for each group of four characters, in a
/// grid of three columns that scrolls up and down. A tap on a tile opens the detail view on
/// that group's page; the close button returns to the screen the book was opened from.
class Collection : public engine::LayerColor, public CollectionItemDelegate {
 public:
  static constexpr const char* kGridName = "collection_grid";
  /// Design points of the whole grid.
  static constexpr float kGridHeight = 1812;

  static std::unique_ptr<engine::Scene> createScene();
  Collection();
  std::string className() const override { return "Collection"; }

  /// Builds the grid of tiles from the stored collection.
  void setDisplay();
  void onSelectItem(CollectionItem* item) override;
  void menuCloseCallback();

  engine::ScrollView& grid() const { return *grid_; }

 private:
  engine::ScrollView* grid_ = nullptr;  ///< owned as a child
};
