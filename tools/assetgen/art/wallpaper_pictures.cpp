// The wallpapers are drawn for the 640 x 1136 phone screen; their tiles show a part of the
// same drawing. Sections: scene pieces, the twenty scenes, tiles.
#include "art/wallpaper_pictures.h"

#include "art/canvas.h"
#include "art/dog_painter.h"
#include "art/icons.h"
#include "art/lettering.h"
#include "art/scenery.h"
#include "art/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

namespace art {

namespace {

// Scenes are laid out in these fixed units. fullWallpaper and wallpaperTile scale the context to
// the real size, so scene code never needs the picture's pixel size.
constexpr double kW = 640;
constexpr double kH = 1136;
constexpr double kPi = std::numbers::pi;

// Scenes choose a dog by its row number; the two group scenes use 1 to 22.
void dogAt(cairo_t* cr, int row, double x, double y, double tall, DogKind kind = DogKind::Front) {
  drawDogAt(cr, dogDesign(row), kind, x, y, tall);
}

// A dog standing with its stick's end on `ground`.
void standing(cairo_t* cr, int row, double x, double ground, double tall,
              DogKind kind = DogKind::Front) {
  // The drawing position lies 0.49 of the height above the stick's end: a dog 300 tall on ground
  // 1010 is placed at y = 1010 - 147 = 863.
  dogAt(cr, row, x, ground - tall * 0.49, tall, kind);
}

// The origin moves to (x, y) before the rotation, so the dog turns about its own position and not
// about the canvas corner. The angle is in radians, and a positive one turns clockwise because y
// points down.
void tilted(cairo_t* cr, int row, double x, double y, double tall, double angle,
            DogKind kind = DogKind::Front) {
  Saved saved(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  dogAt(cr, row, 0, 0, tall, kind);
}

// Uses the scene's units, so it must run while the full wallpaper's scale is still set. Tiles do
// not call it.
void signature(cairo_t* cr) {
  TextStyle style;
  style.size = 22;
  style.fill = ink::kWhite;
  style.outline = ink::kOutline;
  style.outlineWidth = 3;
  style.weight = 0.5;
  drawText(cr, "フライドル", kW - 20, kH - 30, style, Align::Right);
}

void ground(cairo_t* cr, double top, Colour colour) {
  cairo_rectangle(cr, 0, top, kW, kH - top);
  verticalGradient(cr, top, kH, colour.lighter(0.1), colour.darker(0.1));
  cairo_fill(cr);
}

void moon(cairo_t* cr, double x, double y, double r) {
  glow(cr, x, y, r * 2.4, Colour::hex(0xfff6c0, 0.35));
  circle(cr, x, y, r);
  fillOutlined(cr, Colour::hex(0xfff2b0), 4);
  // Craters are given as offsets and radius in fractions of r: with r = 80 the first lies 24 left
  // and 16 up with radius 14.4. Only the first entry needs to name the tuple type; the braced ones
  // take it from there.
  for (const auto& crater : {std::tuple{-0.3, -0.2, 0.18}, {0.25, 0.25, 0.14}, {0.2, -0.35, 0.1}}) {
    circle(cr, x + r * std::get<0>(crater), y + r * std::get<1>(crater), r * std::get<2>(crater));
  }
  fillPath(cr, Colour::hex(0xe8d48a));
}

// All flakes go into one path and are filled once, so where translucent flakes overlap they don't
// become more opaque.
void snowflakes(cairo_t* cr, int count, uint32_t seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const double x = scatter.between(0, kW);
    const double y = scatter.between(0, kH);
    const double r = scatter.between(3, 9);
    circle(cr, x, y, r);
  }
  fillPath(cr, Colour{1, 1, 1, 0.85});
}

// Unlike the snowflakes, each petal is filled on its own, inside its own translation and rotation.
// Half a turn is enough range, as an ellipse looks the same after 180 degrees.
void petals(cairo_t* cr, int count, uint32_t seed, Colour colour) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    Saved saved(cr);
    cairo_translate(cr, scatter.between(0, kW), scatter.between(0, kH));
    cairo_rotate(cr, scatter.between(0, kPi));
    const double s = scatter.between(6, 12);
    ellipse(cr, 0, 0, s, s * 0.55);
    fillPath(cr, colour);
  }
}

