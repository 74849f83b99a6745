/*
 * Draws the fryer's pictures as cairo paths, layering shapes from back to front so that later ones
 * cover earlier ones. For a seed or growing batter an enum picks the palette, then come the stick,
 * the body over it, the face and finally the oil bubbles. These pictures and the collar use fixed
 * coordinates around a shared centre line, while the slot is laid out from the size it is given. A
 * seed's glow is a separate call that has to come before the seed itself, or it would cover it.
 */
#include "art/fry_stages.h"

#include "art/canvas.h"
#include "art/shapes.h"

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace art {

namespace {

constexpr double kLine = 2.6;
// Half of the 98-wide dog box. Paired features sit at kMid plus and minus an offset, so moving
// this alone would leave the shapes with written-out x values behind.
constexpr double kMid = 49;

// `top` and `bottom` are the ends of the body's vertical gradient; `mark` is an accent, used for
// the star on a special seed and the ears of stage 3.
struct Batter {
  Colour top;
  Colour bottom;
  Colour mark;
};

// Normal leaves the switch for the last return, so a value is returned for whatever comes in. With
// no default label, compilers that check enum switches can point out a newly added seed.
Batter seedBatter(Seed seed) {
  switch (seed) {
    case Seed::Cool:
      return {Colour::hex(0xd8f2ff), Colour::hex(0x8ccaf5), ink::kWhite};
    case Seed::Special:
      return {Colour::hex(0xffe0ec), Colour::hex(0xff9cc2), ink::kGold};
    case Seed::Normal:
      break;
  }
  return {Colour::hex(0xfff1c4), Colour::hex(0xf5cd7a), ink::kBatterDark};
}

Batter familyBatter(DogDesign::Family family) {
  switch (family) {
    case DogDesign::Family::Black:
      return {Colour::hex(0x6a5c60), Colour::hex(0x3d3438), Colour::hex(0x2a2326)};
    case DogDesign::Family::White:
      return {Colour::hex(0xffffff), Colour::hex(0xf1e6d6), Colour::hex(0xe2cfb6)};
    case DogDesign::Family::Brown:
      break;
  }
  return {Colour::hex(0xf6c069), Colour::hex(0xdb9440), Colour::hex(0xb86a28)};
}

// The length is worked out from `top` so that the foot stays at y = 138, just inside the 140-high
// box: a top of 104 gives a stick 34 long. `top` has to stay above that foot.
void stick(cairo_t* cr, double top) {
  roundedRect(cr, 44, top, 10, 138 - top, 4);
  fillOutlined(cr, ink::kStick, kLine);
}

// Table entries are x, an offset from `y`, and a radius. With y = 112 the second bubble lands at
// (78, 106).
void bubbles(cairo_t* cr, double y) {
  static constexpr double kBubbles[][3] = {
      {20, 0, 4}, {78, -6, 3.4}, {14, -14, 2.6}, {84, 8, 2.4}, {70, 14, 3}};
  for (const auto& bubble : kBubbles) {
    circle(cr, bubble[0], y + bubble[1], bubble[2]);
    fillOutlined(cr, Colour{1, 1, 1, 0.55}, 1.2, Colour::hex(0xd98c2b));
  }
}

// Closed lids: both ends of a curve lie at `y` and its control points 3 lower, so the line sags in
// the middle. `spread` is the distance from the centre line, so 7 puts the eyes at x = 42 and 56.
void sleepyEyes(cairo_t* cr, double y, double spread, Colour line) {
  for (const double side : {-1.0, 1.0}) {
    const double x = kMid + side * spread;
    cairo_move_to(cr, x - 3.5, y);
    cairo_curve_to(cr, x - 2, y + 3, x + 2, y + 3, x + 3.5, y);
  }
  strokePath(cr, line, 2);
}

void snoreMark(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + size, y);
  cairo_line_to(cr, x, y + size);
  cairo_line_to(cr, x + size, y + size);
  strokePath(cr, ink::kOutline, 1.8);
}

// Three lines through the centre at 0, 60 and 120 degrees make six arms. The line width follows
// the size, so small flakes don't clog up.
void snowflake(cairo_t* cr, double x, double y, double size, Colour colour) {
  for (int i = 0; i < 3; ++i) {
    const double angle = i * std::numbers::pi / 3;
    cairo_move_to(cr, x - size * std::cos(angle), y - size * std::sin(angle));
    cairo_line_to(cr, x + size * std::cos(angle), y + size * std::sin(angle));
  }
  strokePath(cr, colour, size * 0.35);
}

}  // namespace

