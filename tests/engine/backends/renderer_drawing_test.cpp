#include "canvas_fixture.h"
#include "common/sdl_handles.h"
#include "common/sdl_renderer.h"
#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

namespace backend_test {
namespace {

using engine::Rect;
using engine::Renderer;

using RendererDrawingTest = CanvasTest;

TEST_F(RendererDrawingTest, FilledRectSitsAtItsDesignPositionWithYUp) {
  drawFrame([](Renderer& r) { r.fillRect(translation(100, 50), {40, 20}, kRed); });
  // Design y counts from the bottom: the rectangle is near the bottom of the canvas.
  EXPECT_EQ(at(100.5f, 50.5f), kRed);
  EXPECT_EQ(at(139.5f, 69.5f), kRed);
  EXPECT_EQ(at(99.5f, 60), kBlack);
  EXPECT_EQ(at(140.5f, 60), kBlack);
  EXPECT_EQ(at(120, 49.5f), kBlack);
  EXPECT_EQ(at(120, 70.5f), kBlack);
  EXPECT_EQ(at(120, 1136 - 60), kBlack);
}

TEST_F(RendererDrawingTest, RotationAndScaleFollowTheFullTransform) {
  drawFrame([](Renderer& r) {
    // 100 x 20 turned a quarter clockwise about its origin: it now hangs down from (300, 500).
    r.fillRect(translation(300, 500) * rotation(90), {100, 20}, kRed);
    // 10 x 10 scaled 3 x 2 from (50, 800).
    r.fillRect(translation(50, 800) * scaling(3, 2), {10, 10}, kGreen);
  });
  EXPECT_EQ(at(310, 450), kRed);
  EXPECT_EQ(at(301, 401), kRed);
  EXPECT_EQ(at(319, 499), kRed);
  EXPECT_EQ(at(310, 505), kBlack);
  EXPECT_EQ(at(325, 450), kBlack);
  EXPECT_EQ(at(350, 510), kBlack);

  EXPECT_EQ(at(79, 819), kGreen);
  EXPECT_EQ(at(81, 810), kBlack);
  EXPECT_EQ(at(60, 821), kBlack);
}

TEST_F(RendererDrawingTest, MirroredAndSkewedShapesLandWhereTheTransformSays) {
  drawFrame([](Renderer& r) {
    // Mirrored: 50 x 30 extending to the left of x = 200.
    r.fillRect(translation(200, 100) * scaling(-1, 1), {50, 30}, kRed);
    // Sheared: x' = x + y, so the 40 x 40 square leans right as it rises.
    r.fillRect(AffineTransform{1, 0, 1, 1, 300, 300}, {40, 40}, kGreen);
  });
  EXPECT_EQ(at(175, 115), kRed);
  EXPECT_EQ(at(205, 115), kBlack);
  EXPECT_EQ(at(310, 305), kGreen);
  EXPECT_EQ(at(345, 305), kBlack);
  EXPECT_EQ(at(370, 335), kGreen);
  EXPECT_EQ(at(310, 335), kBlack);
}

TEST_F(RendererDrawingTest, OpacityBlendsOverWhatIsBelow) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("opaque.png"), 16);
  std::shared_ptr<engine::Texture> picture = backend.renderer().loadTexture(dir.file("opaque.png"));
  drawFrame([&](Renderer& r) {
    r.fillRect(translation(0, 0), {640, 1136}, kWhite);
    r.fillRect(translation(0, 0), {100, 200}, {255, 0, 0, 128});
    r.fillRect(translation(100, 0), {100, 200}, {0, 0, 255, 0});
    // Wider and taller than any tile a translucent fill may be made of.
    r.fillRect(translation(200, 300), {333, 401}, {0, 0, 0, 64});
    // An opaque picture faded to half.
    r.drawTexture(*picture, Rect{{0, 0}, {16, 16}}, translation(0, 900), {160, 160},
                  {255, 255, 255, 128});
  });
  EXPECT_TRUE(near(at(50, 50), {255, 127, 127, 255})) << at(50, 50);
  EXPECT_EQ(at(150, 50), kWhite);
  const Color4B dimmed{191, 191, 191, 255};
  for (Vec2 p :
       {Vec2{200.5f, 300.5f}, Vec2{532.5f, 700.5f}, Vec2{400, 500}, Vec2{532.5f, 300.5f}}) {
    EXPECT_TRUE(near(at(p.x, p.y), dimmed)) << p.x << "," << p.y << " " << at(p.x, p.y);
  }
  for (Vec2 p : {Vec2{199.5f, 500}, Vec2{533.5f, 500}, Vec2{400, 299.5f}, Vec2{400, 701.5f}}) {
    EXPECT_EQ(at(p.x, p.y), kWhite) << p.x << "," << p.y;
  }
  EXPECT_TRUE(near(at(40, 1020), {255, 127, 127, 255})) << at(40, 1020);  // red over white
  EXPECT_TRUE(near(at(40, 940), {127, 127, 255, 255})) << at(40, 940);    // blue over white
}