// Eighteen streaks run from a quarter of r out to r, leaving the middle open. With r = 110 they
// span 27.5 to 110 and the sparks lie at 126.5, so leave room beyond r.
void firework(cairo_t* cr, double x, double y, double r, Colour colour) {
  for (int i = 0; i < 18; ++i) {
    const double a = i * 2 * kPi / 18;
    cairo_move_to(cr, x + r * 0.25 * std::cos(a), y + r * 0.25 * std::sin(a));
    cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  strokePath(cr, colour, 4);
  for (int i = 0; i < 18; ++i) {
    // The streaks are 2 * kPi / 18, about 0.35 radians, apart, so an offset of 0.17 puts each
    // spark roughly midway between two of them.
    const double a = i * 2 * kPi / 18 + 0.17;
    circle(cr, x + r * 1.15 * std::cos(a), y + r * 1.15 * std::sin(a), 3.5);
  }
  fillPath(cr, colour.lighter(0.4));
}

// Painted from back to front: glow, body, darker ribs, then the two end caps, which cover the tips
// of the ribs. Both caps share one path and one outline call.
void lantern(cairo_t* cr, double x, double y, double size) {
  glow(cr, x, y, size * 1.4, Colour::hex(0xffb060, 0.4));
  ellipse(cr, x, y, size * 0.6, size * 0.75);
  fillOutlined(cr, ink::kRed, 3);
  for (const double dx : {-0.3, 0.0, 0.3}) {
    ellipse(cr, x + size * dx, y, size * 0.06, size * 0.7);
  }
  fillPath(cr, Colour{0.6, 0.1, 0.1, 0.35});
  roundedRect(cr, x - size * 0.3, y - size * 0.85, size * 0.6, size * 0.16, 3);
  roundedRect(cr, x - size * 0.3, y + size * 0.7, size * 0.6, size * 0.16, 3);
  fillOutlined(cr, ink::kOutline.lighter(0.2), 2);
}

// The position is the centre of the note's head. The stem starts 0.38 of the size to the right,
// just inside the head's 0.42 radius, so the two join without a gap.
void musicNote(cairo_t* cr, double x, double y, double size, Colour colour) {
  ellipse(cr, x, y, size * 0.42, size * 0.32);
  fillOutlined(cr, colour, 3);
  cairo_move_to(cr, x + size * 0.38, y);
  cairo_line_to(cr, x + size * 0.38, y - size * 1.3);
  cairo_curve_to(cr, x + size * 0.7, y - size * 1.1, x + size * 0.9, y - size * 0.9, x + size * 0.8,
                 y - size * 0.6);
  strokePath(cr, ink::kOutline, 5);
}

void pumpkin(cairo_t* cr, double x, double y, double size) {
  // The middle lobe comes last so that it overlaps both side lobes; sorting the offsets would put
  // the right lobe in front.
  for (const double dx : {-0.35, 0.35, 0.0}) {
    ellipse(cr, x + size * dx, y, size * 0.45, size * 0.5);
    fillOutlined(cr, ink::kOrange, 3);
  }
  roundedRect(cr, x - size * 0.07, y - size * 0.7, size * 0.14, size * 0.25, 3);
  fillOutlined(cr, ink::kGreen, 2.5);
  // Both eyes and the mouth collect in one path, which the single fill after the mouth paints.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x + side * size * 0.28, y - size * 0.12);
    cairo_line_to(cr, x + side * size * 0.12, y - size * 0.02);
    cairo_line_to(cr, x + side * size * 0.32, y + size * 0.04);
    cairo_close_path(cr);
  }
  cairo_move_to(cr, x - size * 0.25, y + size * 0.2);
  cairo_line_to(cr, x + size * 0.25, y + size * 0.2);
  cairo_line_to(cr, x, y + size * 0.32);
  cairo_close_path(cr);
  fillPath(cr, ink::kOutline);
}

// The order matters: the lid covers the top of the box and its ribbon, and the bow lies over the
// lid. At size 90 the box is 90 x 81 and the lid 100.8 wide, so it juts out 5.4 on each side.
void present(cairo_t* cr, double x, double y, double size, Colour colour, Colour ribbon) {
  roundedRect(cr, x - size / 2, y - size / 2, size, size * 0.9, 5);
  fillOutlined(cr, colour, 3);
  cairo_rectangle(cr, x - size * 0.08, y - size / 2, size * 0.16, size * 0.9);
  fillPath(cr, ribbon);
  roundedRect(cr, x - size * 0.56, y - size * 0.62, size * 1.12, size * 0.22, 5);
  fillOutlined(cr, colour.lighter(0.15), 3);
  for (const double side : {-1.0, 1.0}) {
    ellipse(cr, x + side * size * 0.16, y - size * 0.72, size * 0.16, size * 0.1);
    fillOutlined(cr, ribbon, 2.5);
  }
}

// ---- The twenty scenes --------------------------------------------------------------------

void picnic(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x6cc8ff), Colour::hex(0xdaf4ff));
  drawSun(cr, 510, 200, 70);
  drawCloud(cr, 140, 260, 200);
  drawCloud(cr, 420, 380, 140);
  drawHills(cr, kW, kH, 620, Colour::hex(0xa6e07a), 0.3);
  drawHills(cr, kW, kH, 720, Colour::hex(0x7fcf5a), 2.0);
  drawTree(cr, 90, 760, 200, Colour::hex(0x5cbf4a));
  cairo_move_to(cr, 60, 980);
  cairo_line_to(cr, 580, 980);
  cairo_line_to(cr, 620, 1100);
  cairo_line_to(cr, 20, 1100);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kWhite, 3);
  for (int i = 0; i < 13; ++i) {
    for (int j = 0; j < 3; ++j) {
      if ((i + j) % 2) continue;
      // Each row of squares starts 13 further left, following the cloth's left edge, which moves
      // 40 over its height of 120. The first square of row 2 starts at 60 - 26 = 34. Squares with
      // an odd i + j are skipped, which leaves the white cloth showing.
      const double x0 = 60 + i * 40 - j * 13;
      cairo_move_to(cr, x0, 980 + j * 40);
      cairo_line_to(cr, x0 + 40, 980 + j * 40);
      cairo_line_to(cr, x0 + 27, 1020 + j * 40);
      cairo_line_to(cr, x0 - 13, 1020 + j * 40);
      cairo_close_path(cr);
    }
  }
  fillPath(cr, ink::kRed);
  standing(cr, 1, 200, 1010, 300);
  standing(cr, 2, 360, 1030, 260);
  standing(cr, 4, 500, 1000, 240);
  // Drawn after the dogs, so the flowers lie in front of them. Their heights alternate between 900
  // and 920.
  for (int i = 0; i < 6; ++i) drawFlower(cr, 240 + i * 70, 900 + (i % 2) * 20, 30, ink::kPink);
}

