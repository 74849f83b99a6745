/*
 * Paints the mini-games' captions, titles, count-down, marks and board cells, and the fryer's
 * speed indicator and digits, with cairo. The two functions at the end return rule tables; a rule
 * pairs a file name pattern with a lambda that passes the asked size, and where needed the
 * captured part of the name, to a painter above. The painters share no state, but each works on
 * the context's current path: a shape call lays the path and the fill or stroke after it uses it,
 * so those pairs must stay together. Later shapes cover earlier ones.
 */
#include "art/play_pictures.h"

#include "art/canvas.h"
#include "art/icons.h"
#include "art/lettering.h"
#include "art/shapes.h"

#include <cstring>
#include <string>

namespace art {

namespace {

// Draws a pill with a word and, unless `icon` is None, a pictogram at its left end. All sizes
// follow the plate's height, so only the word's room depends on the width.
void captionPlate(cairo_t* cr, double x, double y, double width, double height, Colour colour,
                  const char* word, Icon icon) {
  roundedRect(cr, x, y, width, height, height / 2);
  fillGradientOutlined(cr, y, y + height, colour.lighter(0.25), colour, 3);
  gloss(cr, x + 8, y + 3, width - 16, height * 0.4, 8, 0.4);
  double textX = x + width / 2;
  if (icon != Icon::None) {
    drawIcon(cr, icon, x + height * 0.5, y + height / 2, height * 0.7, ink::kWhite);
    // The icon takes the first 0.9 of a height and the word is centred in the rest: on a plate 136
    // wide and 40 high that is 36 + 100 / 2 = 86 from the left edge.
    textX = x + height * 0.9 + (width - height * 0.9) / 2;
  }
  TextStyle style;
  style.size = height * 0.48;
  style.fill = ink::kWhite;
  style.outline = colour.darker(0.45);
  style.outlineWidth = 2.5;
  style.weight = 0.8;
  // The same 136 x 40 plate leaves the word 80 pixels beside an icon, or 120 without one.
  style.maxWidth = width - (icon != Icon::None ? height : 0) - 16;
  drawText(cr, word, textX, y + height / 2, style);
}

void title(cairo_t* cr, double width, double height, const char* text, Colour colour) {
  Lettering lettering;
  // The size follows the height alone, so a long title relies on `maxWidth` to be squeezed in, 15
  // pixels clear of each side.
  lettering.size = height * 0.62;
  lettering.top = colour.lighter(0.4);
  lettering.bottom = colour;
  lettering.maxWidth = width - 30;
  drawLettering(cr, text, width / 2, height / 2, lettering);
}

// `digit` must be a number, as std::stoi throws otherwise; the rule's pattern lets only 1 to 3
// through. The ring's radius comes from the width alone, so the picture must be at least about as
// tall as it is wide.
void countNumber(cairo_t* cr, double width, double height, const std::string& digit) {
  const Colour colours[] = {ink::kGreen, ink::kOrange, ink::kRed};
  // Shifts the digit to an index: 3 gives 5 % 3 = 2, red; 2 gives 1, orange; 1 gives 0, green.
  const Colour colour = colours[(std::stoi(digit) + 2) % 3];
  circle(cr, width / 2, height / 2, width / 2 - 12);
  fillPath(cr, ink::kWhite.withAlpha(0.85));
  circle(cr, width / 2, height / 2, width / 2 - 12);
  strokePath(cr, colour, 8);
  Lettering lettering;
  lettering.size = height * 0.72;
  lettering.top = colour.lighter(0.45);
  lettering.bottom = colour;
  drawLettering(cr, digit, width / 2, height / 2 + 4, lettering);
}

void startCall(cairo_t* cr, double width, double height) {
  // The rays go first to lie behind the word, and at 0.6 of the width from the centre they reach
  // past the left and right edges.
  rays(cr, width / 2, height / 2, width * 0.6, 16, Colour::hex(0xffe680, 0.55));
  Lettering lettering;
  lettering.size = height * 0.5;
  lettering.top = ink::kYellow;
  lettering.bottom = ink::kRed;
  lettering.maxWidth = width - 30;
  lettering.rotation = -0.06;
  drawLettering(cr, "スタート！", width / 2, height / 2, lettering);
}

void wrongMark(cairo_t* cr, double width, double height) {
  const double m = width * 0.18;
  // The cross is laid afresh for each of the three strokes, which share the same centre lines.
  const auto path = [&] {
    cairo_move_to(cr, m, m);
    cairo_line_to(cr, width - m, height - m);
    cairo_move_to(cr, width - m, m);
    cairo_line_to(cr, m, height - m);
  };
  path();
  // Widest first, as each narrower stroke covers the middle of the one before. At width 100 the
  // red bar is 11 wide, with 2.5 of dark outline and then 2 of white showing on each side.
  strokePath(cr, ink::kWhite, width * 0.2);
  path();
  strokePath(cr, ink::kOutline, width * 0.16);
  path();
  strokePath(cr, ink::kRed, width * 0.11);
}

void timeUp(cairo_t* cr, double width, double height) {
  roundedRect(cr, 10, height * 0.18, width - 20, height * 0.64, height * 0.2);
  fillGradientOutlined(cr, height * 0.18, height * 0.82, Colour::hex(0x7fd0ff), ink::kBlue, 4);
  drawIcon(cr, Icon::Clock, 62, height / 2, height * 0.5, ink::kRed);
  Lettering lettering;
  lettering.size = height * 0.36;
  lettering.top = ink::kWhite;
  lettering.bottom = ink::kYellow;
  // Together with the shift of 40 this keeps the words between x 115 and 35 pixels from the right
  // edge, clear of the clock centred at x 62.
  lettering.maxWidth = width - 150;
  drawLettering(cr, "タイムアップ！", width / 2 + 40, height / 2, lettering);
}

// The frame under each picture of the board; pressed, it sinks and turns gold.
void cellFrame(cairo_t* cr, double width, double height, Colour rim, bool pressed) {
  // The darker shape laid first is the cell's thickness. It sits 3 pixels lower than the raised
  // rim, so a strip of it shows below.
  const double inset = 4;
  roundedRect(cr, inset, inset + 3, width - 2 * inset, height - 2 * inset - 3, 16);
  fillPath(cr, rim.darker(0.3));
  // Pressed, the rim moves down by those 3 pixels and covers the dark shape exactly. The face
  // moves by the same amount, which keeps its border 6 pixels wide on every side.
  const double drop = pressed ? 3 : 0;
  roundedRect(cr, inset, inset + drop, width - 2 * inset, height - 2 * inset - 3, 16);
  fillOutlined(cr, rim, 3);
  roundedRect(cr, inset + 6, inset + 6 + drop, width - 2 * inset - 12, height - 2 * inset - 15, 11);
  fillGradientOutlined(cr, inset, height - inset, pressed ? Colour::hex(0xfff4b0) : ink::kWhite,
                       pressed ? Colour::hex(0xffe070) : Colour::hex(0xfff6e0), 2, rim.darker(0.2));
}

// An unpressed cell with a smiling star on it. The star grows with the width, but the face is in
// fixed pixels and keeps its size in a larger cell.
void centreOrnament(cairo_t* cr, double width, double height) {
  cellFrame(cr, width, height, ink::kGold, false);
  rays(cr, width / 2, height / 2, width * 0.42, 12, Colour::hex(0xffd84a, 0.5));
  star(cr, width / 2, height / 2, width * 0.32, width * 0.14);
  fillGradientOutlined(cr, height * 0.2, height * 0.8, Colour::hex(0xfff08a), ink::kGoldDeep, 3);
  circle(cr, width / 2 - 6, height / 2 - 2, 2.6);
  circle(cr, width / 2 + 6, height / 2 - 2, 2.6);
  fillPath(cr, ink::kOutline);
  cairo_move_to(cr, width / 2 - 4, height / 2 + 5);
  cairo_curve_to(cr, width / 2 - 2, height / 2 + 8, width / 2 + 2, height / 2 + 8, width / 2 + 4,
                 height / 2 + 5);
  strokePath(cr, ink::kOutline, 2);
}

// ---- Fryer --------------------------------------------------------------------------------

// The game writes the hours left in yellow at (130, 18) from the bottom while a twofold or
// fivefold boost runs; the other pictures carry a line of their own there instead.
void speedPill(cairo_t* cr, double width, double height, const char* multiplier,
               const char* caption, const char* line, Colour colour) {
  // The disc's centre, half a height from the left, is also the centre of the pill's round end, so
  // the two stay concentric at any height.
  roundedRect(cr, 2, 2, width - 4, height - 4, (height - 4) / 2);
  fillGradientOutlined(cr, 2, height - 2, Colour::hex(0x4a3a6a), Colour::hex(0x2a2040), 3, colour);
  circle(cr, height / 2, height / 2, height / 2 - 5);
  fillGradientOutlined(cr, 0, height, colour.lighter(0.3), colour, 2.5);
  TextStyle big;
  // The length is counted in bytes, and the multiplication sign takes two in UTF-8: "×2" has 3 and
  // gets the large size, "×20" has 4 and gets the small one.
  big.size = height * (std::string(multiplier).size() <= 3 ? 0.46 : 0.34);
  big.fill = ink::kWhite;
  big.outline = colour.darker(0.5);
  big.outlineWidth = 2;
  big.weight = 0.8;
  big.maxWidth = height - 14;
  drawText(cr, multiplier, height / 2, height / 2, big);
  TextStyle small;
  small.size = 15;
  small.fill = colour.lighter(0.3);
  small.weight = 0.5;
  // The room right of the disc, less a margin. At 240 x 58 the caption is centred at x 145 and may
  // be 166 wide.
  small.maxWidth = width - height - 16;
  drawText(cr, caption, height + (width - height) / 2 - 4, 15, small);
  TextStyle unit;
  unit.size = 17;
  unit.fill = ink::kWhite;
  unit.weight = 0.4;
  // A null `line` means the game writes the number itself, so only the words before and after it
  // are drawn, leaving the gap around x 130 empty.
  if (line == nullptr) {
    drawText(cr, "あと", 90, 42, unit);
    drawText(cr, "時間", 178, 42, unit);
  } else {
    unit.fill = ink::kYellow;
    unit.maxWidth = width - height - 16;
    drawText(cr, line, height + (width - height) / 2 - 4, 41, unit);
  }
}

void bannerDigit(cairo_t* cr, double width, double height, const std::string& glyph) {
  Lettering lettering;
  lettering.size = height * 0.86;
  lettering.top = Colour::hex(0xfff08a);
  lettering.bottom = ink::kOrange;
  lettering.maxWidth = width - 20;
  drawLettering(cr, glyph, width / 2, height / 2, lettering);
}

}  // namespace

// Patterns match the whole file name, so the `button_` rule does not take `cbutton_` files and
// `time` does not take `time_out`. No two patterns here overlap.
PictureRules playPictures() {
  return {
      rule(R"(count\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             captionPlate(cr, 6, 12, ask.width - 12, ask.height - 24, ink::kOrange, "SCORE",
                          Icon::Star);
           }),
      rule(R"(time\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // Centred at x 76 on the screen: the plate keeps clear of its left edge.
             captionPlate(cr, 30, 12, 136, ask.height - 24, ink::kBlue, "TIME", Icon::Clock);
           }),
      rule(R"(highscore\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             captionPlate(cr, 2, 2, ask.width - 4, ask.height - 4, ink::kPurple, "ハイスコア",
                          Icon::None);
           }),
      rule(R"(spot_the_defference\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             title(cr, ask.width, ask.height, "まちがいさがし", ink::kPurple);
           }),
      rule(R"(pair\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             title(cr, ask.width, ask.height, "ペアさがし", ink::kPink);
           }),
      rule(R"(count_([1-3])\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             countNumber(cr, ask.width, ask.height, ask.word(1));
           }),
      rule(R"(start\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { startCall(cr, ask.width, ask.height); }),
      rule(R"(x\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { wrongMark(cr, ask.width, ask.height); }),
      rule(R"(time_out\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { timeUp(cr, ask.width, ask.height); }),
      rule(R"(button_(off|on)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // Both states share one painter; only the word "on" counts as pressed.
             cellFrame(cr, ask.width, ask.height, ink::kOrange, ask.word(1) == "on");
           }),
      rule(R"(cbutton_(off|on)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             cellFrame(cr, ask.width, ask.height, ink::kBlue, ask.word(1) == "on");
           }),
      rule(R"(cbutton_00\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { centreOrnament(cr, ask.width, ask.height); }),
  };
}