void drawSeed(cairo_t* cr, Seed seed) {
  const Batter batter = seedBatter(seed);
  stick(cr, 104);
  // The body spans y 76 to 116, which hides the stick's top end at 104 and matches the gradient's
  // range below.
  ellipse(cr, kMid, 96, 19, 20);
  fillGradientOutlined(cr, 76, 116, batter.top, batter.bottom, kLine);
  ellipse(cr, 42, 88, 4, 6);
  fillPath(cr, Colour{1, 1, 1, 0.6});
  sleepyEyes(cr, 98, 7, ink::kOutline);
  ellipse(cr, 37, 104, 3, 1.8);
  ellipse(cr, 61, 104, 3, 1.8);
  fillPath(cr, ink::kBlush);
  switch (seed) {
    case Seed::Cool:
      snowflake(cr, kMid, 85, 5, ink::kWhite);
      break;
    case Seed::Special:
      star(cr, kMid, 85, 5.5, 2.4);
      fillOutlined(cr, batter.mark, 1.3);
      break;
    case Seed::Normal:
      break;
  }
  bubbles(cr, 112);
}

// A `stage` of 2 or less gives the small mound, and a larger number gives the tall form.
void drawGrowing(cairo_t* cr, int stage, DogDesign::Family family) {
  const Batter batter = familyBatter(family);
  const bool dark = family == DogDesign::Family::Black;
  // Black batter is too dark for the usual outline colour to show on it, so the sleeping eyes are
  // drawn in a pale line.
  const Colour line = dark ? Colour::hex(0xf3e9dc) : ink::kOutline;
  if (stage <= 2) {
    stick(cr, 106);
    for (const double side : {-1.0, 1.0}) {
      ellipse(cr, kMid + side * 14, 60, 6, 6);
      fillOutlined(cr, batter.bottom, kLine);
    }
    // The mound mirrors about x = 49 (27 and 71 are both 22 away). Its base bulges to about y =
    // 114, where the gradient ends.
    cairo_move_to(cr, 27, 110);
    cairo_curve_to(cr, 22, 80, 30, 56, kMid, 56);
    cairo_curve_to(cr, 68, 56, 76, 80, 71, 110);
    cairo_curve_to(cr, 60, 116, 38, 116, 27, 110);
    cairo_close_path(cr);
    fillGradientOutlined(cr, 56, 114, batter.top, batter.bottom, kLine);
    ellipse(cr, 36, 78, 4, 9);
    fillPath(cr, Colour{1, 1, 1, 0.45});
    sleepyEyes(cr, 84, 9, line);
    snoreMark(cr, 70, 40, 6);
    snoreMark(cr, 80, 28, 4.5);
  } else {
    stick(cr, 112);
    for (const double side : {-1.0, 1.0}) {
      // Restoring the transform after an ear keeps the second one from adding its shift and turn
      // to the first's. The sign of `side` tilts both outwards.
      Saved saved(cr);
      cairo_translate(cr, kMid + side * 17, 40);
      cairo_rotate(cr, side * 0.35);
      ellipse(cr, 0, 0, 8, 11);
      fillOutlined(cr, batter.mark, kLine);
    }
    roundedRect(cr, 24, 36, 50, 84, 25);
    fillGradientOutlined(cr, 36, 120, batter.top, batter.bottom, kLine);
    ellipse(cr, 33, 60, 4, 12);
    fillPath(cr, Colour{1, 1, 1, 0.4});
    ellipse(cr, kMid, 76, 10, 7);
    fillPath(cr, batter.top.lighter(0.4).withAlpha(0.8));
    sleepyEyes(cr, 66, 10, line);
    ellipse(cr, kMid, 73, 3.8, 2.8);
    fillPath(cr, Colour::hex(0x3a2418));
    ellipse(cr, 33, 74, 4, 2.4);
    ellipse(cr, 65, 74, 4, 2.4);
    fillPath(cr, ink::kBlush);
    snoreMark(cr, 76, 22, 6);
  }
  bubbles(cr, 118);
}

// Anything other than Cool gets the pink glow and stars, Normal included, so callers leave this
// out for a normal seed, as seedAt does.
void drawSeedBack(cairo_t* cr, Seed seed) {
  if (seed == Seed::Cool) {
    glow(cr, kMid, 78, 52, Colour::hex(0x7fd0ff, 0.8));
    circle(cr, kMid, 78, 40);
    strokePath(cr, Colour::hex(0xffffff, 0.7), 2);
    snowflake(cr, 16, 28, 6, ink::kWhite);
    snowflake(cr, 84, 50, 5, ink::kWhite);
    snowflake(cr, 14, 112, 4.5, ink::kWhite);
    snowflake(cr, 82, 122, 5.5, ink::kWhite);
  } else {
    glow(cr, kMid, 78, 54, Colour::hex(0xffb0d0, 0.85));
    rays(cr, kMid, 78, 60, 14, Colour::hex(0xffe680, 0.55), 0.2);
    for (const auto& spot : {std::pair{14.0, 26.0}, {86.0, 40.0}, {12.0, 118.0}, {84.0, 124.0}}) {
      star(cr, spot.first, spot.second, 6, 2.6);
      fillOutlined(cr, ink::kGold, 1.2, ink::kGoldDeep);
    }
  }
}