void beach(cairo_t* cr) {
  // The sky runs down to 620 although the sea starts at 560, so the overlap leaves no bare strip
  // between them.
  fillSky(cr, kW, 620, Colour::hex(0x3fb0ff), Colour::hex(0xbfeaff));
  drawSun(cr, 120, 170, 60);
  drawCloud(cr, 470, 220, 170);
  cairo_rectangle(cr, 0, 560, kW, 260);
  verticalGradient(cr, 560, 820, Colour::hex(0x2f9ae8), Colour::hex(0x7fd8f0));
  cairo_fill(cr);
  // Four wave lines at 600, 650, 700 and 750, each a chain of 40 wide humps. The last hump starts
  // at kW and runs off the canvas, so the line reaches the right edge.
  for (double y = 600; y < 800; y += 50) {
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= kW; x += 40)
      cairo_curve_to(cr, x + 10, y - 10, x + 30, y - 10, x + 40, y);
  }
  strokePath(cr, Colour{1, 1, 1, 0.5}, 3);
  drawHills(cr, kW, kH, 800, Colour::hex(0xffe2a0), 0.8);
  // The pole is drawn before the canopy, which hides its upper end: the pole stops at 700, while
  // the canopy's curve peaks at 670 in the middle.
  cairo_move_to(cr, 460, 1050);
  cairo_line_to(cr, 500, 700);
  strokePath(cr, ink::kOutline, 6);
  cairo_move_to(cr, 360, 760);
  cairo_curve_to(cr, 400, 640, 600, 640, 640, 760);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kRed, 4);
  cairo_move_to(cr, 450, 700);
  cairo_curve_to(cr, 480, 670, 520, 670, 540, 700);
  strokePath(cr, ink::kWhite, 10);
  standing(cr, 20, 180, 1040, 300);
  standing(cr, 7, 380, 1060, 260);
  drawBalloon(cr, 560, 920, 50, ink::kYellow);
  star(cr, 90, 1080, 26, 11);
  fillOutlined(cr, ink::kOrange, 3);
}

void starryNight(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x141a44), Colour::hex(0x4a3a8a));
  drawStarField(cr, kW, kH * 0.8, 90, 17);
  moon(cr, 470, 230, 80);
  drawHills(cr, kW, kH, 860, Colour::hex(0x2a3a6a), 0.6);
  tilted(cr, 17, 220, 480, 300, -0.2);
  // An open curve, stroked half transparent, forms a trail below the tilted dog.
  cairo_move_to(cr, 60, 620);
  cairo_curve_to(cr, 140, 560, 200, 640, 260, 600);
  strokePath(cr, Colour::hex(0xfff2a0, 0.6), 4);
  standing(cr, 13, 430, 1010, 240);
  standing(cr, 8, 250, 1040, 200);
}

void snowyDay(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x9fc8ef), Colour::hex(0xe8f4ff));
  drawHills(cr, kW, kH, 760, ink::kWhite, 0.5);
  // The snowman is stacked from the bottom up. The body's top is at 800 and the head's lower edge
  // at 815, so the head overlaps the body by 15 and hides that part of its outline.
  circle(cr, 520, 880, 80);
  fillOutlined(cr, ink::kWhite, 4);
  circle(cr, 520, 760, 55);
  fillOutlined(cr, ink::kWhite, 4);
  circle(cr, 505, 750, 6);
  circle(cr, 535, 750, 6);
  fillPath(cr, ink::kOutline);
  cairo_move_to(cr, 520, 765);
  cairo_line_to(cr, 560, 775);
  cairo_line_to(cr, 520, 780);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kOrange, 2);
  roundedRect(cr, 480, 690, 80, 22, 6);
  fillOutlined(cr, ink::kRed, 3);
  standing(cr, 19, 150, 1010, 280);
  standing(cr, 12, 320, 1050, 260);
  standing(cr, 10, 470, 1080, 200);
  // Snow comes last so that it also falls in front of the dogs and the snowman.
  snowflakes(cr, 120, 4);
}

void cherryBlossoms(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0xbfe6ff), Colour::hex(0xfff0f6));
  drawHills(cr, kW, kH, 820, Colour::hex(0xa6e07a), 1.1);
  // The trunk goes first because the crown's circles must cover its upper end. Each circle is
  // outlined on its own, so later ones cut into the outlines of earlier ones and the crown looks
  // layered.
  roundedRect(cr, 470, 420, 44, 420, 20);
  fillOutlined(cr, Colour::hex(0x9a6a4a), 4);
  for (const auto& puff : {std::tuple{420.0, 300.0, 150.0},
                           {560.0, 330.0, 130.0},
                           {480.0, 200.0, 130.0},
                           {340.0, 400.0, 100.0}}) {
    circle(cr, std::get<0>(puff), std::get<1>(puff), std::get<2>(puff));
    fillOutlined(cr, Colour::hex(0xffc4dc), 4);
  }
  standing(cr, 11, 190, 1020, 300);
  standing(cr, 4, 390, 1060, 250);
  petals(cr, 90, 9, Colour::hex(0xff9cc6));
}