TEST_F(RendererDrawingTest, PictureKeepsItsOrientationAndTakesTint) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("quad.png"), 16);
  std::shared_ptr<engine::Texture> picture = backend.renderer().loadTexture(dir.file("quad.png"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size(), (Size{16, 16}));
  const Rect whole{{0, 0}, {16, 16}};
  drawFrame([&](Renderer& r) {
    r.drawTexture(*picture, whole, translation(100, 100), {160, 160}, kWhite);
    r.drawTexture(*picture, whole, translation(400, 100) * rotation(90), {160, 160}, kWhite);
    r.drawTexture(*picture, whole, translation(100, 600), {160, 160}, {255, 255, 0, 255});
    // The picture's top-right quarter alone, stretched over 100 x 100.
    r.drawTexture(*picture, Rect{{8, 0}, {8, 8}}, translation(400, 600), {100, 100}, kWhite);
    // Mirrored left to right about x = 600.
    r.drawTexture(*picture, whole, translation(600, 800) * scaling(-1, 1), {32, 32}, kWhite);
    // Sheared (x' = x + y) and tinted red: only the picture's red and white quarters show.
    r.drawTexture(*picture, whole, AffineTransform{1, 0, 1, 1, 100, 900}, {64, 64}, kRed);
  });
  // Upright: red top left, green top right, blue bottom left, white bottom right.
  EXPECT_EQ(at(140, 220), kRed);
  EXPECT_EQ(at(220, 220), kGreen);
  EXPECT_EQ(at(140, 140), kBlue);
  EXPECT_EQ(at(220, 140), kWhite);
  // A quarter turn clockwise about its bottom-left corner at (400, 100): the picture now
  // spans x 400..560, y -60..100, its top-left (red) quarter at the top right.
  EXPECT_EQ(at(520, 60), kRed);
  EXPECT_EQ(at(520, 1100), kBlack);
  EXPECT_EQ(at(440, 60), kBlue);
  EXPECT_EQ(at(440, 90), kBlue);
  EXPECT_EQ(at(520, 90), kRed);
  EXPECT_EQ(at(520, 10), kGreen);
  EXPECT_EQ(at(440, 10), kWhite);
  // Tinted yellow: white becomes yellow, red stays red, blue goes black.
  EXPECT_EQ(at(220, 640), (Color4B{255, 255, 0, 255}));
  EXPECT_EQ(at(140, 720), kRed);
  EXPECT_EQ(at(140, 640), kBlack);
  // Source rectangle: only green shows.
  EXPECT_EQ(at(410, 610), kGreen);
  EXPECT_EQ(at(490, 690), kGreen);
  // Sheared: the top-left (red) quarter sits up and to the right of the bottom-left one.
  EXPECT_EQ(at(116 + 48, 948), kRed);
  EXPECT_EQ(at(116 + 16, 916), kBlack);  // blue through a red tint
  EXPECT_EQ(at(148 + 16, 916), kRed);    // white through a red tint
  EXPECT_EQ(at(100, 960), kBlack);
  // Mirrored: red top right, green top left.
  EXPECT_EQ(at(592, 824), kRed);
  EXPECT_EQ(at(576, 824), kGreen);
  EXPECT_EQ(at(576, 808), kWhite);
}

