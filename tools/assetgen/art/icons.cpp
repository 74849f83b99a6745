/*
 * Draws the pictograms, each by its own small function working in a fixed 100 x 100 box. The
 * public entry point moves and scales the context so that this box lands on the requested square,
 * then picks the function by enum value. Closed shapes are filled and outlined, while open lines
 * such as the cross or the question mark's hook go through a helper that strokes them twice for
 * the same dark edge. Parts are painted back to front, so the order of calls inside a function
 * decides what stays visible.
 */
#include "art/icons.h"

#include "art/canvas.h"
#include "art/shapes.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Every icon is drawn in a 100 x 100 box and scaled to its size.
constexpr double kLine = 7;

// Outlines an open line by stroking it wide and dark, then narrower in colour: a width of 14 gives
// 21 below and 14 above, leaving 3.5 of edge on either side. The path is copied first so it can be
// laid down again, and the copy has to be destroyed here because cairo hands its ownership to the
// caller.
void stroked(cairo_t* cr, Colour colour, double width) {
  cairo_path_t* path = cairo_copy_path(cr);
  strokePath(cr, ink::kOutline, width + kLine);
  cairo_append_path(cr, path);
  strokePath(cr, colour, width);
  cairo_path_destroy(path);
}

void cross(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 26, 26);
  cairo_line_to(cr, 74, 74);
  cairo_move_to(cr, 74, 26);
  cairo_line_to(cr, 26, 74);
  stroked(cr, colour, 14);
}

// One closed outline: the tip at (12, 50), the head from y 18 to 82, and a tail that bends down to
// (88, 84).
void backArrow(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 12, 50);
  cairo_line_to(cr, 46, 18);
  cairo_line_to(cr, 46, 36);
  cairo_curve_to(cr, 80, 34, 92, 56, 88, 84);
  cairo_curve_to(cr, 80, 66, 66, 62, 46, 64);
  cairo_line_to(cr, 46, 82);
  cairo_close_path(cr);
  fillOutlined(cr, colour, kLine);
}

// Eight square teeth on a round body, and the axle hole.
void gear(cairo_t* cr, Colour colour) {
  constexpr int kTeeth = 8;
  constexpr double kBody = 32;
  constexpr double kTip = 45;
  constexpr double kBaseHalf = 0.23;  // half a tooth's angle at the body
  constexpr double kTipHalf = 0.15;   // and at its tip
  // Starts without a current point, otherwise the first arc would be joined by a line to wherever
  // the path last stood.
  cairo_new_sub_path(cr);
  for (int i = 0; i < kTeeth; ++i) {
    const double middle = i * 2 * kPi / kTeeth;
    // Follows the body from the end of the previous tooth to the start of this one. For i = 0 that
    // is -0.555 to -0.23 radians, and -0.555 is where tooth 7 ends, so closing the path meets it
    // exactly.
    cairo_arc(cr, 50, 50, kBody, middle - 2 * kPi / kTeeth + kBaseHalf, middle - kBaseHalf);
    cairo_line_to(cr, 50 + kTip * std::cos(middle - kTipHalf),
                  50 + kTip * std::sin(middle - kTipHalf));
    cairo_line_to(cr, 50 + kTip * std::cos(middle + kTipHalf),
                  50 + kTip * std::sin(middle + kTipHalf));
  }
  cairo_close_path(cr);
  fillOutlined(cr, colour, kLine);
  circle(cr, 50, 50, 14);
  // The hole is painted white, not cut out, so the background doesn't show through it.
  fillOutlined(cr, ink::kWhite, kLine);
}

// Takes no colour: the coin stays gold whatever drawIcon is asked for.
void coin(cairo_t* cr) {
  circle(cr, 50, 50, 40);
  fillGradientOutlined(cr, 10, 90, Colour::hex(0xfff08a), ink::kGoldDeep, kLine);
  circle(cr, 50, 50, 28);
  strokePath(cr, ink::kGoldDeep, 4);
  cairo_move_to(cr, 36, 68);
  cairo_line_to(cr, 50, 30);
  cairo_line_to(cr, 64, 68);
  // The crossbar at y = 56 runs from 41 to 59, about where the two legs are at that height.
  cairo_move_to(cr, 41, 56);
  cairo_line_to(cr, 59, 56);
  strokePath(cr, ink::kOutline, 7);
}