void fireworks(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x101838), Colour::hex(0x38306a));
  drawStarField(cr, kW, kH * 0.6, 40, 23);
  firework(cr, 170, 240, 110, ink::kPink);
  firework(cr, 470, 180, 90, ink::kYellow);
  firework(cr, 420, 460, 120, ink::kBlue.lighter(0.3));
  firework(cr, 140, 560, 70, ink::kGreen.lighter(0.3));
  drawHills(cr, kW, kH, 860, Colour::hex(0x1f2a50), 0.2);
  standing(cr, 3, 160, 1050, 260);
  standing(cr, 6, 330, 1020, 280);
  standing(cr, 9, 500, 1060, 240);
}

void rainbow(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x7fd0ff), Colour::hex(0xe8f8ff));
  static constexpr Colour kBands[] = {ink::kRed,   ink::kOrange, ink::kYellow,
                                      ink::kGreen, ink::kBlue,   ink::kPurple};
  for (int i = 0; i < 6; ++i) {
    // Each radius shrinks by 28, the same as the line width, so the bands touch without gaps;
    // change both together. kPi to 2 * kPi is the upper half, as y points down. The outer four
    // radii, 420 down to 336, exceed half the canvas width of 320, so those bands leave the
    // picture at the sides.
    cairo_arc(cr, kW / 2, 820, 420 - i * 28, kPi, 2 * kPi);
    strokePath(cr, kBands[i], 28);
  }
  drawCloud(cr, 110, 800, 220);
  drawCloud(cr, 540, 800, 220);
  drawHills(cr, kW, kH, 860, Colour::hex(0x8ad65a), 0.9);
  // Rows 1 to 5 stand 120 apart from x = 80 to 560, with every second dog 30 higher.
  for (int i = 0; i < 5; ++i) standing(cr, i + 1, 80 + i * 120, 1060 - (i % 2) * 30, 200);
}

void party(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kW, kH);
  fillPath(cr, Colour::hex(0xfff0c8));
  drawStripes(cr, kW, kH, 40, Colour::hex(0xffe0a0, 0.6));
  drawBunting(cr, -10, 120, kW + 10, 100, 80, 10);
  drawBalloon(cr, 100, 330, 90, ink::kRed);
  drawBalloon(cr, 540, 300, 90, ink::kBlue);
  drawBalloon(cr, 460, 420, 70, ink::kYellow);
  roundedRect(cr, 200, 760, 240, 150, 20);
  fillOutlined(cr, ink::kPink, 4);
  roundedRect(cr, 230, 660, 180, 110, 18);
  fillOutlined(cr, ink::kWhite, 4);
  for (int i = 0; i < 3; ++i) {
    // Each candle is 10 wide from 276, so its flame is centred 5 further right, at 281. Both use
    // the same step of 40 and must move together.
    roundedRect(cr, 276 + i * 40, 610, 10, 50, 4);
    fillOutlined(cr, ink::kBlue, 2.5);
    ellipse(cr, 281 + i * 40, 598, 7, 11);
    fillPath(cr, ink::kOrange);
  }
  // The table top starts at 900, while the cake reaches down to 910. Painting the table afterwards
  // covers those 10 units, so the cake meets it without a gap.
  cairo_rectangle(cr, 0, 900, kW, kH - 900);
  fillPath(cr, Colour::hex(0xd8965a));
  standing(cr, 2, 120, 1080, 260);
  standing(cr, 8, 520, 1080, 260);
  standing(cr, 16, 320, 1110, 220);
  drawConfetti(cr, kW, kH, 120, 11);
}

void festival(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x20284a), Colour::hex(0x7a4a8a));
  cairo_move_to(cr, -10, 140);
  cairo_curve_to(cr, 200, 220, 440, 220, kW + 10, 140);
  strokePath(cr, ink::kOutline, 3);
  // The string is already drawn, so the lanterns hang in front of it. They run from x = 50 to 590,
  // every second one 12 lower.
  for (int i = 0; i < 6; ++i) lantern(cr, 50 + i * 108, 190 + (i % 2 ? 12 : 0), 46);
  roundedRect(cr, 40, 520, 560, 60, 10);
  fillOutlined(cr, Colour::hex(0x9a6a4a), 4);
  // Eight stripes of 70 fill the stall's width of 560 exactly. They have no outlines of their own;
  // the rectangle after the loop frames the whole awning.
  for (int i = 0; i < 8; ++i) {
    cairo_rectangle(cr, 40 + i * 70, 440, 70, 80);
    fillPath(cr, i % 2 ? ink::kWhite : ink::kRed);
  }
  cairo_rectangle(cr, 40, 440, 560, 80);
  strokePath(cr, ink::kOutline, 4);
  TextStyle sign;
  sign.size = 40;
  sign.fill = ink::kWhite;
  sign.outline = ink::kRed;
  sign.outlineWidth = 5;
  sign.weight = 1;
  drawText(cr, "アメリカンドッグ", kW / 2, 550, sign);
  cairo_rectangle(cr, 60, 580, 520, 300);
  fillOutlined(cr, Colour::hex(0xe8c090), 4);
  ground(cr, 880, Colour::hex(0x6a4a6a));
  standing(cr, 3, 200, 1050, 280);
  standing(cr, 15, 430, 1060, 280);
  // The field's height of 400 ends above the awning at 440, so although the stars come last they
  // stay off the stall.
  drawStarField(cr, kW, 400, 30, 5);
}