// A picture zoomed far past the screen: only a few texels are visible, and they must sit
// where the whole picture would have put them, turned and mirrored alike.
TEST_F(RendererDrawingTest, ZoomedPicturesShowTheRightPartAroundTheirCentre) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("quad.png"), 16);
  std::shared_ptr<engine::Texture> picture = backend.renderer().loadTexture(dir.file("quad.png"));
  struct Case {
    const char* what;
    AffineTransform turn;
    Color4B upLeft, upRight, downLeft, downRight;
  };
  const Case cases[] = {
      {"upright", AffineTransform{}, kRed, kGreen, kBlue, kWhite},
      {"quarter turn", rotation(90), kBlue, kRed, kWhite, kGreen},
      {"mirrored", scaling(-1, 1), kGreen, kRed, kWhite, kBlue},
      {"upside down", scaling(1, -1), kBlue, kWhite, kRed, kGreen},
      {"turned and mirrored", rotation(90) * scaling(-1, 1), kWhite, kGreen, kBlue, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 16 texels zoomed 400 times, the picture's centre on (320, 568).
    AffineTransform toDesign =
        translation(320, 568) * c.turn * scaling(400, 400) * translation(-8, -8);
    drawFrame([&](Renderer& r) { r.drawTexture(*picture, Rect{}, toDesign, {16, 16}, kWhite); });
    // Away from the quarters' edges, where filtering blends neighbouring texels.
    EXPECT_EQ(at(70, 818), c.upLeft);
    EXPECT_EQ(at(570, 818), c.upRight);
    EXPECT_EQ(at(70, 318), c.downLeft);
    EXPECT_EQ(at(570, 318), c.downRight);
    EXPECT_EQ(at(5, 5), c.downLeft);
    EXPECT_EQ(at(635, 1130), c.upRight);
  }
}

TEST_F(RendererDrawingTest, HugeTurnedFillsStillCoverTheScreen) {
  for (float zoom : {1.0f, 100.0f, 10000.0f}) {
    SCOPED_TRACE(zoom);
    drawFrame([&](Renderer& r) {
      // A 20 x 20 square turned 30 degrees about its centre, which sits at (320, 568).
      r.fillRect(translation(320, 568) * rotation(30) * scaling(zoom, zoom) * translation(-10, -10),
                 {20, 20}, kGreen);
    });
    EXPECT_EQ(at(320, 568), kGreen);
    EXPECT_EQ(at(0.5f, 0.5f), zoom > 1 ? kGreen : kBlack);
    EXPECT_EQ(at(639.5f, 1135.5f), zoom > 1 ? kGreen : kBlack);
  }
}

TEST_F(RendererDrawingTest, SeeThroughPixelsOfAPictureShowWhatIsBelow) {
  ScratchDir dir;
  engine::SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(half.get(), nullptr, 0x00000000);
  SDL_Rect left{0, 0, 4, 8};
  SDL_FillRect(half.get(), &left, 0xFF0000FF);
  ASSERT_EQ(IMG_SavePNG(half.get(), dir.file("half.png").c_str()), 0);
  std::shared_ptr<engine::Texture> picture = backend.renderer().loadTexture(dir.file("half.png"));
  drawFrame([&](Renderer& r) {
    r.fillRect(translation(0, 0), {200, 200}, kRed);
    r.drawTexture(*picture, Rect{}, translation(0, 0), {80, 80}, kWhite);
  });
  EXPECT_EQ(at(20, 40), kBlue);
  EXPECT_EQ(at(60, 40), kRed);
}

TEST_F(RendererDrawingTest, ClipsNestByIntersectionAndPopBack) {
  drawFrame([](Renderer& r) {
    r.pushClip(Rect{{100, 100}, {200, 200}});
    r.pushClip(Rect{{250, 250}, {100, 100}});
    r.fillRect(translation(0, 0), {640, 1136}, kRed);  // only 250..300 survives
    r.popClip();
    r.fillRect(translation(0, 0), {200, 1136}, kGreen);  // 100..200 of the outer clip
    r.popClip();
    r.fillRect(translation(0, 1000), {640, 136}, kBlue);  // no clip left
  });
  EXPECT_EQ(at(275, 275), kRed);
  EXPECT_EQ(at(320, 320), kBlack);
  EXPECT_EQ(at(240, 240), kBlack);
  EXPECT_EQ(at(150, 150), kGreen);
  EXPECT_EQ(at(150, 310), kBlack);
  EXPECT_EQ(at(50, 150), kBlack);
  EXPECT_EQ(at(320, 1100), kBlue);
}

