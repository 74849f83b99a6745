#include "art/badge_pictures.h"

#include "art/canvas.h"
#include "art/icons.h"
#include "art/lettering.h"
#include "art/shapes.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

void newBadge(cairo_t* cr, double width, double height) {
  // A corner radius of half the inner height makes the ends round: a height of 24 gives a radius
  // of 10.
  roundedRect(cr, 2, 2, width - 4, height - 4, (height - 4) / 2);
  fillGradientOutlined(cr, 2, height - 2, Colour::hex(0xff6b5b), Colour::hex(0xe02a2a), 2.5,
                       ink::kYellow);
  gloss(cr, 8, 4, width - 16, height * 0.35, 6, 0.5);
  TextStyle style;
  style.size = height * 0.62;
  style.fill = ink::kWhite;
  style.outline = Colour::hex(0x8a1414);
  style.outlineWidth = 1.6;
  style.weight = 0.8;
  drawText(cr, "NEW", width / 2, height / 2, style);
}

// The book and the gallery lay this over their count: its face is solid, so none of the
// digits beneath shows through or around it.
void completeStamp(cairo_t* cr, double width, double height) {
  const double cx = width / 2;
  const double cy = height / 2 + 4;
  const double r = width / 2 - 6;
  circle(cr, cx, cy, r);
  verticalGradient(cr, cy - r, cy + r, Colour::hex(0xfffbe8), Colour::hex(0xffe3a0));
  cairo_fill(cr);
  star(cr, cx, cy - 4, r * 0.62, r * 0.28);
  fillGradientOutlined(cr, cy - r * 0.66, cy + r * 0.5, Colour::hex(0xff8a6b), ink::kRed, 2.5);
  circle(cr, cx, cy, r);
  strokePath(cr, ink::kOutline, 11);
  circle(cr, cx, cy, r);
  strokePath(cr, ink::kGold, 7);
  for (int i = 0; i < 16; ++i) {
    const double angle = i * std::numbers::pi / 8;
    circle(cr, cx + r * std::cos(angle), cy + r * std::sin(angle), 1.4);
  }
  fillPath(cr, ink::kWhite);
  cairo_move_to(cr, 30, 14);
  cairo_line_to(cr, 36, 2);
  cairo_line_to(cr, 42, 10);
  cairo_line_to(cr, 48, 0);
  cairo_line_to(cr, 54, 10);
  cairo_line_to(cr, 60, 2);
  cairo_line_to(cr, 66, 14);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kGold, 2);
  roundedRect(cr, 2, height - 32, width - 4, 22, 6);
  fillGradientOutlined(cr, height - 32, height - 10, Colour::hex(0xff6b5b), ink::kRed, 2);
  TextStyle style;
  style.size = 15;
  style.fill = ink::kWhite;
  style.weight = 0.7;
  style.maxWidth = width - 12;
  drawText(cr, "COMPLETE", width / 2, height - 21, style);
}

void fractionLine(cairo_t* cr, double width, double height) {
  roundedRect(cr, 1, 1, width - 2, height - 2, (height - 2) / 2);
  fillPath(cr, ink::kOutline);
}

// White like the fryer's counters it stands between.
void slash(cairo_t* cr, double width, double height) {
  cairo_move_to(cr, width - 4, 3);
  cairo_line_to(cr, 4, height - 3);
  strokePath(cr, ink::kOutline, 5.5);
  // The same line again, thinner: (5.5 - 2.6) / 2 leaves about 1.45 of outline along each side.
  cairo_move_to(cr, width - 4, 3);
  cairo_line_to(cr, 4, height - 3);
  strokePath(cr, ink::kWhite, 2.6);
}

// The title centres this picture at (386, 258) over the news button, whose top-left corner is
// at (416, 308): the dot sits just off that corner, in the socket the button's picture leaves
// for it, and the rest of the picture stays see-through.
void newsBadge(cairo_t* cr, double width, double height) {
  constexpr double kRadius = 21;
  const double cx = width / 2 + 24;
  const double cy = height / 2 - 48;
  circle(cr, cx, cy, kRadius);
  fillGradientOutlined(cr, cy - kRadius, cy + kRadius, Colour::hex(0xff6b5b), Colour::hex(0xe02a2a),
                       3, ink::kWhite);
  TextStyle style;
  style.size = kRadius * 1.3;
  style.fill = ink::kWhite;
  style.weight = 1.5;
  drawText(cr, "!", cx, cy + 1, style);
}