void space(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x0a0a2a), Colour::hex(0x2a1a5a));
  drawStarField(cr, kW, kH, 140, 31);
  circle(cr, 480, 250, 110);
  // The gradient limits are the planet's own top and bottom, 250 - 110 and 250 + 110; they must be
  // changed along with the circle.
  fillGradientOutlined(cr, 140, 360, Colour::hex(0xffb070), Colour::hex(0xd0602a), 4);
  // The whole ring is stroked over the planet, so both its front and its back edge are visible.
  ellipse(cr, 480, 250, 190, 34);
  strokePath(cr, Colour::hex(0xffe0a0), 8);
  circle(cr, 110, 820, 60);
  fillGradientOutlined(cr, 760, 880, Colour::hex(0x8ae0ff), ink::kBlue, 4);
  {
    // The rocket is built around its own origin and turned by 0.5 radians, about 29 degrees
    // clockwise. Coordinates in this block are relative to (240, 600) until the saved state
    // returns.
    Saved saved(cr);
    cairo_translate(cr, 240, 600);
    cairo_rotate(cr, 0.5);
    roundedRect(cr, -50, -150, 100, 260, 50);
    fillOutlined(cr, ink::kWhite, 4);
    circle(cr, 0, -60, 28);
    fillOutlined(cr, ink::kSky, 4);
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(cr, side * 50, 40);
      cairo_line_to(cr, side * 90, 120);
      cairo_line_to(cr, side * 50, 110);
      cairo_close_path(cr);
      fillOutlined(cr, ink::kRed, 4);
    }
    cairo_move_to(cr, -30, 115);
    cairo_line_to(cr, 0, 200);
    cairo_line_to(cr, 30, 115);
    cairo_close_path(cr);
    fillOutlined(cr, ink::kOrange, 3);
    // Drawn after the window so that the dog appears in front of the glass; it leans with the
    // rocket.
    dogAt(cr, 15, 0, -70, 90);
  }
  tilted(cr, 22, 450, 800, 300, 0.15);
}

void music(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x3a1a5a), Colour::hex(0xa04a9a));
  // Each beam starts as a point at the top edge and is 320 wide at 900. Beams stand 200 apart and
  // are filled one by one, so they look brighter where they cross.
  for (int i = 0; i < 3; ++i) {
    const double x = 120 + i * 200;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - 160, 900);
    cairo_line_to(cr, x + 160, 900);
    cairo_close_path(cr);
    fillPath(cr, Colour{1, 1, 0.7, 0.12});
  }
  musicNote(cr, 120, 240, 60, ink::kYellow);
  musicNote(cr, 500, 180, 70, ink::kPink);
  musicNote(cr, 380, 360, 50, ink::kSky);
  // The stage begins at 880, above the ends of the beams, and hides them. It is wider and deeper
  // than the canvas, which keeps its rounded corners out of sight.
  roundedRect(cr, -20, 880, kW + 40, 300, 20);
  fillGradientOutlined(cr, 880, kH, Colour::hex(0xc88a4a), Colour::hex(0x8a5a2a), 4);
  standing(cr, 14, 180, 960, 300);
  standing(cr, 21, 340, 940, 300);
  standing(cr, 9, 490, 970, 260);
}

void goldenHall(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0xfff2b0), Colour::hex(0xffc040));
  drawBurst(cr, kW, kH, kW / 2, 300, 28, Colour::hex(0xffffff, 0.35));
  Lettering title;
  title.size = 64;
  title.top = ink::kWhite;
  title.bottom = ink::kGold;
  drawLettering(cr, "GOLDEN 22", kW / 2, 180, title);
  for (int i = 0; i < 22; ++i) {
    const int row = i / 5;
    const int column = i % 5;
    // 22 dogs make four full rows of five and a last row of two. The offset is taken from the
    // middle of the row, so each row is centred: a full row runs from x = 84 to 556, and the last
    // two stand at 261 and 379.
    const int inRow = row < 4 ? 5 : 2;
    const double x = kW / 2 + (column - (inRow - 1) / 2.0) * 118;
    standing(cr, i + 1, x, 430 + row * 160, 150, DogKind::Golden);
  }
}

void autumn(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0xffb870), Colour::hex(0xffe8c0));
  drawHills(cr, kW, kH, 800, Colour::hex(0xd89a4a), 0.4);
  drawTree(cr, 110, 820, 260, Colour::hex(0xff8a3a));
  drawTree(cr, 540, 780, 200, Colour::hex(0xe8602a));
  // Two passes scatter leaves in two colours. They come after the trees but before the dogs, which
  // stay uncovered.
  petals(cr, 70, 13, Colour::hex(0xe8602a));
  petals(cr, 50, 14, Colour::hex(0xffc040));
  standing(cr, 5, 220, 1050, 280);
  standing(cr, 12, 400, 1030, 260);
  standing(cr, 13, 530, 1070, 220);
}

