/*
 * Renders text through the SDL renderer and judges it by its size and by the pixels it lights,
 * then tests line breaking and UTF-8 stepping on their own. A rendering test builds a request,
 * gets back an image whose size is known at once, and usually draws it in a frame to find the
 * bounds of its ink. Expected values are ranges where the font's own metrics decide and exact
 * where the box or the line height does. The line breaker and UTF-8 tests need neither canvas nor
 * font.
 */
#include "canvas_fixture.h"
#include "common/line_breaker.h"
#include "common/sdl_renderer.h"
#include "common/utf8.h"
#include "engine/log.h"
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace backend_test {
namespace {

using engine::LogCapture;
using engine::Rect;
using engine::TextAlign;
using engine::TextRequest;

const std::string kGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
const std::string kCjkCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The lit area of the last frame inside a design rectangle.
struct Ink {
  int count = 0;
  // The limits start inside out, so the first lit pixel sets all four. Without ink they stay that
  // way, which is why count should be checked before the edges are trusted.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

class TextTest : public CanvasTest {
 protected:
  void SetUp() override {
    // A skip during set-up also skips the test body, so a machine without this font reports
    // skipped tests instead of failures.
    if (!std::filesystem::exists(kGothic)) GTEST_SKIP() << "font not installed: " << kGothic;
  }

  // A zero in the box leaves that dimension to the text, while a positive one fixes the size of
  // the image in that direction.
  TextRequest request(const std::string& text, float size = 32, Size box = {},
                      TextAlign align = TextAlign::Left) {
    TextRequest r;
    r.text = text;
    r.fontPath = kGothic;
    r.fontSize = size;
    r.box = box;
    r.align = align;
    return r;
  }

  // Draws `image` with its bottom-left corner at `origin` and reports where ink landed.
  Ink drawAndFindInk(const engine::TextImage& image, Vec2 origin, Color4B tint) {
    drawFrame([&](engine::Renderer& r) {
      r.drawTexture(*image, Rect{{0, 0}, image->size()}, translation(origin.x, origin.y),
                    image->size(), tint);
    });
    Ink ink;
    // Samples the centre of each design pixel and counts whatever is not black, so a black tint
    // would go unseen. Ink in the pixel column that starts at x = 100 is reported as 100.5.
    for (float y = 0.5f; y < 1136; y += 1) {
      for (float x = 0.5f; x < 640; x += 1) {
        if (at(x, y) == kBlack) continue;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::min(ink.bottom, y);
        ink.top = std::max(ink.top, y);
      }
    }
    return ink;
  }
};

TEST_F(TextTest, JapaneseTextHasRealGlyphsAndASensibleSize) {
  engine::TextImage image = backend.renderer().renderText(request("フライヤー"));
  ASSERT_NE(image, nullptr);
  // Five full-width glyphs of 32 points.
  EXPECT_NEAR(image->size().width, 5 * 32, 8);
  EXPECT_GE(image->size().height, 32);
  EXPECT_LE(image->size().height, 48);

  Ink ink = drawAndFindInk(image, {100, 500}, {255, 0, 0, 255});
  EXPECT_GT(ink.count, 300);
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 100 + image->size().width);
  EXPECT_GE(ink.bottom, 500);
  EXPECT_LE(ink.top, 500 + image->size().height);
  // Spread over the whole run, not one blob.
  EXPECT_GT(ink.right - ink.left, 4 * 32 - 8);
  // This is the corner of the ink's bounding box and may itself be unlit. Black or red, it must
  // hold no green or blue, because the tint has neither.
  Color4B sample = at(ink.left, ink.bottom);
  EXPECT_EQ(sample.g, 0);
  EXPECT_EQ(sample.b, 0);
}

TEST_F(TextTest, WrapsToTheBoxWidthAndKeepsTheBox) {
  engine::TextImage one = backend.renderer().renderText(request("あ", 20));
  engine::TextImage wrapped =
      backend.renderer().renderText(request("あいうえおかきくけこさ", 20, {100, 0}));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->size().width, 100);
  // Eleven glyphs of 20 points in a 100-point box: three lines.
  float lineSkip = wrapped->size().height - one->size().height;
  // Five glyphs fit on a line, so eleven make lines of 5, 5 and 1. Taking one line's height from
  // three leaves two line steps, each of which must lie between 19.5 and 30 points.
  EXPECT_GT(lineSkip, 2 * 20 - 1);
  EXPECT_LT(lineSkip, 2 * 30);

  // Four lines of 20 points cannot fit into 30, yet the image keeps the size of the box instead of
  // growing with the text.
  engine::TextImage boxed = backend.renderer().renderText(request("あ\nい\nう\nえ", 20, {50, 30}));
  EXPECT_EQ(boxed->size(), (Size{50, 30}));
}

TEST_F(TextTest, LineHeightSetsTheDistanceBetweenLines) {
  TextRequest two = request("あ\nい", 20);
  two.lineHeight = 50;
  engine::TextImage single = backend.renderer().renderText(request("あ", 20));
  engine::TextImage spaced = backend.renderer().renderText(two);
  // The line height is added once for each step between lines, so two lines measure one natural
  // line plus 50, not 2 * 50.
  EXPECT_FLOAT_EQ(spaced->size().height, single->size().height + 50);
}

TEST_F(TextTest, AlignmentPlacesEachLineInTheBox) {
  struct Case {
    TextAlign align;
    float inkFrom, inkTo;  // where the glyph may be, as offsets into the 300-point box
  };
  // A 32-point glyph covers about 0 to 32 on the left, 134 to 166 in the centre, as (300 - 32) / 2
  // = 134, and 268 to 300 on the right. The ranges leave a few points of slack around that.
  for (Case c : {Case{TextAlign::Left, 0, 40}, Case{TextAlign::Center, 130, 170},
                 Case{TextAlign::Right, 260, 300}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    engine::TextImage image = backend.renderer().renderText(request("ア", 32, {300, 0}, c.align));
    Ink ink = drawAndFindInk(image, {100, 300}, kWhite);
    ASSERT_GT(ink.count, 20);
    EXPECT_GE(ink.left, 100 + c.inkFrom);
    EXPECT_LE(ink.right, 100 + c.inkTo);
  }
}

TEST_F(TextTest, CollectionFontsOpenTheirJapaneseFace) {
  // The fixture checks for the Gothic font alone, so this second font needs its own check.
  if (!std::filesystem::exists(kCjkCollection)) GTEST_SKIP() << "no CJK collection";
  TextRequest r = request("こんにちは");
  r.fontPath = kCjkCollection;
  engine::TextImage image = backend.renderer().renderText(r);
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->size().width, 5 * 32, 8);
  EXPECT_GT(drawAndFindInk(image, {50, 50}, kWhite).count, 300);
}

TEST_F(TextTest, EmptyTextHasOneLineOfHeightAndNoWidth) {
  engine::TextImage image = backend.renderer().renderText(request(""));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size().width, 0);
  EXPECT_GT(image->size().height, 0);
  // An image of zero width can still be handed to the renderer and leaves no ink.
  EXPECT_EQ(drawAndFindInk(image, {50, 50}, kWhite).count, 0);
}