// Centred at (50, 60) and (240, 60) on the title, beside the 図鑑 and 壁紙 buttons and under
// the counter frames: the medal keeps to the part of the picture that neither covers, its
// right 62 pixels below the frame's edge.
void medal(cairo_t* cr, double width, double height) {
  const double cx = width * 0.6;
  const double cy = height * 0.62;
  const double r = height * 0.3;
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 4, cy + r * 0.4);
    cairo_line_to(cr, cx + side * 16, height - 2);
    cairo_line_to(cr, cx + side * 9, height - 8);
    cairo_line_to(cr, cx + side * 2, height - 3);
    cairo_close_path(cr);
    fillOutlined(cr, side < 0 ? ink::kRed : ink::kBlue, 2);
  }
  star(cr, cx, cy, r, r * 0.7, 12);
  fillGradientOutlined(cr, cy - r, cy + r, Colour::hex(0xfff08a), ink::kGoldDeep, 2.5);
  circle(cr, cx, cy, r * 0.6);
  fillOutlined(cr, ink::kYellow, 2, ink::kGoldDeep);
  TextStyle style;
  style.size = r * 0.52;
  style.fill = ink::kRed;
  style.outline = ink::kWhite;
  style.outlineWidth = 2;
  style.weight = 0.8;
  drawText(cr, "達成", cx, cy, style);
}

// The count ends at the frame's middle and "/88" follows it, so the middle stays clear.
void counterFrame(cairo_t* cr, double width, double height) {
  roundedRect(cr, 2, 2, width - 4, height - 4, 14);
  fillOutlined(cr, ink::kWhite, 3, ink::kOrange);
  roundedRect(cr, 7, 7, width - 14, height - 14, 10);
  strokePath(cr, ink::kOrange.lighter(0.5), 2);
  // Sits near the left edge, reaching to about x = 37, which leaves the middle free for the count.
  star(cr, 26, height / 2 - 6, 11, 5);
  fillOutlined(cr, ink::kYellow, 2);
}

// The title's LEVEL plate: the game writes the level's three digits just right of the word,
// and the title after them. It comes with the counters, so it never shows empty.
void levelPlate(cairo_t* cr, double width, double height) {
  roundedRect(cr, 5, 4, width - 10, height - 8, (height - 8) / 2);
  fillOutlined(cr, ink::kWhite, 3, ink::kOrange);
  TextStyle level;
  level.size = 19;
  level.fill = ink::kOrange.darker(0.25);
  level.weight = 0.6;
  drawText(cr, "LEVEL", 83, height / 2, level, Align::Right);
}

// A white glove pointing down: the tip of its finger is the middle of the picture's bottom
// edge, which the fryer's first-visit guidance sets on what it points at.
void guideHand(cairo_t* cr, double width, double height) {
  const double cx = width / 2;
  const double finger = width * 0.22;
  roundedRect(cr, cx - finger / 2, height * 0.36, finger, height * 0.62, finger / 2);
  fillOutlined(cr, ink::kWhite, 3);
  roundedRect(cr, width * 0.14, height * 0.06, width * 0.72, height * 0.46, width * 0.2);
  fillOutlined(cr, ink::kWhite, 3);
  for (int knuckle = 0; knuckle < 2; ++knuckle) {
    const double x = cx + finger * (0.9 + knuckle * 0.85);
    cairo_move_to(cr, x, height * 0.2);
    cairo_line_to(cr, x, height * 0.4);
  }
  strokePath(cr, ink::kOutline, 2);
  ellipse(cr, width * 0.2, height * 0.4, width * 0.12, height * 0.1);
  fillOutlined(cr, ink::kWhite, 3);
  roundedRect(cr, width * 0.18, 1.5, width * 0.64, height * 0.09, 4);
  fillOutlined(cr, ink::kKetchup, 2.5);
  roundedRect(cr, cx - finger / 2 + 3, height * 0.86, finger - 6, height * 0.1, 3);
  fillPath(cr, Colour::hex(0xffd9c7));
}

void loadingWord(cairo_t* cr, double width, double height) {
  TextStyle style;
  style.size = height * 0.6;
  style.fill = ink::kWhite;
  style.outline = ink::kOrange.darker(0.3);
  style.outlineWidth = 4;
  style.weight = 0.8;
  // Moved left of the centre to make room for the three dots, which stand at 66, 80 and 94 right
  // of it. These offsets are fixed while the lettering grows with the height, so a taller picture
  // can bring the word into the dots.
  drawText(cr, "よみこみ中", width / 2 - 24, height / 2, style);
  for (int i = 0; i < 3; ++i) {
    circle(cr, width / 2 + 66 + i * 14, height / 2 + 6, 4.5);
    fillOutlined(cr, i == 1 ? ink::kKetchup : ink::kMustard, 2);
  }
}

}  // namespace

PictureRules badgePictures() {
  return {
      rule(R"(new\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { newBadge(cr, ask.width, ask.height); }),
      rule(R"(comlete\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { completeStamp(cr, ask.width, ask.height); }),
      rule(R"(line\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { fractionLine(cr, ask.width, ask.height); }),
      rule(R"(slash\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { slash(cr, ask.width, ask.height); }),
      rule(R"(whats_new_new\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { newsBadge(cr, ask.width, ask.height); }),
      rule(R"(title_great\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { medal(cr, ask.width, ask.height); }),
      rule(R"(title_frame\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { counterFrame(cr, ask.width, ask.height); }),
      rule(R"(title_level\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { levelPlate(cr, ask.width, ask.height); }),
      rule(R"(guide_hand\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { guideHand(cr, ask.width, ask.height); }),
      rule(R"(loading\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { loadingWord(cr, ask.width, ask.height); }),
  };
}

}  // namespace art