void hotAirBalloon(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x5ab8ff), Colour::hex(0xe0f6ff));
  drawCloud(cr, 120, 900, 260);
  drawCloud(cr, 520, 1000, 260);
  drawCloud(cr, 500, 240, 160);
  ellipse(cr, 320, 360, 220, 250);
  fillOutlined(cr, ink::kRed, 5);
  for (const double dx : {-120.0, 0.0, 120.0}) {
    ellipse(cr, 320 + dx, 360, 40, 248);
    fillPath(cr, dx == 0 ? ink::kYellow : ink::kWhite);
  }
  // The stripes have painted over parts of the first outline, so the same ellipse is stroked again
  // on top.
  ellipse(cr, 320, 360, 220, 250);
  strokePath(cr, ink::kOutline, 5);
  // The ropes begin near the envelope's lower edge and draw 20 closer to the centre on each side
  // by the time they reach the basket's rim at 700.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 320 + side * 100, 580);
    cairo_line_to(cr, 320 + side * 80, 700);
  }
  strokePath(cr, ink::kOutline, 4);
  // The dogs must come before the basket: their sticks end at 760 and the basket covers 700 to
  // 810, so they seem to stand inside it.
  standing(cr, 1, 270, 760, 200);
  standing(cr, 18, 370, 760, 200);
  roundedRect(cr, 220, 700, 200, 110, 14);
  fillOutlined(cr, Colour::hex(0xc8884a), 5);
  for (double x = 240; x < 420; x += 22) {
    cairo_move_to(cr, x, 704);
    cairo_line_to(cr, x, 806);
  }
  strokePath(cr, Colour::hex(0x8a5a2a), 2);
  drawBalloon(cr, 90, 360, 50, ink::kPink);
  drawBalloon(cr, 560, 520, 44, ink::kGreen);
}

void flowerGarden(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x8fd6ff), Colour::hex(0xf0fbff));
  drawSun(cr, 120, 160, 60);
  ground(cr, 700, Colour::hex(0x8ad65a));
  Scatter scatter(41);
  static constexpr Colour kPetals[] = {ink::kPink, ink::kYellow, ink::kPurple, ink::kRed,
                                       ink::kWhite};
  for (int i = 0; i < 40; ++i) {
    // The colour cycles through the five petals, so forty flowers give eight of each. The margin
    // of 10 lets flowers at the border run off the canvas.
    drawFlower(cr, scatter.between(10, kW - 10), scatter.between(740, kH - 10), 40, kPetals[i % 5]);
  }
  standing(cr, 4, 180, 960, 280);
  standing(cr, 11, 360, 1000, 260);
  standing(cr, 5, 520, 950, 240);
  // Each butterfly is two ellipses 16 either side of its middle with a radius of 16, so the wings
  // just touch.
  for (const auto& wing : {std::pair{420.0, 300.0}, {260.0, 420.0}}) {
    for (const double side : {-1.0, 1.0}) {
      ellipse(cr, wing.first + side * 16, wing.second, 16, 22);
      fillOutlined(cr, ink::kYellow, 3);
    }
  }
}

void lineUp(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0xffe8a0), Colour::hex(0xffb870));
  drawPolkaDots(cr, kW, kH, 70, 8, Colour::hex(0xffffff, 0.35));
  Lettering title;
  title.size = 60;
  drawLettering(cr, "みんな集合！", kW / 2, 150, title);
  // The same centred grid as in goldenHall, 10 units higher. The count of 22, the five columns and
  // the spacing of 118 stand in both places, so a change to the dogs means editing both.
  for (int i = 0; i < 22; ++i) {
    const int row = i / 5;
    const int column = i % 5;
    const int inRow = row < 4 ? 5 : 2;
    const double x = kW / 2 + (column - (inRow - 1) / 2.0) * 118;
    standing(cr, i + 1, x, 420 + row * 160, 150);
  }
}

void halloween(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x2a1a4a), Colour::hex(0x8a3a6a));
  moon(cr, 480, 220, 100);
  // Each entry is the middle of a bat. The side factor mirrors one wing to get the other, each
  // reaching 50 outwards, and every wing is filled separately.
  for (const auto& bat : {std::pair{160.0, 200.0}, {280.0, 320.0}, {560.0, 420.0}}) {
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(cr, bat.first, bat.second);
      cairo_curve_to(cr, bat.first + side * 20, bat.second - 20, bat.first + side * 40,
                     bat.second - 10, bat.first + side * 50, bat.second);
      cairo_curve_to(cr, bat.first + side * 36, bat.second - 2, bat.first + side * 30,
                     bat.second + 10, bat.first, bat.second + 8);
      cairo_close_path(cr);
      fillPath(cr, Colour::hex(0x1a1024));
    }
  }
  drawHills(cr, kW, kH, 860, Colour::hex(0x3a2a3a), 0.5);
  pumpkin(cr, 110, 980, 120);
  pumpkin(cr, 540, 1020, 90);
  standing(cr, 17, 300, 1040, 320);
  standing(cr, 7, 450, 1060, 220, DogKind::Burnt);
}