void play(cairo_t* cr, Colour colour) {
  roundedRect(cr, 6, 16, 88, 68, 16);
  fillOutlined(cr, colour, kLine);
  cairo_move_to(cr, 40, 32);
  cairo_line_to(cr, 70, 50);
  cairo_line_to(cr, 40, 68);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kWhite, 4);
}

void globe(cairo_t* cr, Colour colour) {
  circle(cr, 50, 50, 40);
  fillOutlined(cr, colour, kLine);
  ellipse(cr, 50, 50, 17, 40);
  cairo_move_to(cr, 10, 50);
  cairo_line_to(cr, 90, 50);
  cairo_move_to(cr, 18, 30);
  // The parallels stop at x = 18 and 82, just short of the circle's edge at that height, so their
  // ends tuck into the thick outline.
  cairo_curve_to(cr, 40, 36, 60, 36, 82, 30);
  cairo_move_to(cr, 18, 70);
  cairo_curve_to(cr, 40, 64, 60, 64, 82, 70);
  strokePath(cr, ink::kOutline, 5);
}

void bell(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 16, 74);
  cairo_curve_to(cr, 26, 64, 22, 24, 50, 20);
  cairo_curve_to(cr, 78, 24, 74, 64, 84, 74);
  cairo_close_path(cr);
  fillOutlined(cr, colour, kLine);
  circle(cr, 50, 82, 9);
  fillOutlined(cr, colour, kLine);
  circle(cr, 50, 16, 6);
  fillOutlined(cr, colour, 5);
}

void picture(cairo_t* cr, Colour colour) {
  roundedRect(cr, 8, 16, 84, 68, 8);
  fillOutlined(cr, ink::kWhite, kLine);
  cairo_move_to(cr, 14, 78);
  cairo_line_to(cr, 38, 44);
  cairo_line_to(cr, 56, 66);
  cairo_line_to(cr, 68, 54);
  cairo_line_to(cr, 86, 78);
  cairo_close_path(cr);
  fillPath(cr, colour);
  circle(cr, 68, 34, 8);
  fillPath(cr, ink::kYellow);
  roundedRect(cr, 8, 16, 84, 68, 8);
  strokePath(cr, ink::kOutline, kLine);
}

void book(cairo_t* cr, Colour colour) {
  roundedRect(cr, 14, 10, 72, 80, 8);
  fillOutlined(cr, colour, kLine);
  // The lighter cover shares its right edge with the board behind it but starts 10 further right,
  // which leaves a darker strip on the left as the spine.
  roundedRect(cr, 24, 10, 62, 80, 6);
  fillOutlined(cr, colour.lighter(0.2), kLine);
  roundedRect(cr, 36, 26, 38, 22, 5);
  fillOutlined(cr, ink::kWhite, 4);
  heart(cr, 55, 38, 7);
  fillPath(cr, ink::kRed);
}

void gamepad(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 24, 26);
  cairo_curve_to(cr, 6, 26, 0, 76, 16, 78);
  cairo_curve_to(cr, 28, 80, 30, 64, 38, 62);
  cairo_line_to(cr, 62, 62);
  cairo_curve_to(cr, 70, 64, 72, 80, 84, 78);
  cairo_curve_to(cr, 100, 76, 94, 26, 76, 26);
  cairo_close_path(cr);
  fillOutlined(cr, colour, kLine);
  cairo_move_to(cr, 22, 44);
  cairo_line_to(cr, 38, 44);
  cairo_move_to(cr, 30, 36);
  cairo_line_to(cr, 30, 52);
  strokePath(cr, ink::kOutline, 6);
  circle(cr, 68, 40, 5);
  circle(cr, 78, 50, 5);
  fillPath(cr, ink::kWhite);
}

void question(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 30, 34);
  cairo_curve_to(cr, 30, 8, 70, 8, 70, 34);
  cairo_curve_to(cr, 70, 52, 50, 50, 50, 66);
  // The hook is an open line and needs the double stroke, whereas the dot below is a closed shape
  // that can be filled and outlined.
  stroked(cr, colour, 13);
  circle(cr, 50, 84, 9);
  fillOutlined(cr, colour, kLine);
}

