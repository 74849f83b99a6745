#include "common/letterbox.h"

#include "canvas_fixture.h"
#include "common/sdl_handles.h"
#include "common/sdl_renderer.h"
#include "sdl/window_size.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace backend_test {
namespace {

using engine::Letterbox;
using engine::PixelRect;
using engine::Rect;

constexpr Size kDesign{640, 1136};

TEST(Letterbox, FitsTheWholeDesignUniformlyAndCentred) {
  struct Case {
    Size output;
    float scale;
    Vec2 offset;
  };
  const Case cases[] = {
      {{640, 1136}, 1, {0, 0}},       // exact
      {{1280, 2272}, 2, {0, 0}},      // twice as large
      {{1000, 1136}, 1, {180, 0}},    // wider: borders left and right
      {{320, 1136}, 0.5f, {0, 284}},  // narrower: borders above and below
      {{0, 0}, 1, {0, 0}},            // minimised: stays invertible
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.output.width << "x" << c.output.height);
    Letterbox box = Letterbox::fit(c.output, kDesign);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    EXPECT_EQ(box.offset(), c.offset);
  }
}

TEST(Letterbox, MapsDesignPointsYUpToPixelRowsDownAndBack) {
  Letterbox box = Letterbox::fit({1000, 1136}, kDesign);
  EXPECT_EQ(box.designToPixel({0, 0}), (Vec2{180, 1136}));
  EXPECT_EQ(box.designToPixel({640, 1136}), (Vec2{820, 0}));
  EXPECT_EQ(box.pixelToDesign({500, 568}), (Vec2{320, 568}));
  // A point in the border lies outside the design area rather than being pulled in.
  EXPECT_LT(box.pixelToDesign({10, 568}).x, 0);

  Letterbox half = Letterbox::fit({320, 1136}, kDesign);
  EXPECT_EQ(half.pixelToDesign({160, 284 + 568}), (Vec2{320, 0}));
  EXPECT_EQ(half.designRectToPixels(Rect{{0, 0}, {640, 100}}), (PixelRect{0, 802, 320, 50}));
  EXPECT_EQ(half.area(), (PixelRect{0, 284, 320, 568}));
}

TEST(WindowSize, FitsTheDisplayKeepingTheDesignShape) {
  struct Case {
    Size display;
    Size window;
  };
  const Case cases[] = {
      {{1920, 1080}, {548, 972}},                              // 90% of the height
      {{2560, 1600}, {640, 1136}},                             // never larger than the design
      {{800, 600}, {304, 540}},    {{400, 2000}, {360, 639}},  // a narrow display limits by width
      {{0, 0}, {640, 1136}},                                   // unknown display
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.display.width << "x" << c.display.height);
    EXPECT_EQ(engine::initialWindowSize(c.display, kDesign), c.window);
  }
}

// The renderer drawing into a wider output: the design area is centred, the borders stay
// black even for nodes that reach past the design edges, and clips follow the letterbox.
TEST(LetterboxedRenderer, DrawsOnlyInsideTheCentredDesignArea) {
  engine::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, 1000, 1136, 32, SDL_PIXELFORMAT_RGB888));
  ASSERT_NE(surface, nullptr);
  engine::SdlRendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_NE(target, nullptr);
  {
    engine::SdlRenderer renderer(target.get());
    renderer.setLetterbox(Letterbox::fit({1000, 1136}, kDesign));
    renderer.beginFrame();
    renderer.fillRect(translation(-200, 0), {1040, 1136}, kRed);
    renderer.pushClip(Rect{{0, 0}, {100, 100}});
    renderer.fillRect(translation(0, 0), {640, 1136}, kGreen);
    renderer.popClip();
    SDL_RenderFlush(target.get());
  }
  auto pixel = [&](int x, int y) {
    Uint32 v = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    Color4B c;
    SDL_GetRGB(v, surface->format, &c.r, &c.g, &c.b);
    return c;
  };
  EXPECT_EQ(pixel(100, 500), kBlack);
  EXPECT_EQ(pixel(179, 500), kBlack);
  EXPECT_EQ(pixel(180, 500), kRed);
  EXPECT_EQ(pixel(819, 500), kRed);
  EXPECT_EQ(pixel(820, 500), kBlack);
  EXPECT_EQ(pixel(185, 1130), kGreen);
  EXPECT_EQ(pixel(285, 1130), kRed);
  EXPECT_EQ(pixel(185, 1030), kRed);
}

// A dialog's frame is three pictures stacked edge to edge over a dimmed screen. Whatever size
// the window is, no row between them may show the dimmed screen through a seam.
TEST(LetterboxedRenderer, PicturesMeetingAtAnEdgeLeaveNoSeamAtAnyWindowSize) {
  ScratchDir dir;
  const std::string red = dir.file("red.png");
  {
    SDL_Surface* solid = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(solid, nullptr);
    SDL_FillRect(solid, nullptr, SDL_MapRGBA(solid->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(solid, red.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(solid);
  }
  const Size outputs[] = {{548, 972},  {304, 540},   {360, 639},  {427, 759},
                          {700, 1244}, {1000, 1136}, {611, 1085}, {389, 691}};
  for (const Size output : outputs) {
    SCOPED_TRACE(testing::Message() << output.width << "x" << output.height);
    const int w = static_cast<int>(output.width);
    const int h = static_cast<int>(output.height);
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_NE(surface, nullptr);
    engine::SdlRendererPtr target(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_NE(target, nullptr);
    const Letterbox box = Letterbox::fit(output, kDesign);
    {
      engine::SdlRenderer renderer(target.get());
      renderer.setLetterbox(box);
      renderer.beginFrame();
      renderer.fillRect(translation(0, 0), kDesign, kWhite);
      renderer.fillRect(translation(0, 0), kDesign, {0, 0, 0, 100});
      auto picture = renderer.loadTexture(red);
      const Rect whole{{0, 0}, picture->size()};
      // The middle stretched six times, the top standing on it, the bottom hanging under it.
      renderer.drawTexture(*picture, whole, translation(40, 418) * scaling(1, 6), {560, 50},
                           kWhite);
      renderer.drawTexture(*picture, whole, translation(40, 718), {560, 100}, kWhite);
      renderer.drawTexture(*picture, whole, translation(40, 378), {560, 40}, kWhite);
      SDL_RenderFlush(target.get());
    }
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    const PixelRect frame = box.designRectToPixels(Rect{{40, 378}, {560, 440}});
    int seams = 0;
    for (int y = frame.y + 1; y < frame.y + frame.h - 1; ++y) {
      for (const int x : {frame.x + 2, frame.x + frame.w / 2, frame.x + frame.w - 3}) {
        Color4B c;
        SDL_GetRGB(pixels[y * surface->pitch / 4 + x], surface->format, &c.r, &c.g, &c.b);
        if (!near(c, kRed, 8)) {
          ADD_FAILURE() << "row " << y << " column " << x << " shows " << c;
          ++seams;
        }
      }
      if (seams > 3) break;
    }
  }
}

}  // namespace
}  // namespace backend_test