// In the last pattern the outer brackets belong to the raw string and the inner ones capture the
// character to draw.
PictureRules fryerPictures() {
  return {
      rule(R"(speed_(2|5|20)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             // Kept in a named string because speedPill takes a plain pointer, which must stay
             // valid through the call.
             const std::string times = "×" + ask.word(1);
             const Colour colour = ask.word(1) == "2"   ? ink::kGreen
                                   : ask.word(1) == "5" ? ink::kOrange
                                                        : ink::kPink;
             // The twentyfold picture brings its own line of text; the other two pass null to
             // leave room for the hours.
             const bool hours = ask.word(1) != "20";
             speedPill(cr, ask.width, ask.height, times.c_str(), "スピードアップ中！",
                       hours ? nullptr : "20倍の速さで揚げ中", colour);
           }),
      rule(R"(speed_finish01\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             speedPill(cr, ask.width, ask.height, "!", "スピードアップ", "のこり30分をきりました",
                       ink::kYellow);
           }),
      rule(R"(speed_finish02\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             speedPill(cr, ask.width, ask.height, "!", "スピードアップ", "まもなく終了！",
                       ink::kRed);
           }),
      rule(R"(([0-9%])\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             bannerDigit(cr, ask.width, ask.height, ask.word(1));
           }),
  };
}

}  // namespace art