void speaker(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 10, 38);
  cairo_line_to(cr, 28, 38);
  cairo_line_to(cr, 52, 16);
  cairo_line_to(cr, 52, 84);
  cairo_line_to(cr, 28, 62);
  cairo_line_to(cr, 10, 62);
  cairo_close_path(cr);
  fillOutlined(cr, colour, kLine);
  cairo_arc(cr, 54, 50, 18, -kPi / 3.5, kPi / 3.5);
  // Without a new sub-path cairo would draw a line from the end of the first sound wave to the
  // start of the second.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 54, 50, 32, -kPi / 3.5, kPi / 3.5);
  stroked(cr, colour, 5);
}

void vibrate(cairo_t* cr, Colour colour) {
  roundedRect(cr, 30, 10, 40, 80, 9);
  fillOutlined(cr, colour, kLine);
  roundedRect(cr, 37, 20, 26, 52, 4);
  fillPath(cr, ink::kWhite);
  for (const double side : {-1.0, 1.0}) {
    // Multiplying by `side` mirrors the zigzag: x runs between 80 and 88 on the right, and between
    // 20 and 12 on the left.
    cairo_move_to(cr, 50 + side * 30, 30);
    cairo_line_to(cr, 50 + side * 38, 40);
    cairo_line_to(cr, 50 + side * 30, 50);
    cairo_line_to(cr, 50 + side * 38, 60);
    cairo_line_to(cr, 50 + side * 30, 70);
  }
  strokePath(cr, ink::kOutline, 5);
}

void reset(cairo_t* cr, Colour colour) {
  // Sweeps 324 degrees clockwise, from -63 to 261, leaving a gap near the top. The arrowhead is
  // drawn afterwards so that it covers the arc's starting end.
  cairo_arc(cr, 50, 52, 30, -kPi * 0.35, kPi * 1.45);
  stroked(cr, colour, 11);
  cairo_move_to(cr, 60, 8);
  cairo_line_to(cr, 82, 30);
  cairo_line_to(cr, 54, 36);
  cairo_close_path(cr);
  fillOutlined(cr, colour, 5);
}

void fryer(cairo_t* cr, Colour colour) {
  roundedRect(cr, 10, 40, 80, 50, 10);
  fillOutlined(cr, colour, kLine);
  roundedRect(cr, 18, 46, 64, 14, 6);
  fillPath(cr, ink::kOil);
  for (const double x : {34.0, 50.0, 66.0}) {
    // `x` is the middle of a stick. The sticks come after the oil and reach down to y = 52, so
    // they look dipped into it.
    roundedRect(cr, x - 5, 14, 10, 38, 5);
    fillOutlined(cr, ink::kBatter, 5);
  }
}

void info(cairo_t* cr, Colour colour) {
  circle(cr, 50, 50, 42);
  fillOutlined(cr, colour, kLine);
  circle(cr, 50, 28, 7);
  fillPath(cr, ink::kWhite);
  roundedRect(cr, 43, 42, 14, 38, 6);
  fillPath(cr, ink::kWhite);
}

void seed(cairo_t* cr, Colour colour) {
  roundedRect(cr, 44, 64, 12, 30, 5);
  fillOutlined(cr, ink::kStick, 5);
  circle(cr, 50, 44, 30);
  fillOutlined(cr, colour, kLine);
  ellipse(cr, 40, 34, 7, 10);
  fillPath(cr, Colour{1, 1, 1, 0.6});
}

void lock(cairo_t* cr, Colour colour) {
  // From pi to 2 pi is the upper half of the circle, as y grows downwards. The legs end at y = 50,
  // under the body that is drawn next from 46, which hides their ends.
  cairo_arc(cr, 50, 42, 20, kPi, 2 * kPi);
  cairo_line_to(cr, 70, 50);
  cairo_move_to(cr, 30, 50);
  cairo_line_to(cr, 30, 42);
  stroked(cr, Colour::hex(0xb9c2cc), 9);
  roundedRect(cr, 18, 46, 64, 46, 10);
  fillOutlined(cr, colour, kLine);
  circle(cr, 50, 64, 7);
  roundedRect(cr, 46, 64, 8, 16, 3);
  fillPath(cr, ink::kOutline);
}

