/*
 * Parses small stylesheets with readPageStyle and checks the style fields a page view can use:
 * page and card colours, text and link colours, line height, and one BlockStyle per heading level.
 * The first test uses a sheet where everything is readable; the second uses broken sheets and
 * expects the fields to stay unset. Unset means an empty optional for colours and 0 for numbers.
 */
#include "page_style.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::PageStyle;
using engine::readPageStyle;

// An empty optional never matches, so a colour the parser failed to read fails the test instead of
// being dereferenced.
bool same(const std::optional<Color3B>& c, Color3B expected) {
  return c && c->r == expected.r && c->g == expected.g && c->b == expected.b;
}
bool same(const std::optional<Color4B>& c, Color4B expected) {
  return c && c->r == expected.r && c->g == expected.g && c->b == expected.b && c->a == expected.a;
}

TEST(PageStyle, ReadsTheColoursSizesAndBarsOfThePagesOwnSheet) {
  // The @media block at the end sets a black text colour and a 9rem heading. It must be skipped,
  // or its values would replace the ones expected below.
  const PageStyle style = readPageStyle(R"(
    /* comments, custom properties and fallbacks */
    :root { --ink: #4a2c17; --paper: #fff6e0; --orange: #ff9a2e; }
    html { background-color: #ffe9e3; background-image: linear-gradient(90deg, red 50%, blue 50%); }
    body { background: var(--paper); border: 4px solid var(--ink); color: var(--ink);
           line-height: 1.75; font-size: 1rem; }
    h1 { background: var(--missing, rgb(232, 67, 46)); color: #fff; font-size: 1.5rem;
         text-align: center; }
    h2, h3 { border-left: 8px solid var(--orange); color: rgba(232, 67, 46, 1); font-size: 18px; }
    a { color: #2f4a8a }
    @media (max-width: 480px) { body { color: black; } h1 { font-size: 9rem; } }
  )");
  // The page takes its colour from html and the card from body; the gradient on html does not
  // disturb the plain colour.
  EXPECT_TRUE(same(style.pageBackground, {0xff, 0xe9, 0xe3, 255}));
  EXPECT_TRUE(same(style.cardBackground, {0xff, 0xf6, 0xe0, 255}));
  EXPECT_TRUE(same(style.cardBorder, {0x4a, 0x2c, 0x17, 255}));
  EXPECT_FLOAT_EQ(style.cardBorderWidth, 4);
  EXPECT_TRUE(same(style.textColour, {0x4a, 0x2c, 0x17}));
  EXPECT_TRUE(same(style.linkColour, {0x2f, 0x4a, 0x8a}));
  EXPECT_FLOAT_EQ(style.lineHeight, 1.75f);

  const engine::BlockStyle& h1 = style.headings[0];
  // --missing is not defined, so the fallback inside var() supplies the colour.
  EXPECT_TRUE(same(h1.background, {232, 67, 46, 255}));
  EXPECT_TRUE(same(h1.colour, {255, 255, 255}));
  EXPECT_FLOAT_EQ(h1.fontScale, 1.5f);
  EXPECT_TRUE(h1.centred);
  EXPECT_FLOAT_EQ(h1.barWidth, 0);
  // Index 0 is h1, so 1 and 2 are the h2 and h3 that share one rule.
  for (std::size_t level : {1u, 2u}) {
    const engine::BlockStyle& h = style.headings[level];
    EXPECT_FLOAT_EQ(h.barWidth, 8);
    EXPECT_EQ(h.barColour.r, 0xff);
    EXPECT_EQ(h.barColour.g, 0x9a);
    EXPECT_TRUE(same(h.colour, {232, 67, 46}));
    // Pixel sizes become a scale against 16 px: 18 / 16 = 1.125.
    EXPECT_FLOAT_EQ(h.fontScale, 18.0f / 16);
    EXPECT_FALSE(h.background);
  }
  EXPECT_FALSE(style.headings[3].colour);
}

TEST(PageStyle, AnythingParsesAndLeavesWhatItCannotReadUnset) {
  // Includes two variables that refer to each other, which must not loop forever, 100000 nested
  // braces, and a number too large for a float.
  const std::string cases[] = {
      "",
      "body { color: #12; background: url(x.png); line-height: normal; border: none }",
      "body {{{ color: red",
      "}}} h1 { color",
      ":root { --a: var(--b); --b: var(--a); } body { color: var(--a); }",
      std::string(100000, '{'),
      "h1 { font-size: 1e999rem; color: rgb(1, 2); }",
  };
  for (const std::string& css : cases) {
    // Cuts the trace to 60 characters, since one case is 100000 long.
    SCOPED_TRACE(css.substr(0, 60));
    const PageStyle style = readPageStyle(css);
    EXPECT_FALSE(style.textColour);
    EXPECT_FALSE(style.cardBackground);
    EXPECT_FLOAT_EQ(style.lineHeight, 0);
    EXPECT_FALSE(style.headings[0].colour);
    EXPECT_FLOAT_EQ(style.headings[0].fontScale, 0);
  }
}

}  // namespace
