/*
 * Runs the SDL backend on a video driver that needs no display and checks its window, its input
 * mapping and its screenshots. The fixture opens a fresh backend with a 640 x 1136 design area
 * before each test body. The tests then resize the window, push an SDL event or draw a frame, and
 * compare the outcome with design points, whose y axis points up. The last test does without the
 * fixture and checks the answer when no window can be opened.
 */
#include "engine/sdl_backend.h"

#include "canvas_fixture.h"
#include "common/sdl_handles.h"
#include "engine/log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace backend_test {
namespace {

using engine::InputEvent;
using engine::SdlBackend;

// The dummy video driver: a window without a display, drawn by the software renderer.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string why;
    backend = SdlBackend::create("test", {640, 1136}, &why);
    ASSERT_NE(backend, nullptr) << why;
  }

  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, OpensAWindowOfTheDesignShapeWithTheSoftwareRenderer) {
  EXPECT_EQ(backend->name(), "sdl");
  EXPECT_EQ(backend->rendererName(), "software");
  Size window = backend->windowSize();
  EXPECT_GT(window.width, 0);
  EXPECT_NEAR(window.width / window.height, 640.0f / 1136.0f, 0.01f);
}

TEST_F(SdlBackendTest, MapsWindowPointsToDesignPointsThroughTheBorders) {
  backend->setWindowSize({1000, 1136});
  ASSERT_EQ(backend->windowSize(), (Size{1000, 1136}));
  // At height 1136 the scale is 1, so the 640-point design area sits between borders of (1000 -
  // 640) / 2 = 180 points. Window y runs down and design y runs up, which makes window (180, 1136)
  // the design origin.
  EXPECT_EQ(backend->windowToDesign({180, 1136}), (Vec2{0, 0}));
  EXPECT_EQ(backend->windowToDesign({500, 568}), (Vec2{320, 568}));
  EXPECT_EQ(backend->windowToDesign({820, 0}), (Vec2{640, 1136}));

  // A click arrives as touch 0 at the design point under it.
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 280;
  click.button.y = 1036;
  ASSERT_EQ(SDL_PushEvent(&click), 1);
  std::vector<InputEvent> events;
  backend->pollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::TouchBegan);
  EXPECT_EQ(events[0].touchId, 0);
  EXPECT_EQ(events[0].point, (Vec2{100, 100}));
}

TEST_F(SdlBackendTest, ScreenshotHoldsTheDesignAreaOfTheLastFrame) {
  ScratchDir dir;
  backend->setWindowSize({1000, 1136});
  backend->beginFrame();
  backend->renderer().fillRect(translation(0, 0), {640, 1136}, kRed);
  backend->renderer().fillRect(translation(0, 0), {320, 100}, kGreen);
  backend->endFrame();
  ASSERT_TRUE(backend->saveScreenshot(dir.file("shot.png")));

  engine::SurfacePtr shot(IMG_Load(dir.file("shot.png").c_str()));
  ASSERT_NE(shot, nullptr);
  engine::SurfacePtr argb(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(argb->w, 640);
  ASSERT_EQ(argb->h, 1136);
  // Indexing by y * 640 + x relies on rows of exactly 640 four-byte pixels. Row 0 is the top of
  // the picture.
  auto pixel = [&](int x, int y) { return static_cast<Uint32*>(argb->pixels)[y * 640 + x]; };
  EXPECT_EQ(pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(pixel(639, 1135 - 100), 0xFFFF0000u);
  // The green bar rises 100 points from the design's bottom edge, so it fills image rows 1036 to
  // 1135.
  EXPECT_EQ(pixel(0, 1135), 0xFF00FF00u);
  EXPECT_EQ(pixel(319, 1040), 0xFF00FF00u);
}

TEST(SdlBackendWithoutDisplay, SaysWhyAndGivesNoBackend) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  engine::LogCapture::setEchoToStderr(false);
  std::string why;
  std::unique_ptr<SdlBackend> backend = SdlBackend::create("test", {640, 1136}, &why);
  engine::LogCapture::setEchoToStderr(true);
  // The environment is shared by the whole process, so the usable driver is named again before the
  // checks.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(backend, nullptr);
  EXPECT_NE(why.find("no display"), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace backend_test