void clock(cairo_t* cr, Colour colour) {
  circle(cr, 50, 54, 38);
  fillOutlined(cr, ink::kWhite, kLine);
  // The ring in the icon's colour goes over the dark outline of the white face, so the colour
  // shows at the rim.
  circle(cr, 50, 54, 38);
  strokePath(cr, colour, 6);
  cairo_move_to(cr, 50, 54);
  cairo_line_to(cr, 50, 30);
  cairo_move_to(cr, 50, 54);
  cairo_line_to(cr, 66, 62);
  strokePath(cr, ink::kOutline, 6);
  roundedRect(cr, 40, 4, 20, 12, 4);
  fillOutlined(cr, colour, 4);
}

void trophy(cairo_t* cr) {
  cairo_move_to(cr, 24, 14);
  cairo_line_to(cr, 76, 14);
  cairo_curve_to(cr, 76, 50, 62, 60, 50, 62);
  cairo_curve_to(cr, 38, 60, 24, 50, 24, 14);
  cairo_close_path(cr);
  fillGradientOutlined(cr, 14, 62, Colour::hex(0xfff08a), ink::kGoldDeep, kLine);
  for (const double side : {-1.0, 1.0}) {
    // The handles are whole rings centred 28 to either side. They come after the cup, so their
    // inner parts show across its edges.
    cairo_arc(cr, 50 + side * 28, 28, 12, 0, 2 * kPi);
    strokePath(cr, ink::kOutline, 5);
  }
  roundedRect(cr, 42, 60, 16, 18, 3);
  fillOutlined(cr, ink::kGoldDeep, 5);
  roundedRect(cr, 26, 76, 48, 14, 5);
  fillOutlined(cr, ink::kGold, kLine);
}

void megaphone(cairo_t* cr, Colour colour) {
  cairo_move_to(cr, 14, 40);
  cairo_line_to(cr, 72, 14);
  cairo_line_to(cr, 72, 86);
  cairo_line_to(cr, 14, 62);
  cairo_close_path(cr);
  fillOutlined(cr, colour, kLine);
  roundedRect(cr, 8, 38, 14, 26, 5);
  fillOutlined(cr, colour.darker(0.2), 5);
  // The white mouth comes last to cover the straight edge of the cone at x = 72.
  ellipse(cr, 74, 50, 8, 36);
  fillOutlined(cr, ink::kWhite, 5);
}

}  // namespace

// Moves the origin to the square's top left corner, then scales: a size of 90 at (120, 470) starts
// at (75, 425) with a factor of 0.9. Outlines scale too, from 7 to 6.3 here. `size` has to be
// above zero, because cairo rejects a scale of zero and puts the context into an error state. Coin
// and Trophy ignore `colour`, and None draws nothing.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Colour colour) {
  Saved saved(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / 100, size / 100);
  switch (icon) {
    case Icon::Cross:
      cross(cr, colour);
      break;
    case Icon::BackArrow:
      backArrow(cr, colour);
      break;
    case Icon::Star:
      star(cr, 50, 52, 46, 20);
      fillOutlined(cr, colour, kLine);
      break;
    case Icon::Gear:
      gear(cr, colour);
      break;
    case Icon::Coin:
      coin(cr);
      break;
    case Icon::Play:
      play(cr, colour);
      break;
    case Icon::Globe:
      globe(cr, colour);
      break;
    case Icon::Bell:
      bell(cr, colour);
      break;
    case Icon::Picture:
      picture(cr, colour);
      break;
    case Icon::Book:
      book(cr, colour);
      break;
    case Icon::Gamepad:
      gamepad(cr, colour);
      break;
    case Icon::Question:
      question(cr, colour);
      break;
    case Icon::Speaker:
      speaker(cr, colour);
      break;
    case Icon::Vibrate:
      vibrate(cr, colour);
      break;
    case Icon::Reset:
      reset(cr, colour);
      break;
    case Icon::Fryer:
      fryer(cr, colour);
      break;
    case Icon::Info:
      info(cr, colour);
      break;
    case Icon::Seed:
      seed(cr, colour);
      break;
    case Icon::Lock:
      lock(cr, colour);
      break;
    case Icon::Clock:
      clock(cr, colour);
      break;
    case Icon::Trophy:
      trophy(cr);
      break;
    case Icon::Heart:
      heart(cr, 50, 52, 42);
      fillOutlined(cr, colour, kLine);
      break;
    case Icon::Megaphone:
      megaphone(cr, colour);
      break;
    case Icon::None:
      break;
  }
}

}  // namespace art
