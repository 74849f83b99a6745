/*
 * Draws backdrop pieces straight onto the caller's cairo context, in whatever coordinates are in
 * force, with y growing downward. The drawing functions build a path and then fill or stroke it,
 * and they count on that step to use the path up before the next shape starts. Later shapes cover
 * earlier ones, so the order of calls inside a function is its depth order. Scattered pieces take
 * position and size from a Scatter seeded by the caller, so a seed stands for one fixed layout.
 */
#include "art/scenery.h"

#include "art/canvas.h"
#include "art/shapes.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;
}

// A xorshift step: three shifts stir the 32-bit state. A zero state would stay zero for good, and
// the constant added in the constructor keeps seed 0 away from it.
double Scatter::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Keeps the low 24 bits and divides by 2 to the 24th, so the result can be 0 but stays just
  // below 1.
  return (state_ & 0xffffff) / double(0x1000000);
}

void fillSky(cairo_t* cr, double width, double height, Colour top, Colour bottom) {
  cairo_rectangle(cr, 0, 0, width, height);
  verticalGradient(cr, 0, height, top, bottom);
  cairo_fill(cr);
}

void drawSun(cairo_t* cr, double cx, double cy, double radius) {
  glow(cr, cx, cy, radius * 2.2, Colour::hex(0xfff2a0, 0.7));
  rays(cr, cx, cy, radius * 1.7, 12, Colour::hex(0xffd84a, 0.8), 0.13);
  circle(cr, cx, cy, radius);
  fillGradientOutlined(cr, cy - radius, cy + radius, Colour::hex(0xfff08a), ink::kOrange,
                       radius * 0.08);
  // Each eye is an arc whose control points lie above its ends, so it curves upward like a closed,
  // smiling eye. Multiplying by side mirrors it; both go into one path for a single stroke.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * radius * 0.45, cy - radius * 0.05);
    cairo_curve_to(cr, cx + side * radius * 0.35, cy - radius * 0.28, cx + side * radius * 0.15,
                   cy - radius * 0.28, cx + side * radius * 0.1, cy - radius * 0.05);
  }
  strokePath(cr, ink::kOutline, radius * 0.07);
  cairo_move_to(cr, cx - radius * 0.3, cy + radius * 0.22);
  cairo_curve_to(cr, cx - radius * 0.15, cy + radius * 0.5, cx + radius * 0.15, cy + radius * 0.5,
                 cx + radius * 0.3, cy + radius * 0.22);
  strokePath(cr, ink::kOutline, radius * 0.07);
  ellipse(cr, cx - radius * 0.55, cy + radius * 0.2, radius * 0.14, radius * 0.08);
  ellipse(cr, cx + radius * 0.55, cy + radius * 0.2, radius * 0.14, radius * 0.08);
  fillPath(cr, ink::kBlush);
}

void drawCloud(cairo_t* cr, double cx, double cy, double width, Colour colour) {
  const double h = width * 0.32;
  const auto path = [&] {
    cairo_new_sub_path(cr);
    circle(cr, cx - width * 0.28, cy + h * 0.12, h * 0.5);
    circle(cr, cx, cy - h * 0.2, h * 0.72);
    circle(cr, cx + width * 0.28, cy + h * 0.05, h * 0.56);
    roundedRect(cr, cx - width * 0.45, cy, width * 0.9, h * 0.55, h * 0.27);
  };
  {
    // The shadow is the same outline moved down by 0.12 of h. The block ends before the cloud
    // itself is drawn, so the shift is undone by then.
    Saved saved(cr);
    cairo_translate(cr, 0, h * 0.12);
    path();
    fillPath(cr, Colour{0.35, 0.55, 0.75, 0.25});
  }
  path();
  fillPath(cr, colour);
}

void drawHills(cairo_t* cr, double width, double height, double top, Colour colour, double phase) {
  cairo_move_to(cr, 0, height);
  // Two sine waves of height 18 and 7 are added, so the ridge stays within 25 pixels of top. The
  // second wave gets twice the phase, so another phase changes the ridge's shape and doesn't
  // merely slide it.
  for (double x = 0; x <= width + 1; x += 8) {
    const double y = top + std::sin(x / width * 2.3 * kPi + phase) * 18 +
                     std::sin(x / width * 5.1 * kPi + phase * 2) * 7;
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
  fillOutlined(cr, colour, 3, colour.darker(0.3));
}

void drawPolkaDots(cairo_t* cr, double width, double height, double spacing, double radius,
                   Colour colour) {
  int row = 0;
  // Rows are 0.87 of the spacing apart and odd rows shift by half a spacing, which puts
  // neighbouring dots at nearly equal distances. Spacing 60 gives rows at 30 and 82.2, the second
  // starting at x 30.
  for (double y = spacing / 2; y < height + spacing; y += spacing * 0.87, ++row) {
    for (double x = (row % 2) * spacing / 2; x < width + spacing; x += spacing) {
      circle(cr, x, y, radius);
    }
  }
  fillPath(cr, colour);
}

void drawStripes(cairo_t* cr, double width, double height, double stripe, Colour colour) {
  // Each stripe's top lies height further right than its foot, a 45 degree lean. Starting at
  // -height is what covers the upper left corner.
  for (double x = -height; x < width + height; x += stripe * 2) {
    cairo_move_to(cr, x, height);
    cairo_line_to(cr, x + stripe, height);
    cairo_line_to(cr, x + stripe + height, 0);
    cairo_line_to(cr, x + height, 0);
    cairo_close_path(cr);
  }
  fillPath(cr, colour);
}

void drawBurst(cairo_t* cr, double width, double height, double cx, double cy, int count,
               Colour colour) {
  // The diagonal is the longest distance inside the picture, so rays from a centre within it reach
  // the corners.
  rays(cr, cx, cy, std::hypot(width, height), count, colour);
}

void drawConfetti(cairo_t* cr, double width, double height, int count, uint32_t seed) {
  static constexpr Colour kColours[] = {ink::kRed,  ink::kYellow, ink::kBlue,
                                        ink::kPink, ink::kGreen,  ink::kPurple};
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    Saved saved(cr);
    cairo_translate(cr, scatter.between(0, width), scatter.between(0, height));
    cairo_rotate(cr, scatter.between(0, kPi));
    const double size = scatter.between(5, 10);
    // Every third piece is round. As the six colours repeat in step with this, round pieces only
    // come out red or pink.
    if (i % 3 == 0) {
      circle(cr, 0, 0, size * 0.45);
    } else {
      roundedRect(cr, -size / 2, -size * 0.22, size, size * 0.44, 1.5);
    }
    fillPath(cr, kColours[i % 6]);
  }
}

