/*
 * Checks how a transformed rectangle is broken down into what SDL can draw: an unturned pixel
 * rectangle, an angle about a centre and a flip, with a mark for skewed shapes that don't fit this
 * form. The letterbox supplies the scale, the offset and the change from y up to y down. A
 * placement can then be cropped together with its source rectangle, so that only the visible
 * texels are drawn.
 */
#include "common/quad_placement.h"

#include "canvas_fixture.h"

#include <gtest/gtest.h>

namespace backend_test {
namespace {

using engine::Letterbox;
using engine::placeQuad;

TEST(QuadPlacement, TurnsScalesAndMirrorsLikeTheTransform) {
  struct Case {
    const char* what;
    AffineTransform toDesign;
    // The box before turning. A quarter turn thus keeps the 100 x 50 box at (250, 611), though on
    // screen the shape covers 50 x 100 around the same centre.
    SDL_FRect dst;  // in pixels of a 640 x 1136 output, y down
    double angle;
    // A left to right mirror equals a top to bottom flip plus a half turn, hence 180 degrees with
    // a vertical flip in that case.
    SDL_RendererFlip flip;
  };
  const Letterbox box(Size{640, 1136});
  // A 100 x 50 rectangle whose centre lands at design (300, 500) = pixel (300, 636).
  const Case cases[] = {
      {"upright", translation(250, 475), {250, 611, 100, 50}, 0, SDL_FLIP_NONE},
      {"quarter turn clockwise",
       translation(275, 550) * rotation(90),
       {250, 611, 100, 50},
       90,
       SDL_FLIP_NONE},
      {"mirrored left to right",
       translation(350, 475) * scaling(-1, 1),
       {250, 611, 100, 50},
       180,
       SDL_FLIP_VERTICAL},
      {"mirrored top to bottom",
       translation(250, 525) * scaling(1, -1),
       {250, 611, 100, 50},
       0,
       SDL_FLIP_VERTICAL},
      {"doubled", translation(200, 450) * scaling(2, 2), {200, 586, 200, 100}, 0, SDL_FLIP_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::QuadPlacement p = placeQuad(c.toDesign, {100, 50}, box);
    EXPECT_FALSE(p.skewed);
    EXPECT_NEAR(p.dst.x, c.dst.x, 1e-3);
    EXPECT_NEAR(p.dst.y, c.dst.y, 1e-3);
    EXPECT_NEAR(p.dst.w, c.dst.w, 1e-3);
    EXPECT_NEAR(p.dst.h, c.dst.h, 1e-3);
    // Angles are compared modulo a full turn: 270 and -90 count as equal.
    EXPECT_NEAR(std::remainder(p.angle - c.angle, 360.0), 0, 1e-3);
    EXPECT_EQ(p.flip, c.flip);
  }
}

TEST(QuadPlacement, ScalesWithTheLetterboxAndSpotsSkew) {
  Letterbox half = Letterbox::fit({320, 1136}, {640, 1136});
  // The scale is 0.5 and the border above is (1136 - 568) / 2 = 284 pixels.
  engine::QuadPlacement p = placeQuad(translation(0, 0), {640, 1136}, half);
  EXPECT_NEAR(p.dst.x, 0, 1e-3);
  EXPECT_NEAR(p.dst.y, 284, 1e-3);
  EXPECT_NEAR(p.dst.w, 320, 1e-3);
  EXPECT_NEAR(p.dst.h, 568, 1e-3);

  // The sides become (1, 0) and (0.5, 1), which are no longer at right angles. Uneven scaling
  // before a turn, as in the next check, keeps them square.
  EXPECT_TRUE(placeQuad(AffineTransform{1, 0, 0.5f, 1, 0, 0}, {10, 10}, half).skewed);
  EXPECT_FALSE(placeQuad(rotation(33) * scaling(2, 0.5f), {10, 10}, half).skewed);
}

}  // namespace
}  // namespace backend_test

namespace backend_test {
namespace {

using engine::cropToVisible;
using engine::PixelRect;

TEST(QuadPlacementCrop, KeepsWhatFitsCutsWhatOverhangsDropsWhatIsOff) {
  const Letterbox box(Size{640, 1136});
  const PixelRect screen{0, 0, 640, 1136};

  engine::QuadPlacement inside = placeQuad(translation(100, 100), {64, 64}, box);
  SDL_Rect whole{0, 0, 16, 16};
  // Changes both the placement and the source rectangle in place, and returns false when nothing
  // would be visible.
  ASSERT_TRUE(cropToVisible(inside, whole, screen));
  EXPECT_EQ(whole.w, 16);
  EXPECT_EQ(whole.h, 16);

  engine::QuadPlacement away = placeQuad(translation(2000, 100), {64, 64}, box);
  SDL_Rect unseen{0, 0, 16, 16};
  EXPECT_FALSE(cropToVisible(away, unseen, screen));

  // 1000 x 1000 texels, each 10 pixels wide, turned 30 degrees over the screen.
  engine::QuadPlacement zoomed =
      placeQuad(translation(320, 568) * rotation(30) * scaling(10, 10) * translation(-500, -500),
                {1000, 1000}, box);
  SDL_Rect big{0, 0, 1000, 1000};
  ASSERT_TRUE(cropToVisible(zoomed, big, screen));
  // Seen from the turned picture, the screen spans about 1122 x 1304 pixels, or some 113 x 131
  // texels out of 1000 x 1000.
  EXPECT_LT(big.w * big.h, 200 * 200);
  // The turning point stays on the picture's centre on screen.
  EXPECT_NEAR(zoomed.dst.x + zoomed.centre.x, 320, 1e-2);
  // The centre is relative to the corner of dst, so cropping must shift it as the corner moves, or
  // the picture would turn about another point.
  EXPECT_NEAR(zoomed.dst.y + zoomed.centre.y, 568, 1e-2);
  EXPECT_NEAR(zoomed.dst.w, big.w * 10, 1e-2);
}

}  // namespace
}  // namespace backend_test
