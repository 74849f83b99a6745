/*
 * Checks what a player sees when a picture can't be loaded: the renderer hands back a 64 x 64
 * checker texture, and the log mentions the file once however often it is asked for. The fixture
 * empties the shared log capture before each test, so the line counts start from nothing. The
 * plain tests at the end call the placeholder maker directly and look at its pixels and its size
 * limits.
 */
#include "canvas_fixture.h"
#include "common/placeholder_picture.h"
#include "engine/log.h"
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace backend_test {
namespace {

using engine::LogCapture;
using engine::Rect;

constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kGrey{128, 128, 128, 255};

// Counts lines, not occurrences: a line holding the text twice still adds one.
int linesMentioning(const std::string& text) {
  std::vector<std::string> lines = LogCapture::lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

class MissingPictureTest : public CanvasTest {
 protected:
  void SetUp() override {
    LogCapture::setEchoToStderr(false);
    LogCapture::clear();
    LogCapture::resetOnce();
  }
  void TearDown() override { LogCapture::setEchoToStderr(true); }

  ScratchDir dir;
};

TEST_F(MissingPictureTest, AbsentAndDamagedFilesShowACheckerAndAreLoggedOnce) {
  std::ofstream(dir.file("broken.png")) << "not a picture at all";
  for (const std::string name : {"absent_button.png", "broken.png"}) {
    SCOPED_TRACE(name);
    std::shared_ptr<engine::Texture> first = backend.renderer().loadTexture(dir.file(name));
    std::shared_ptr<engine::Texture> again = backend.renderer().loadTexture(dir.file(name));
    ASSERT_NE(first, nullptr);
    // The second request must give the same object, so a failed load is remembered like a good
    // one.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->size(), (Size{64, 64}));
    EXPECT_EQ(linesMentioning(name), 1);

    drawFrame([&](engine::Renderer& r) {
      // Drawn at its own size, one design unit is one picture pixel. With y up, the probes at y 60
      // lie 4 units below the top edge.
      r.drawTexture(*first, Rect{{0, 0}, first->size()}, translation(0, 0), {64, 64}, kWhite);
    });
    // Checker corners: the top-left square is magenta, the one beside it grey.
    EXPECT_EQ(at(3, 60), kMagenta);
    EXPECT_EQ(at(11, 60), kGrey);
  }
}

TEST(PlaceholderPicture, WritesTheFileNameInWhiteOnBlackBands) {
  engine::SurfacePtr picture = engine::makePlaceholderPicture("menu_bg.png");
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->w, 64);
  ASSERT_EQ(picture->h, 64);
  int white = 0;
  int black = 0;
  // The flat index relies on rows without padding: 64 pixels of 4 bytes, 256 bytes a row.
  const auto* pixels = static_cast<const Uint32*>(picture->pixels);
  for (int i = 0; i < 64 * 64; ++i) {
    white += pixels[i] == 0xFFFFFFFF;
    black += pixels[i] == 0xFF000000;
  }
  // "MENU_BG.PNG" is 11 glyphs on two lines: plenty of lit pixels and a band behind them.
  EXPECT_GT(white, 11 * 6);
  EXPECT_GT(black, white);
}

TEST(PlaceholderPicture, NamesLongerThanThePictureAreCutNotOverrun) {
  // The name ends in a three-byte UTF-8 character and a lone 0xFF, which is never valid UTF-8, so
  // text that is not ASCII is covered too.
  std::string longName(500, 'W');
  engine::SurfacePtr picture =
      engine::makePlaceholderPicture(longName + "\xE3\x81\x82\xFF", 16, 12);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 16);
  EXPECT_EQ(picture->h, 12);
}

}  // namespace
}  // namespace backend_test
