#pragma once

#include <memory>
#include <string>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

/// The grid of tiles both galleries scroll up and down: three columns, 640 x 741 design
/// points of it in view, 200 above the bottom of the screen.
namespace gallery_grid {

/// Design points of the part of the grid in view.
inline constexpr float kViewWidth = 640;
inline constexpr float kViewHeight = 741;

/// Adds an empty grid named `name` whose tiles span `height` design points, and returns it.
engine::ScrollView& addTo(engine::Node& screen, const char* name, float height);
/// Puts `tile` into `grid` as tile `index`: tagged `index`, named `namePrefix` followed by
/// `index`, at its place counted from the top left.
void place(engine::ScrollView& grid, std::unique_ptr<engine::Node> tile, int index,
           const std::string& namePrefix);

}  // namespace gallery_grid