void drawStarField(cairo_t* cr, double width, double height, int count, uint32_t seed,
                   Colour colour) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const double x = scatter.between(0, width);
    const double y = scatter.between(0, height);
    const double size = scatter.between(1.5, 5.5);
    // Sizes run from 1.5 to 5.5, so on average three in eight become twinkles and the rest dots.
    if (size > 4) {
      twinkle(cr, x, y, size * 1.6);
    } else {
      circle(cr, x, y, size * 0.45);
    }
    fillPath(cr, colour);
  }
}

void drawBunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags) {
  static constexpr Colour kColours[] = {ink::kRed, ink::kYellow, ink::kBlue, ink::kGreen,
                                        ink::kPink};
  const auto at = [&](double t) {
    // The term 4t(1 - t) is 0 at both ends and 1 halfway, so sag is the exact drop at the middle.
    return std::pair{x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + sag * 4 * t * (1 - t)};
  };
  cairo_move_to(cr, x0, y0);
  for (int i = 1; i <= 40; ++i) {
    const auto [x, y] = at(i / 40.0);
    cairo_line_to(cr, x, y);
  }
  strokePath(cr, ink::kOutline, 2);
  for (int i = 0; i < flags; ++i) {
    // A flag takes the middle 70 percent of its share of the string, leaving gaps between
    // neighbours.
    const auto [ax, ay] = at((i + 0.15) / flags);
    const auto [bx, by] = at((i + 0.85) / flags);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + std::abs(bx - ax) * 0.9);
    cairo_close_path(cr);
    fillOutlined(cr, kColours[i % 5], 2);
  }
}

void drawTree(cairo_t* cr, double x, double groundY, double size, Colour leaves) {
  roundedRect(cr, x - size * 0.1, groundY - size * 0.6, size * 0.2, size * 0.6, size * 0.06);
  fillOutlined(cr, Colour::hex(0xa8703a), 2.5);
  // The crown reaches down to 0.4 of size above the ground while the trunk rises to 0.6, so
  // drawing it second hides the trunk's top.
  circle(cr, x, groundY - size * 0.85, size * 0.45);
  fillOutlined(cr, leaves, 3);
  circle(cr, x - size * 0.15, groundY - size * 1.0, size * 0.14);
  fillPath(cr, Colour{1, 1, 1, 0.3});
}

void drawFlower(cairo_t* cr, double x, double groundY, double size, Colour petals) {
  cairo_move_to(cr, x, groundY);
  cairo_line_to(cr, x, groundY - size);
  strokePath(cr, Colour::hex(0x3f9a3a), size * 0.12);
  for (int i = 0; i < 5; ++i) {
    const double angle = i * 2 * kPi / 5;
    circle(cr, x + size * 0.28 * std::cos(angle), groundY - size + size * 0.28 * std::sin(angle),
           size * 0.22);
  }
  fillOutlined(cr, petals, size * 0.06);
  circle(cr, x, groundY - size, size * 0.15);
  fillOutlined(cr, ink::kYellow, size * 0.05);
}

void drawBalloon(cairo_t* cr, double cx, double cy, double size, Colour colour) {
  cairo_move_to(cr, cx, cy + size * 0.62);
  cairo_curve_to(cr, cx - size * 0.2, cy + size * 1.0, cx + size * 0.2, cy + size * 1.3, cx,
                 cy + size * 1.7);
  strokePath(cr, ink::kOutline, 1.6);
  ellipse(cr, cx, cy, size * 0.5, size * 0.6);
  fillOutlined(cr, colour, 2.5);
  // The knot's tip at 0.58 lies inside the body, which ends at 0.6, so no gap shows between them.
  cairo_move_to(cr, cx - size * 0.08, cy + size * 0.7);
  cairo_line_to(cr, cx + size * 0.08, cy + size * 0.7);
  cairo_line_to(cr, cx, cy + size * 0.58);
  cairo_close_path(cr);
  fillOutlined(cr, colour, 2);
  ellipse(cr, cx - size * 0.18, cy - size * 0.22, size * 0.1, size * 0.18);
  fillPath(cr, Colour{1, 1, 1, 0.55});
}

}  // namespace art