void christmas(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x1a3a6a), Colour::hex(0x4a7aba));
  ground(cr, 860, ink::kWhite);
  // Each triangle is 220 high and starts 150 below the one before, so neighbours overlap by 70:
  // the first ends at 400 and the second begins at 330. All three form one path, so the stroke
  // shows their edges across the overlaps.
  for (int i = 0; i < 3; ++i) {
    const double w = 260 - i * 60;
    const double top = 300 + i * 150;
    cairo_move_to(cr, 170, top - 120);
    cairo_line_to(cr, 170 - w / 2, top + 100);
    cairo_line_to(cr, 170 + w / 2, top + 100);
    cairo_close_path(cr);
  }
  fillOutlined(cr, Colour::hex(0x2f9a4a), 4);
  // The star's centre is at 180, exactly the tip of the first triangle, 300 - 120.
  star(cr, 170, 180, 40, 18);
  fillOutlined(cr, ink::kYellow, 3);
  for (const auto& ball :
       {std::pair{130.0, 400.0}, {220.0, 480.0}, {120.0, 600.0}, {240.0, 640.0}}) {
    circle(cr, ball.first, ball.second, 12);
    fillOutlined(cr, ink::kRed, 2.5);
  }
  roundedRect(cr, 150, 700, 40, 80, 6);
  fillOutlined(cr, Colour::hex(0x9a6a4a), 3);
  present(cr, 300, 900, 90, ink::kRed, ink::kYellow);
  present(cr, 90, 930, 70, ink::kBlue, ink::kWhite);
  standing(cr, 19, 440, 1040, 300);
  standing(cr, 8, 560, 1080, 200);
  standing(cr, 16, 250, 1090, 200);
  snowflakes(cr, 80, 2);
}

void fryerKitchen(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kW, kH);
  fillPath(cr, Colour::hex(0xfff4dc));
  // 16 columns and 29 rows of 40 cover 640 x 1160, a little more than the canvas, so no strip is
  // left at the bottom. Only every second tile joins the path; the background supplies the others.
  for (int i = 0; i < 16; ++i) {
    for (int j = 0; j < 29; ++j) {
      if ((i + j) % 2 == 0) cairo_rectangle(cr, i * 40, j * 40, 40, 40);
    }
  }
  fillPath(cr, Colour::hex(0xffe2b0));
  roundedRect(cr, 40, 640, 560, 420, 30);
  fillGradientOutlined(cr, 640, 1060, Colour::hex(0xe6ebf0), Colour::hex(0xa8b2bc), 5);
  roundedRect(cr, 70, 670, 500, 160, 20);
  verticalGradient(cr, 670, 830, ink::kOil, Colour::hex(0xd9781a));
  cairo_fill_preserve(cr);
  strokePath(cr, Colour::hex(0x6a7480), 4);
  for (int i = 0; i < 4; ++i) {
    // This picks rows 1, 6, 11 and 16. The angles are -0.3, -0.1, 0.1 and 0.3, so the dogs fan out
    // evenly from the middle, alternating between y = 620 and 560.
    tilted(cr, 1 + i * 5, 140 + i * 120, 620 - (i % 2) * 60, 200, (i - 1.5) * 0.2);
  }
  standing(cr, 16, 320, 1110, 240);
  // The bubbles cycle through heights 700, 730 and 760, within the oil's 670 to 830. They are
  // drawn last and so also lie over the dogs.
  for (int i = 0; i < 8; ++i) {
    circle(cr, 110 + i * 60, 700 + (i % 3) * 30, 6);
  }
  fillPath(cr, Colour{1, 1, 1, 0.7});
}

void kingsCastle(cairo_t* cr) {
  fillSky(cr, kW, kH, Colour::hex(0x8a3a8a), Colour::hex(0xffb0d0));
  // The roofs start at 210, 10 below the tower tops, and are 10 wider on each side. They are drawn
  // after their towers and so cover the upper edge.
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 140;
    roundedRect(cr, x - 40, 200, 80, 700, 6);
    fillOutlined(cr, Colour::hex(0xe8d0f0), 4);
    cairo_move_to(cr, x - 50, 210);
    cairo_line_to(cr, x, 110);
    cairo_line_to(cr, x + 50, 210);
    cairo_close_path(cr);
    fillOutlined(cr, ink::kPurple, 4);
  }
  // The floor starts at 820 and hides the feet of the towers, which reach down to 900.
  cairo_rectangle(cr, 0, 820, kW, kH - 820);
  fillPath(cr, ink::kRed.darker(0.1));
  // The carpet widens from 60 at the far edge of the floor to 160 at the bottom, which gives the
  // floor its depth.
  cairo_move_to(cr, 240, kH);
  cairo_line_to(cr, 290, 820);
  cairo_line_to(cr, 350, 820);
  cairo_line_to(cr, 400, kH);
  cairo_close_path(cr);
  fillPath(cr, ink::kGold);
  roundedRect(cr, 200, 420, 240, 420, 40);
  fillGradientOutlined(cr, 420, 840, ink::kGold, ink::kGoldDeep, 5);
  roundedRect(cr, 230, 470, 180, 300, 30);
  fillOutlined(cr, ink::kRed, 4);
  standing(cr, 22, 320, 800, 330, DogKind::Golden);
  standing(cr, 21, 110, 1050, 230);
  standing(cr, 20, 530, 1050, 230);
}

// One row of the gallery: the tile's caption, the function that paints the scene in 640 x 1136
// units, and the part to show when the tile crops it.
struct Wallpaper {
  const char* title;
  void (*draw)(cairo_t*);
  double focus;  ///< the height, 0 to 1, that the gallery tile centres on
};

