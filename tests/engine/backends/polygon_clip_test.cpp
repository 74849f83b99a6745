#include "common/polygon_clip.h"

#include <gtest/gtest.h>

#include <vector>

namespace backend_test {
namespace {

using engine::clipConvexPolygon;
using engine::PixelRect;

SDL_Vertex corner(float x, float y, float u, float v) {
  return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

TEST(PolygonClip, CutsToTheRectangleCarryingPictureCoordinates) {
  // A square from -100 to 100 whose picture runs 0..1 left to right and top to bottom.
  const std::vector<SDL_Vertex> square = {corner(-100, -100, 0, 0), corner(100, -100, 1, 0),
                                          corner(100, 100, 1, 1), corner(-100, 100, 0, 1)};
  std::vector<SDL_Vertex> cut = clipConvexPolygon(square, PixelRect{0, 0, 50, 1000});
  ASSERT_EQ(cut.size(), 4u);
  for (const SDL_Vertex& v : cut) {
    EXPECT_GE(v.position.x, 0);
    EXPECT_LE(v.position.x, 50);
    EXPECT_GE(v.position.y, 0);
    // The picture coordinate follows the position: x 0 is u 0.5, x 50 is u 0.75.
    EXPECT_NEAR(v.tex_coord.x, 0.5f + v.position.x / 200, 1e-5);
    EXPECT_NEAR(v.tex_coord.y, 0.5f + v.position.y / 200, 1e-5);
  }

  EXPECT_EQ(clipConvexPolygon(square, PixelRect{0, 0, 1000, 1000}).size(), 4u);
  EXPECT_TRUE(clipConvexPolygon(square, PixelRect{200, 200, 10, 10}).empty());
  // A diamond cut by a rectangle through its middle: a hexagon.
  const std::vector<SDL_Vertex> diamond = {corner(0, -10, 0, 0), corner(10, 0, 0, 0),
                                           corner(0, 10, 0, 0), corner(-10, 0, 0, 0)};
  EXPECT_EQ(clipConvexPolygon(diamond, PixelRect{-20, -5, 40, 10}).size(), 6u);
}

}  // namespace
}  // namespace backend_test