TEST_F(RendererDrawingTest, DisjointClipsDrawNothingAndStrayPopsKeepTheDesignArea) {
  drawFrame([](Renderer& r) {
    r.pushClip(Rect{{0, 0}, {100, 100}});
    r.pushClip(Rect{{200, 200}, {100, 100}});
    r.fillRect(translation(0, 0), {640, 1136}, kRed);
    r.popClip();
    r.popClip();
    r.popClip();  // one too many: must not throw the clip away
    r.fillRect(translation(-100, -100), {900, 1400}, kGreen);
  });
  EXPECT_EQ(at(250, 250), kGreen);
  EXPECT_EQ(at(0.5f, 0.5f), kGreen);
  EXPECT_EQ(at(639.5f, 1135.5f), kGreen);
}

TEST_F(RendererDrawingTest, EachFrameStartsBlackWithNoClipLeftOver) {
  drawFrame([](Renderer& r) {
    r.pushClip(Rect{{0, 0}, {10, 10}});
    r.fillRect(translation(0, 0), {640, 1136}, kRed);
  });
  EXPECT_EQ(at(5, 5), kRed);
  drawFrame([](Renderer& r) { r.fillRect(translation(300, 300), {10, 10}, kGreen); });
  EXPECT_EQ(at(5, 5), kBlack);
  EXPECT_EQ(at(305, 305), kGreen);
}

TEST(RendererLifetime, PictureOutlivingItsRendererIsHarmless) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("quad.png"), 8);
  std::shared_ptr<engine::Texture> orphan;
  {
    engine::HeadlessBackend first{kCanvasSize};
    orphan = first.renderer().loadTexture(dir.file("quad.png"));
  }
  engine::HeadlessBackend second{kCanvasSize};
  second.beginFrame();
  second.renderer().drawTexture(*orphan, Rect{{0, 0}, {8, 8}}, translation(0, 0), {64, 64}, kWhite);
  second.endFrame();
  EXPECT_EQ(second.pixelAt({32, 32}), kBlack);
  EXPECT_EQ(orphan->size(), (Size{8, 8}));
  orphan.reset();  // freeing it now must not touch the renderer that made it
}

}  // namespace
}  // namespace backend_test

namespace backend_test {
namespace {

// Over its budget the cache lets go of pictures no one holds, and only those.
TEST(PictureCache, ReleasesUnheldPicturesOnceOverBudget) {
  ScratchDir dir;
  for (const char* name : {"a.png", "b.png", "c.png"}) writeQuadrantPng(dir.file(name), 32);
  engine::SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
  engine::SdlRendererPtr target(SDL_CreateSoftwareRenderer(canvas.get()));
  engine::SdlRenderer renderer(target.get(), 2 * 32 * 32 * 4);  // room for two pictures

  std::shared_ptr<engine::Texture> held = renderer.loadTexture(dir.file("a.png"));
  std::weak_ptr<engine::Texture> unheld = renderer.loadTexture(dir.file("b.png"));
  EXPECT_FALSE(unheld.expired());  // within budget: kept
  std::shared_ptr<engine::Texture> third = renderer.loadTexture(dir.file("c.png"));
  EXPECT_TRUE(unheld.expired());
  EXPECT_EQ(renderer.loadTexture(dir.file("a.png")), held);
  EXPECT_EQ(renderer.loadTexture(dir.file("c.png")), third);
  std::shared_ptr<engine::Texture> again = renderer.loadTexture(dir.file("b.png"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->size(), (Size{32, 32}));
}

// Of the pictures no one holds, the one asked for longest ago goes first.
TEST(PictureCache, ReleasesTheLongestUnusedPictureFirst) {
  ScratchDir dir;
  for (const char* name : {"a.png", "b.png", "c.png"}) writeQuadrantPng(dir.file(name), 32);
  engine::SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
  engine::SdlRendererPtr target(SDL_CreateSoftwareRenderer(canvas.get()));
  engine::SdlRenderer renderer(target.get(), 2 * 32 * 32 * 4);  // room for two pictures

  std::weak_ptr<engine::Texture> a = renderer.loadTexture(dir.file("a.png"));
  std::weak_ptr<engine::Texture> b = renderer.loadTexture(dir.file("b.png"));
  renderer.loadTexture(dir.file("a.png"));  // a is the more recent now
  std::shared_ptr<engine::Texture> c = renderer.loadTexture(dir.file("c.png"));
  EXPECT_FALSE(a.expired());
  EXPECT_TRUE(b.expired());
}

}  // namespace
}  // namespace backend_test