// The position in this table is the wallpaper's number minus one, so reordering rows renumbers the
// pictures. The size of 20 also appears as the upper limit in wallpaper(); a table with fewer rows
// than its size would leave null draw functions at the end.
constexpr std::array<Wallpaper, 20> kWallpapers{{
    {"ピクニック", picnic, 0.78},
    {"海べ", beach, 0.8},
    {"星空", starryNight, 0.55},
    {"雪の日", snowyDay, 0.8},
    {"さくら", cherryBlossoms, 0.74},
    {"花火", fireworks, 0.6},
    {"にじ", rainbow, 0.78},
    {"パーティー", party, 0.78},
    {"夏まつり", festival, 0.7},
    {"宇宙", space, 0.62},
    {"ライブ", music, 0.74},
    {"ゴールデン", goldenHall, 0.5},
    {"秋", autumn, 0.8},
    {"気球", hotAirBalloon, 0.5},
    {"花ばたけ", flowerGarden, 0.78},
    {"みんな集合", lineUp, 0.5},
    {"ハロウィン", halloween, 0.78},
    {"クリスマス", christmas, 0.74},
    {"揚げたて", fryerKitchen, 0.68},
    {"王さまのお城", kingsCastle, 0.62},
}};

// Numbers outside the table are pulled to its ends, so 0 gives the first wallpaper and 99 the
// twentieth, and the index stays within the array.
const Wallpaper& wallpaper(int number) {
  return kWallpapers[static_cast<std::size_t>(std::clamp(number, 1, 20) - 1)];
}

// The axes are scaled separately, so a size with other proportions stretches the scene instead of
// cropping it. The scale stays set on the context afterwards.
void fullWallpaper(cairo_t* cr, double width, double height, int number) {
  cairo_scale(cr, width / kW, height / kH);
  wallpaper(number).draw(cr);
  signature(cr);
}

// ---- Tiles --------------------------------------------------------------------------------

void tileFrame(cairo_t* cr, double width, double height, Colour rim) {
  // The same outline is stroked twice, 7 wide in the dark colour and then 3.5 wide in the rim
  // colour, which leaves 1.75 of dark line on each side. The path is built again because stroking
  // consumes it.
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  strokePath(cr, ink::kOutline, 7);
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  strokePath(cr, rim, 3.5);
}

void wallpaperTile(cairo_t* cr, double width, double height, int number) {
  const Wallpaper& shown = wallpaper(number);
  {
    // The clip and the scale must end with this block; the label and frame below are measured in
    // tile pixels and would otherwise be shrunk and cut.
    Saved saved(cr);
    roundedRect(cr, 3, 3, width - 6, height - 6, 16);
    cairo_clip(cr);
    const double scale = width / kW;
    const double centre = kH * shown.focus * scale;
    // Moves the focus to 45% of the tile's height, but never so far that a gap opens above or
    // below. At 160 x 240 the scene is 284 high: focus 0.5 gives 108 - 142 = -34, while 0.78 would
    // give about -113.5 and stops at 240 - 284 = -44. The tile must not be taller than the scaled
    // scene, since std::clamp needs its lower limit below or equal to 0.
    cairo_translate(cr, 0, std::clamp(height * 0.45 - centre, height - kH * scale, 0.0));
    cairo_scale(cr, scale, scale);
    shown.draw(cr);
  }
  roundedRect(cr, 10, height - 40, width - 20, 30, 15);
  fillOutlined(cr, Colour{1, 1, 1, 0.92}, 2.5, ink::kPink);
  TextStyle title;
  title.size = 17;
  title.fill = Colour::hex(0x5a3418);
  title.weight = 0.5;
  // The label strip is width - 20 wide, so this keeps the title at least 10 px from either end by
  // squeezing longer ones.
  title.maxWidth = width - 40;
  drawText(cr, shown.title, width / 2, height - 25, title);
  tileFrame(cr, width, height, ink::kPink);
}

void lockedTile(cairo_t* cr, double width, double height) {
  roundedRect(cr, 3, 3, width - 6, height - 6, 16);
  fillGradientOutlined(cr, 0, height, Colour::hex(0xe6eaf2), Colour::hex(0xc4cada), 3);
  // The stripes go over the grey panel but under the lock and the text, which stay clear of them.
  drawStripes(cr, width, height, 10, Colour{1, 1, 1, 0.18});
  drawIcon(cr, Icon::Lock, width / 2, height / 2 - 16, 90, ink::kGold);
  TextStyle style;
  style.size = 18;
  style.fill = Colour::hex(0x5a6480);
  style.weight = 0.5;
  drawText(cr, "まだ見られません", width / 2, height - 36, style);
  tileFrame(cr, width, height, Colour::hex(0xa8b0c4));
}

}  // namespace

// The picture 00 has its own rule ahead of the two-digit one, whose pattern matches 00 as well;
// there the number 0 would be clamped and show the first scene instead of the locked tile.
PictureRules wallpaperPictures() {
  return {
      rule(R"(wp_(\d\d)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             fullWallpaper(cr, ask.width, ask.height, ask.number(1));
           }),
      rule(R"(select_wp00\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { lockedTile(cr, ask.width, ask.height); }),
      rule(R"(select_wp(\d\d)\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             wallpaperTile(cr, ask.width, ask.height, ask.number(1));
           }),
  };
}

}  // namespace art
