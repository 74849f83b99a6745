/*
 * Draws frames without a window and reads the pixels back, either straight from the backend or
 * from a saved PNG. Other tests cover the log line of a failed screenshot and the queue of
 * injected events. Heights run two ways here: at() and the transforms count up from the bottom of
 * the design, pngPixel counts rows down from the top.
 */
#include "engine/headless_backend.h"

#include "canvas_fixture.h"
#include "common/sdl_handles.h"
#include "engine/log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace backend_test {
namespace {

using engine::InputEvent;
using engine::Rect;

using HeadlessBackendTest = CanvasTest;

// Gives the pixel as 0xAARRGGBB. A file that fails to load fails the test and yields 0.
Uint32 pngPixel(const std::string& path, int x, int y) {
  engine::SurfacePtr loaded(IMG_Load(path.c_str()));
  EXPECT_NE(loaded, nullptr) << IMG_GetError();
  if (!loaded) return 0;
  engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  // The pitch is in bytes and may include padding, so dividing it by 4 gives the row length in
  // pixels.
  return static_cast<Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
}

TEST_F(HeadlessBackendTest, ScreenshotIsTheLastFinishedFrameNotTheOneBeingDrawn) {
  ScratchDir dir;
  ASSERT_TRUE(backend.saveScreenshot(dir.file("before.png")));
  EXPECT_EQ(pngPixel(dir.file("before.png"), 0, 0), 0xFF000000u);

  // The band spans heights 1036 to 1136 of the design, which are rows 0 to 99 of the picture.
  drawFrame([](engine::Renderer& r) { r.fillRect(translation(0, 1036), {640, 100}, kRed); });
  backend.beginFrame();
  backend.renderer().fillRect(translation(0, 0), {640, 1136}, kGreen);
  ASSERT_TRUE(backend.saveScreenshot(dir.file("shot.png")));
  backend.endFrame();

  // Design y-up: the band at the top of the design is the first rows of the picture.
  EXPECT_EQ(pngPixel(dir.file("shot.png"), 10, 10), 0xFFFF0000u);
  EXPECT_EQ(pngPixel(dir.file("shot.png"), 10, 1000), 0xFF000000u);
  EXPECT_EQ(backend.finishedFrames(), 2);
  EXPECT_EQ(at(10, 10), kGreen);
}

TEST_F(HeadlessBackendTest, AScreenshotThatCannotBeWrittenSaysSo) {
  engine::LogCapture::setEchoToStderr(false);
  uint64_t from = engine::LogCapture::nextSequence();
  EXPECT_FALSE(backend.saveScreenshot("/nonexistent-folder/shot.png"));
  std::vector<std::string> lines = engine::LogCapture::linesSince(from);
  // Restored before the ASSERT below, which would leave the test early and keep the echo off for
  // later ones.
  engine::LogCapture::setEchoToStderr(true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST_F(HeadlessBackendTest, InjectedEventsComeOutOnceInOrder) {
  InputEvent began{InputEvent::Kind::TouchBegan, 0, {10, 20}};
  InputEvent ended{InputEvent::Kind::TouchEnded, 0, {30, 40}};
  backend.inject(began);
  backend.inject(ended);
  std::vector<InputEvent> events{InputEvent{InputEvent::Kind::Quit, 0, {}}};
  backend.pollEvents(events);
  ASSERT_EQ(events.size(), 3u);  // appended after what was there
  EXPECT_EQ(events[1].kind, InputEvent::Kind::TouchBegan);
  EXPECT_EQ(events[2].point, (Vec2{30, 40}));
  events.clear();
  backend.pollEvents(events);
  EXPECT_TRUE(events.empty());
}

TEST_F(HeadlessBackendTest, ADifferentDesignSizeIsFittedAndKeepsLoadedPictures) {
  ScratchDir dir;
  writeQuadrantPng(dir.file("quad.png"), 8);
  // Loaded before the design size changes, since the texture has to survive that change.
  std::shared_ptr<engine::Texture> picture = backend.renderer().loadTexture(dir.file("quad.png"));
  backend.setDesignSize({320, 568});  // half size: every point becomes two pixels
  drawFrame([&](engine::Renderer& r) {
    // Each quadrant covers 20 x 20 points, so (10, 30) lies in the top-left one, (30, 10) in the
    // bottom-right one and (50, 10) outside the picture.
    r.drawTexture(*picture, Rect{{0, 0}, {8, 8}}, translation(0, 0), {40, 40}, kWhite);
  });
  EXPECT_EQ(at(10, 30), kRed);
  EXPECT_EQ(at(30, 10), kWhite);
  EXPECT_EQ(at(50, 10), kBlack);
}

}  // namespace
}  // namespace backend_test