void drawCollarLeftBehind(cairo_t* cr, Colour collar) {
  for (const auto& print :
       {std::tuple{70.0, 62.0, -0.5}, {80.0, 44.0, -0.4}, {72.0, 26.0, -0.3}, {84.0, 10.0, -0.3}}) {
    Saved saved(cr);
    cairo_translate(cr, std::get<0>(print), std::get<1>(print));
    cairo_rotate(cr, std::get<2>(print));
    ellipse(cr, 0, 2, 3.6, 3);
    for (const double dx : {-3.6, -1.2, 1.2, 3.6}) {
      // The two middle toes sit 1 higher than the outer ones, at -3.6 instead of -2.6. They also
      // overlap slightly, and the single fill below keeps their shared part from turning darker.
      circle(cr, dx, -2.6 - (std::abs(dx) < 2 ? 1 : 0), 1.3);
    }
    fillPath(cr, ink::kOutline.withAlpha(0.45));
  }
  stick(cr, 70);
  circle(cr, kMid, 70, 5);
  fillOutlined(cr, ink::kStick, kLine);
  ellipse(cr, kMid, 112, 30, 10);
  fillOutlined(cr, collar, kLine + 1);
  // The inner ellipse is centred 2 higher than the outer one, so the ring looks tilted: about 6.5
  // thick at the front and 2.5 at the back.
  ellipse(cr, kMid, 110, 22, 5.5);
  fillOutlined(cr, Colour::hex(0xffe9b8), 2);
  cairo_move_to(cr, 25, 108);
  cairo_curve_to(cr, 36, 103, 62, 103, 73, 108);
  strokePath(cr, Colour{1, 1, 1, 0.45}, 1.6);
  circle(cr, kMid, 124, 6);
  fillOutlined(cr, ink::kGold, 1.8);
  circle(cr, 47, 122, 1.6);
  fillPath(cr, Colour{1, 1, 1, 0.7});
}

void drawFryerSlot(cairo_t* cr, double width, double height) {
  const double inset = 5;
  const double top = 22;
  const double w = width - 2 * inset;
  const double h = height - top - inset;
  // The basket's two hooks over the vat's rim.
  for (const double x : {width * 0.3, width * 0.7}) {
    cairo_move_to(cr, x, top + 4);
    cairo_curve_to(cr, x, top - 12, x + 10, top - 14, x + 10, top - 4);
  }
  strokePath(cr, ink::kOutline, 6);
  for (const double x : {width * 0.3, width * 0.7}) {
    cairo_move_to(cr, x, top + 4);
    cairo_curve_to(cr, x, top - 12, x + 10, top - 14, x + 10, top - 4);
  }
  // The same hooks are traced again with a thinner light line, leaving 1.5 of dark outline on
  // either side.
  strokePath(cr, Colour::hex(0xc8d0d8), 3);
  roundedRect(cr, inset, top, w, h, 16);
  verticalGradient(cr, top, top + h,
                   {{0, Colour::hex(0x3a2a20, 0.55)},
                    {0.45, Colour::hex(0x8a4a14, 0.6)},
                    {0.55, Colour::hex(0xffb340, 0.95)},
                    {1, Colour::hex(0xe07a18, 0.95)}});
  cairo_fill(cr);
  {
    // The clip keeps mesh, oil line and bubbles inside the pocket. It has to end before the
    // basket's edge is stroked, or the outer half of that stroke would be cut off.
    Saved saved(cr);
    roundedRect(cr, inset, top, w, h, 16);
    cairo_clip(cr);
    // Diagonals run `h` sideways over their height, so they start that far left of the pocket to
    // fill its lower left corner too.
    for (double x = inset - h; x < width + h; x += 11) {
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + h, top + h);
      cairo_move_to(cr, x + h, top);
      cairo_line_to(cr, x, top + h);
    }
    strokePath(cr, Colour{1, 1, 1, 0.16}, 1.2);
    const double oil = top + h * 0.52;
    cairo_move_to(cr, inset, oil);
    for (double x = inset; x <= width - inset; x += 6) {
      cairo_line_to(cr, x, oil + std::sin(x * 0.35) * 1.6);
    }
    strokePath(cr, Colour::hex(0xfff0b0, 0.9), 2.2);
    static constexpr double kBubbles[][3] = {
        {0.28, 0.72, 3}, {0.7, 0.66, 2.2}, {0.55, 0.86, 2.6}, {0.2, 0.9, 1.8}, {0.8, 0.84, 2}};
    for (const auto& bubble : kBubbles) {
      circle(cr, width * bubble[0], top + h * bubble[1], bubble[2]);
    }
    fillPath(cr, Colour{1, 1, 1, 0.6});
  }
  roundedRect(cr, inset, top, w, h, 16);
  strokePath(cr, ink::kOutline, 5.5);
  roundedRect(cr, inset, top, w, h, 16);
  strokePath(cr, Colour::hex(0xd4dbe2), 3);
  // Drawn last, the rim bar covers the basket's top edge and the lower ends of the hooks, which
  // start at top + 4.
  roundedRect(cr, inset - 1, top - 3, w + 2, 9, 4);
  fillOutlined(cr, Colour::hex(0xe6ebf0), 2);
}

}  // namespace art