TEST_F(TextTest, AnUnreadableFontFallsBackToASystemFontAndIsLoggedOnce) {
  LogCapture::setEchoToStderr(false);
  LogCapture::resetOnce();
  // Marks the place in the log just before the two renders, so that lines written by earlier tests
  // do not count.
  uint64_t from = LogCapture::nextSequence();
  TextRequest r = request("テスト");
  r.fontPath = "/nonexistent/Gen Jyuu Gothic P.ttf";
  engine::TextImage first = backend.renderer().renderText(r);
  engine::TextImage second = backend.renderer().renderText(r);
  std::vector<std::string> lines = LogCapture::linesSince(from);
  // The echo comes back before the first assertion, since a failed one leaves the test at once and
  // would keep later tests silent.
  LogCapture::setEchoToStderr(true);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Three glyphs of 32 points in a proportional face.
  EXPECT_GT(first->size().width, 2 * 32);
  EXPECT_LT(first->size().width, 3 * 32 + 8);
  EXPECT_GT(drawAndFindInk(first, {50, 50}, kWhite).count, 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Gen Jyuu Gothic P.ttf"), std::string::npos);
}

TEST_F(TextTest, GlyphsComeAtAFramesStartOrWhenFirstDrawnAndLookTheSameEitherWay) {
  // The count of waiting texts is not part of the general renderer interface, so this cast relies
  // on the fixture's backend drawing through SdlRenderer.
  auto& renderer = static_cast<engine::SdlRenderer&>(backend.renderer());
  engine::TextImage ahead = renderer.renderText(request("揚げたて！", 32));
  EXPECT_EQ(renderer.waitingTexts(), 1u) << "laid out, its glyphs not drawn yet";
  EXPECT_NEAR(ahead->size().width, 5 * 32, 8);
  // The frame draws nothing itself, so whatever leaves the waiting list was handled by the frame
  // and not by a drawing call.
  drawFrame([](engine::Renderer&) {});
  EXPECT_EQ(renderer.waitingTexts(), 0u) << "drawn at the frame's start";
  Ink fromAhead = drawAndFindInk(ahead, {100, 500}, kWhite);

  engine::TextImage onTheSpot = renderer.renderText(request("揚げたて！", 32));
  Ink fromTheSpot = drawAndFindInk(onTheSpot, {100, 500}, kWhite);
  EXPECT_GT(fromAhead.count, 300);
  EXPECT_EQ(fromTheSpot.count, fromAhead.count);
  EXPECT_EQ(fromTheSpot.left, fromAhead.left);
  EXPECT_EQ(fromTheSpot.top, fromAhead.top);
}

TEST_F(TextTest, TextsOfLabelsGoneBeforeTheyWereDrawnDoNotPileUp) {
  auto& renderer = static_cast<engine::SdlRenderer&>(backend.renderer());
  engine::TextImage kept = renderer.renderText(request("のこる"));
  // Each image is let go at once, and the number makes each text different, so the texts cannot
  // share one entry. The limit of 200 for 1001 texts leaves room for clearing them away in
  // batches.
  for (int i = 0; i < 1000; ++i) renderer.renderText(request("きえる" + std::to_string(i)));
  EXPECT_LT(renderer.waitingTexts(), 200u);
  EXPECT_GT(drawAndFindInk(kept, {50, 50}, kWhite).count, 100) << "the one still held is drawn";
}

// Line breaking, with every code point 10 points wide.
TEST(LineBreaker, BreaksWhereALabelShould) {
  // Counts code points rather than bytes, so a three-byte kana is as wide as a Latin letter and a
  // limit of 30 holds three of either.
  auto measure = [](std::string_view text) {
    float width = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = engine::nextCodePoint(text, pos))
      width += 10;
    return width;
  };
  struct Case {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
  };
  // A width of 0 means no limit, though written line breaks still split. In "あいう。えお" at 30 the
  // full stop is the fourth character and may not start a line, so う moves down with it and the
  // lines become あい, う。え and お. "W" at 5 shows that a line takes at least one character even when
  // it is too wide.
  const Case cases[] = {
      {"", 50, {""}},
      {"no limit at all", 0, {"no limit at all"}},
      {"a\n\nb", 0, {"a", "", "b"}},
      {"hello world", 60, {"hello", "world"}},
      {"ab cd", 30, {"ab", "cd"}},
      {"abcdefghij", 50, {"abcde", "fghij"}},
      {"あいうえお", 30, {"あいう", "えお"}},
      {"あいう。えお", 30, {"あい", "う。え", "お"}},
      {"W", 5, {"W"}},
      {"      ", 20, {""}},
      {"レベル 12 です", 60, {"レベル 12", "です"}},
      // Katakana words, Latin and number tokens stay whole.
      {"あいうアイテム", 50, {"あいう", "アイテム"}},
      {"これはA-POINTです", 70, {"これは", "A-POINT", "です"}},
      {"合計1,234,567です", 90, {"合計", "1,234,567", "です"}},
      // A number keeps its unit.
      {"効果は24時間です", 50, {"効果は", "24時間で", "す"}},
      {"あいう１０分", 50, {"あいう", "１０分"}},
      {"あいう50%オフ", 50, {"あいう", "50%オフ"}},
      // Closing marks never start a line, opening ones never end one.
      {"（テスト）です", 50, {"（テスト）", "です"}},
      {"あいう「えお」", 40, {"あいう", "「えお」"}},
      {"あいうえ、お", 40, {"あいう", "え、お"}},
      // Written line breaks stay where they are, and each line breaks by itself.
      {"あいうえ\nお", 30, {"あいう", "え", "お"}},
      {"あ\nいうえおか", 30, {"あ", "いうえ", "おか"}},
      // A word wider than the whole box is cut where it overflows.
      {"アイテムアイテム", 30, {"アイテ", "ムアイ", "テム"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::breakLines(c.text, c.maxWidth, measure), c.lines);
  }
}

TEST(Utf8, MalformedBytesAdvanceOneAtATime) {
  // Offset 0 is "a", 1 to 3 are the whole sequence for あ, 4 is a byte that UTF-8 does not use, and
  // 5 and 6 are a sequence cut short. Each bad byte is a stop of its own, so stepping always moves
  // on and ends at the text's length.
  std::string text = "a\xE3\x81\x82\xFF\xE3\x81";
  std::vector<std::size_t> stops;
  for (std::size_t pos = 0; pos < text.size(); pos = engine::nextCodePoint(text, pos)) {
    stops.push_back(pos);
  }
  EXPECT_EQ(stops, (std::vector<std::size_t>{0, 1, 4, 5, 6}));
  EXPECT_EQ(engine::codePointAt(text, 1), U'あ');
  EXPECT_EQ(engine::codePointAt(text, 4), U'\uFFFD');
  EXPECT_EQ(engine::codePointAt(text, 5), U'\uFFFD');
}

}  // namespace
}  // namespace backend_test
