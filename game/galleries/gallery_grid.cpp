/*
 * Creates the scrolling container and computes where each tile goes in it. addTo() fixes the
 * height of the inner container, and place() reads that height back to count rows down from the
 * top, so the height must be final before the first tile is placed.
 */
#include "galleries/gallery_grid.h"

#include "engine/scroll_view.h"

namespace gallery_grid {
namespace {

constexpr int kColumns = 3;
constexpr float kFirstColumnX = 110;
constexpr float kColumnStep = 210;
/// The top row's centre lies this far below the top of the view while the grid's top is in view.
constexpr float kTopRowBelowViewTop = 614;
constexpr float kRowStep = 224;

// Rows go down while y grows upwards. With a height of 1588 the top row is at 1588 - 741 + 614 =
// 1461, so index 4 (column 1, row 1) lands at (320, 1237), and index 19 (row 6) at y 117.
engine::Vec2 tilePosition(int index, float gridHeight) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  const float topRowY = gridHeight - kViewHeight + kTopRowBelowViewTop;
  return {kFirstColumnX + kColumnStep * static_cast<float>(column),
          topRowY - kRowStep * static_cast<float>(row)};
}

}  // namespace

engine::ScrollView& addTo(engine::Node& screen, const char* name, float height) {
  auto grid = engine::ScrollView::create({kViewWidth, kViewHeight});
  grid->setName(name);
  grid->setPosition(0, 200);
  grid->setBounceEnabled(true);
  grid->setScrollBarEnabled(false);
  grid->setInnerContainerSize({kViewWidth, height});
  return screen.add(std::move(grid));
}

void place(engine::ScrollView& grid, std::unique_ptr<engine::Node> tile, int index,
           const std::string& namePrefix) {
  // The tag is what a screen later uses to find the tile by its index.
  tile->setTag(index);
  tile->setName(namePrefix + std::to_string(index));
  tile->setPosition(tilePosition(index, grid.innerContainerSize().height));
  grid.innerContainer().addChild(std::move(tile));
}

}  // namespace gallery_grid
