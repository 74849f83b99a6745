// Each subject is drawn in the 112 x 112 picture with a flag for its odd twin; the odd twin
// changes one part that is big enough to see at a glance on the 5 x 5 board.
#include "art/problem_pictures.h"

#include "art/canvas.h"
#include "art/dog_painter.h"
#include "art/scenery.h"
#include "art/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLine = 3;
// Half of the 112 design width, so shapes placed here sit on the vertical centre line.
constexpr double kMid = 56;

// The design arrives by value: callers alter one feature of their own copy for the odd twin and
// keep the rest.
void dogPicture(cairo_t* cr, DogDesign design) {
  drawDogAt(cr, design, DogKind::Front, kMid, 56, 110);
}

// The part changed here is described in words in kProblems; change both together, or the text will
// no longer fit the picture. That holds for each subject with a twin.
void happyDog(cairo_t* cr, bool odd) {
  DogDesign design = dogDesign(1);
  if (odd) design.topping = DogDesign::Topping::Mustard;
  dogPicture(cr, design);
}

void pinkCollarDog(cairo_t* cr, bool odd) {
  DogDesign design = dogDesign(11);
  if (odd) design.collar = "ao";
  dogPicture(cr, design);
}

void coolDog(cairo_t* cr, bool odd) {
  DogDesign design = dogDesign(7);
  if (odd) design.collar = "aka";
  dogPicture(cr, design);
}

void chefDog(cairo_t* cr, bool odd) {
  DogDesign design = dogDesign(16);
  if (odd) design.topping = DogDesign::Topping::None;
  dogPicture(cr, design);
}

void kingDog(cairo_t* cr, bool odd) {
  DogDesign design = dogDesign(22);
  if (odd) design.ears = DogDesign::Ears::Round;
  dogPicture(cr, design);
}

void ketchupBottle(cairo_t* cr, bool odd) {
  roundedRect(cr, 44, 10, 24, 18, 5);
  fillOutlined(cr, odd ? ink::kGreen : ink::kWhite, kLine);
  cairo_move_to(cr, 38, 30);
  cairo_line_to(cr, 74, 30);
  cairo_curve_to(cr, 90, 44, 88, 98, 80, 104);
  cairo_line_to(cr, 32, 104);
  cairo_curve_to(cr, 24, 98, 22, 44, 38, 30);
  cairo_close_path(cr);
  fillGradientOutlined(cr, 30, 104, Colour::hex(0xff6b5b), ink::kRed, kLine);
  roundedRect(cr, 34, 58, 44, 24, 6);
  fillOutlined(cr, ink::kWhite, 2);
  heart(cr, kMid, 70, 8);
  fillPath(cr, ink::kRed);
  ellipse(cr, 38, 50, 4, 12);
  fillPath(cr, Colour{1, 1, 1, 0.5});
}

void balloon(cairo_t* cr, bool odd) {
  drawBalloon(cr, kMid, 44, 64, ink::kBlue);
  if (!odd) {
    heart(cr, kMid, 44, 14);
    fillOutlined(cr, ink::kWhite, 2);
  }
}

void flower(cairo_t* cr, bool odd) {
  cairo_move_to(cr, kMid, 106);
  cairo_line_to(cr, kMid, 60);
  strokePath(cr, Colour::hex(0x3f9a3a), 6);
  ellipse(cr, 72, 88, 12, 6);
  fillOutlined(cr, ink::kGreen, 2.5);
  for (int i = 0; i < 5; ++i) {
    // Petals sit 72 degrees apart starting straight up, as y grows downwards and -pi/2 points to
    // the top. Petal 2 lands at -90 + 144 = 54 degrees, near (69, 64), so the white one is at the
    // lower right.
    const double angle = i * 2 * kPi / 5 - kPi / 2;
    circle(cr, kMid + 22 * std::cos(angle), 46 + 22 * std::sin(angle), 16);
    fillOutlined(cr, odd && i == 2 ? ink::kWhite : ink::kPink, kLine);
  }
  circle(cr, kMid, 46, 12);
  fillOutlined(cr, ink::kYellow, kLine);
}

void iceCream(cairo_t* cr, bool odd) {
  cairo_move_to(cr, 34, 62);
  cairo_line_to(cr, 78, 62);
  cairo_line_to(cr, kMid, 108);
  cairo_close_path(cr);
  fillOutlined(cr, Colour::hex(0xe8b060), kLine);
  for (const double x : {44.0, 56.0, 68.0}) {
    cairo_move_to(cr, x - 8, 66);
    cairo_line_to(cr, x + 6, 90);
  }
  strokePath(cr, Colour::hex(0xb8803a), 2);
  circle(cr, kMid, 58, 24);
  fillOutlined(cr, Colour::hex(0xffc0d8), kLine);
  circle(cr, kMid, 34, 20);
  fillOutlined(cr, Colour::hex(0xfff4e0), kLine);
  if (!odd) {
    circle(cr, 60, 12, 8);
    fillOutlined(cr, ink::kRed, 2.5);
    cairo_move_to(cr, 62, 5);
    cairo_curve_to(cr, 64, 0, 70, -2, 74, 2);
    strokePath(cr, ink::kOutline, 2);
  }
}

// Turns the axes about 34 degrees anticlockwise round the centre, so the dog can be described
// upright. The stick goes first: the batter ends at y 46 and hides its top, leaving 14 units
// showing.
void cornDog(cairo_t* cr, bool odd) {
  Saved saved(cr);
  cairo_translate(cr, kMid, 56);
  cairo_rotate(cr, -0.6);
  roundedRect(cr, -5, 26, 10, 34, 4);
  fillOutlined(cr, ink::kStick, kLine);
  if (odd) {
    // The bitten outline runs down the left, round the bottom, up the right and back over two
    // rounded bumps. Given an end angle above the start, cairo_arc_negative subtracts a full turn,
    // so both bumps arch over the top. They peak at -45 and -49, against -58 for the whole dog.
    cairo_move_to(cr, -20, -48);
    cairo_line_to(cr, -20, 26);
    cairo_arc_negative(cr, 0, 26, 20, kPi, 0);
    cairo_line_to(cr, 20, -30);
    cairo_arc_negative(cr, 10, -34, 11, 0.3, kPi);
    cairo_arc_negative(cr, -8, -40, 9, 0.2, kPi);
    cairo_line_to(cr, -20, -40);
    cairo_close_path(cr);
  } else {
    roundedRect(cr, -20, -58, 40, 104, 20);
  }
  fillGradientOutlined(cr, -58, 46, ink::kBatterLight, ink::kBatterDark, kLine);
  // Needs an empty path: with no current point, the first cairo_line_to acts as a move. The zigzag
  // then runs from (-14, -36) to (14, 24), going down 12 at a time.
  for (int i = 0; i < 6; ++i) {
    cairo_line_to(cr, i % 2 == 0 ? -14 : 14, -36 + i * 12);
  }
  strokePath(cr, ink::kKetchup, 4);
}

void sun(cairo_t* cr, bool odd) {
  drawSun(cr, kMid, 54, 30);
  if (odd) {
    cloud(cr, 78, 84, 48, 30);
    fillOutlined(cr, ink::kWhite, kLine);
  }
}

void house(cairo_t* cr, bool odd) {
  cairo_move_to(cr, 14, 54);
  cairo_line_to(cr, kMid, 16);
  cairo_line_to(cr, 98, 54);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kRed, kLine);
  roundedRect(cr, 24, 52, 64, 50, 4);
  fillOutlined(cr, ink::kCream, kLine);
  roundedRect(cr, 48, 68, 18, 34, 3);
  fillOutlined(cr, odd ? ink::kGreen : ink::kBlue, kLine);
  roundedRect(cr, 30, 62, 14, 14, 2);
  roundedRect(cr, 70, 62, 14, 14, 2);
  fillOutlined(cr, ink::kYellow, 2.5);
  roundedRect(cr, 72, 24, 10, 20, 2);
  fillOutlined(cr, Colour::hex(0x9a6a4a), 2.5);
}

void fish(cairo_t* cr, bool odd) {
  cairo_move_to(cr, 86, 56);
  cairo_line_to(cr, 106, 38);
  cairo_line_to(cr, 106, 74);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kOrange.darker(0.1), kLine);
  ellipse(cr, 52, 56, 38, 26);
  fillOutlined(cr, ink::kOrange, kLine);
  if (!odd) {
    {
      // The stripes run from y 28 to 84, past the body's 30 to 82, and the clip cuts them to the
      // ellipse. The inner scope ends the clip before the bubbles, which lie outside the body and
      // would otherwise vanish.
      Saved saved(cr);
      ellipse(cr, 52, 56, 38, 26);
      cairo_clip(cr);
      for (const double x : {50.0, 66.0}) {
        cairo_move_to(cr, x, 28);
        cairo_curve_to(cr, x - 6, 44, x - 6, 68, x, 84);
      }
      strokePath(cr, ink::kWhite, 6);
    }
  }
  circle(cr, 30, 50, 6);
  fillOutlined(cr, ink::kWhite, 2);
  circle(cr, 29, 50, 3);
  fillPath(cr, ink::kOutline);
  for (const auto& bubble : {std::pair{12.0, 30.0}, {20.0, 16.0}}) {
    circle(cr, bubble.first, bubble.second, 4);
    strokePath(cr, ink::kBlue, 2);
  }
}

void present(cairo_t* cr, bool odd) {
  const Colour ribbon = odd ? ink::kBlue : ink::kYellow;
  roundedRect(cr, 18, 44, 76, 60, 5);
  fillOutlined(cr, ink::kRed, kLine);
  roundedRect(cr, 12, 34, 88, 18, 5);
  fillOutlined(cr, ink::kRed.lighter(0.15), kLine);
  cairo_rectangle(cr, 49, 34, 14, 70);
  fillPath(cr, ribbon);
  // The factor mirrors both place and tilt, giving loops at x 42 and 70. Restoring the state per
  // pass keeps the second loop from inheriting the first one's shift.
  for (const double side : {-1.0, 1.0}) {
    Saved saved(cr);
    cairo_translate(cr, kMid + side * 14, 24);
    cairo_rotate(cr, side * 0.4);
    ellipse(cr, 0, 0, 14, 9);
    fillOutlined(cr, ribbon, kLine);
  }
  circle(cr, kMid, 30, 6);
  fillOutlined(cr, ribbon, 2.5);
}

void cupcake(cairo_t* cr, bool odd) {
  cairo_move_to(cr, 26, 66);
  cairo_line_to(cr, 86, 66);
  cairo_line_to(cr, 78, 106);
  cairo_line_to(cr, 34, 106);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kBlue, kLine);
  for (double x = 36; x < 80; x += 10) {
    cairo_move_to(cr, x, 70);
    cairo_line_to(cr, x + 2, 102);
  }
  strokePath(cr, Colour{1, 1, 1, 0.4}, 2);
  cloud(cr, kMid, 58, 70, 36);
  fillOutlined(cr, Colour::hex(0xffc0d8), kLine);
  roundedRect(cr, 52, 18, 8, 26, 3);
  fillOutlined(cr, ink::kYellow, 2.5);
  // The flame runs from y 2 to 18 and ends where the candle begins; the twin keeps the candle
  // unlit.
  if (!odd) {
    cairo_move_to(cr, kMid, 2);
    cairo_curve_to(cr, 66, 12, 62, 18, kMid, 18);
    cairo_curve_to(cr, 50, 18, 46, 12, kMid, 2);
    cairo_close_path(cr);
    fillOutlined(cr, ink::kOrange, 2);
  }
}

void umbrella(cairo_t* cr, bool odd) {
  // The shaft starts under the canopy, which is painted over its upper end. The canopy's lower
  // edge returns from right to left in three scallops, meeting at x 71 and 41.
  cairo_move_to(cr, kMid, 48);
  cairo_line_to(cr, kMid, 94);
  cairo_curve_to(cr, kMid, 106, 40, 106, 40, 94);
  strokePath(cr, ink::kOutline, 6);
  cairo_move_to(cr, 10, 54);
  cairo_curve_to(cr, 12, 12, 100, 12, 102, 54);
  cairo_curve_to(cr, 90, 46, 80, 46, 71, 54);
  cairo_curve_to(cr, 64, 46, 48, 46, 41, 54);
  cairo_curve_to(cr, 32, 46, 22, 46, 10, 54);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kRed, kLine);
  for (const auto& dot : {std::pair{34.0, 36.0}, {56.0, 28.0}, {78.0, 36.0}}) {
    circle(cr, dot.first, dot.second, 5);
  }
  fillPath(cr, odd ? ink::kYellow : ink::kWhite);
}

void drink(cairo_t* cr, bool odd) {
  if (!odd) {
    cairo_move_to(cr, 62, 34);
    cairo_line_to(cr, 70, 6);
    cairo_line_to(cr, 84, 6);
    strokePath(cr, ink::kOutline, 8);
    cairo_move_to(cr, 62, 34);
    cairo_line_to(cr, 70, 6);
    cairo_line_to(cr, 84, 6);
    strokePath(cr, ink::kRed, 4);
  }
  cairo_move_to(cr, 28, 30);
  cairo_line_to(cr, 84, 30);
  cairo_line_to(cr, 76, 106);
  cairo_line_to(cr, 36, 106);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kWhite, kLine);
  roundedRect(cr, 24, 24, 64, 12, 4);
  fillOutlined(cr, ink::kBlue, kLine);
  roundedRect(cr, 38, 56, 36, 26, 8);
  fillOutlined(cr, ink::kOrange, 2);
  star(cr, kMid, 69, 9, 4);
  fillPath(cr, ink::kWhite);
}

void apple(cairo_t* cr, bool odd) {
  cairo_move_to(cr, kMid, 30);
  cairo_curve_to(cr, 30, 16, 8, 34, 14, 64);
  cairo_curve_to(cr, 20, 92, 40, 108, kMid, 100);
  cairo_curve_to(cr, 72, 108, 92, 92, 98, 64);
  cairo_curve_to(cr, 104, 34, 82, 16, kMid, 30);
  cairo_close_path(cr);
  fillGradientOutlined(cr, 20, 106, Colour::hex(0xff6b5b), ink::kRed, kLine);
  ellipse(cr, 34, 50, 6, 12);
  fillPath(cr, Colour{1, 1, 1, 0.5});
  cairo_move_to(cr, kMid, 32);
  cairo_curve_to(cr, 56, 22, 58, 14, 62, 8);
  strokePath(cr, Colour::hex(0x7a4a2a), 5);
  if (!odd) {
    Saved saved(cr);
    cairo_translate(cr, 74, 16);
    cairo_rotate(cr, -0.4);
    ellipse(cr, 0, 0, 14, 7);
    fillOutlined(cr, ink::kGreen, 2.5);
  }
}

void musicNotes(cairo_t* cr, bool odd) {
  cairo_move_to(cr, 40, 84);
  cairo_line_to(cr, 40, 22);
  cairo_line_to(cr, 88, 12);
  cairo_line_to(cr, 88, 74);
  strokePath(cr, ink::kOutline, 6);
  // The beam is a 12 wide stroke set 4 below the thin line joining the stems, so their upper edges
  // nearly meet. The note heads follow and cover the feet of the stems.
  cairo_move_to(cr, 40, 26);
  cairo_line_to(cr, 88, 16);
  strokePath(cr, ink::kOutline, 12);
  ellipse(cr, 30, 86, 14, 11);
  fillOutlined(cr, ink::kPink, kLine);
  ellipse(cr, 78, 76, 14, 11);
  fillOutlined(cr, odd ? ink::kYellow : ink::kPink, kLine);
}

// Described upright about its own origin, and turned about 29 degrees clockwise by the context.
// Flame and fins come before the hull, whose lower edge at y 38 hides the flame's root at 34.
void rocket(cairo_t* cr, bool odd) {
  Saved saved(cr);
  cairo_translate(cr, kMid - 4, 48);
  cairo_rotate(cr, 0.5);
  if (!odd) {
    cairo_move_to(cr, -14, 34);
    cairo_curve_to(cr, -12, 50, -4, 58, 0, 68);
    cairo_curve_to(cr, 4, 58, 12, 50, 14, 34);
    cairo_close_path(cr);
    fillOutlined(cr, ink::kOrange, 2.5);
    cairo_move_to(cr, -6, 36);
    cairo_curve_to(cr, -5, 46, -2, 50, 0, 56);
    cairo_curve_to(cr, 2, 50, 5, 46, 6, 36);
    cairo_close_path(cr);
    fillPath(cr, ink::kYellow);
  }
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 16, 10);
    cairo_line_to(cr, side * 30, 38);
    cairo_line_to(cr, side * 16, 34);
    cairo_close_path(cr);
    fillOutlined(cr, ink::kRed, 2.5);
  }
  cairo_move_to(cr, 0, -50);
  cairo_curve_to(cr, 26, -30, 20, 20, 16, 38);
  cairo_line_to(cr, -16, 38);
  cairo_curve_to(cr, -20, 20, -26, -30, 0, -50);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kWhite, kLine);
  circle(cr, 0, -10, 10);
  fillOutlined(cr, ink::kSky, kLine);
}

void car(cairo_t* cr, bool odd) {
  cairo_move_to(cr, 30, 54);
  cairo_line_to(cr, 40, 32);
  cairo_line_to(cr, 76, 32);
  cairo_line_to(cr, 88, 54);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kSky, kLine);
  roundedRect(cr, 8, 52, 96, 32, 12);
  fillOutlined(cr, ink::kRed, kLine);
  if (!odd) {
    star(cr, kMid, 66, 10, 4.4);
    fillOutlined(cr, ink::kYellow, 2);
  }
  for (const double x : {30.0, 82.0}) {
    circle(cr, x, 86, 12);
    fillOutlined(cr, Colour::hex(0x3a3036), kLine);
    circle(cr, x, 86, 5);
    fillPath(cr, ink::kGrey);
  }
  circle(cr, 100, 62, 4);
  fillOutlined(cr, ink::kYellow, 2);
}

// The flag is unnamed because extras have no twin; the parameter stays so that the function fits
// Subject::draw. The same goes for the other four extras. The hole is a white disc painted over
// the icing, not a gap.
void donut(cairo_t* cr, bool) {
  circle(cr, kMid, 58, 44);
  fillOutlined(cr, Colour::hex(0xe8b060), kLine);
  cloud(cr, kMid, 58, 80, 70);
  circle(cr, kMid, 56, 40);
  fillOutlined(cr, Colour::hex(0xffa0c8), kLine);
  circle(cr, kMid, 58, 14);
  fillOutlined(cr, ink::kWhite, kLine);
  Scatter scatter(8);
  static constexpr Colour kBits[] = {ink::kYellow, ink::kBlue, ink::kGreen, ink::kWhite};
  for (int i = 0; i < 14; ++i) {
    const double angle = scatter.between(0, 2 * kPi);
    // Sprinkles circle y 56 but the hole is centred on 58. At the least radius, 20, a sprinkle's
    // centre is at worst 18 from the hole's, and half its length, 4, leaves 14, the hole's radius.
    const double radius = scatter.between(20, 34);
    Saved saved(cr);
    cairo_translate(cr, kMid + radius * std::cos(angle), 56 + radius * std::sin(angle));
    cairo_rotate(cr, scatter.between(0, kPi));
    roundedRect(cr, -4, -1.5, 8, 3, 1.5);
    fillPath(cr, kBits[i % 4]);
  }
}

void clover(cairo_t* cr, bool) {
  cairo_move_to(cr, kMid, 58);
  cairo_curve_to(cr, 60, 80, 70, 96, 64, 108);
  strokePath(cr, Colour::hex(0x3f9a3a), 6);
  for (int i = 0; i < 4; ++i) {
    Saved saved(cr);
    cairo_translate(cr, kMid, 52);
    // The context turns about (56, 52), so a heart 24 above that point swings into place: 45
    // degrees for the first leaf, near (73, 35), then 90 more each time. Restoring the state per
    // pass keeps the turns from adding up.
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    heart(cr, 0, -24, 24);
    fillOutlined(cr, ink::kGreen, kLine);
  }
}

void goldBell(cairo_t* cr, bool) {
  cairo_move_to(cr, 16, 88);
  cairo_curve_to(cr, 26, 74, 22, 22, kMid, 18);
  cairo_curve_to(cr, 90, 22, 86, 74, 96, 88);
  cairo_close_path(cr);
  fillGradientOutlined(cr, 18, 88, Colour::hex(0xfff08a), ink::kGoldDeep, kLine);
  circle(cr, kMid, 96, 10);
  fillOutlined(cr, ink::kGold, kLine);
  roundedRect(cr, 40, 4, 32, 16, 8);
  fillOutlined(cr, ink::kRed, kLine);
  ellipse(cr, 40, 46, 5, 14);
  fillPath(cr, Colour{1, 1, 1, 0.5});
}

void moonAndStar(cairo_t* cr, bool) {
  cairo_move_to(cr, 60, 12);
  cairo_curve_to(cr, 6, 10, 0, 104, 66, 102);
  cairo_curve_to(cr, 36, 92, 28, 30, 60, 12);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kYellow, kLine);
  star(cr, 86, 82, 16, 7);
  fillOutlined(cr, ink::kOrange, kLine);
}

void teacup(cairo_t* cr, bool) {
  cairo_arc(cr, 88, 60, 12, -kPi / 2, kPi / 2);
  strokePath(cr, ink::kOutline, 8);
  cairo_arc(cr, 88, 60, 12, -kPi / 2, kPi / 2);
  strokePath(cr, ink::kWhite, 4);
  // The cup is centred on x 53, not kMid, which leaves room for the handle reaching past x 100.
  // The tea's ellipse has radius 37 and so spans the rim exactly, 16 to 90.
  cairo_move_to(cr, 16, 40);
  cairo_line_to(cr, 90, 40);
  cairo_curve_to(cr, 90, 80, 74, 92, 53, 92);
  cairo_curve_to(cr, 32, 92, 16, 80, 16, 40);
  cairo_close_path(cr);
  fillOutlined(cr, ink::kWhite, kLine);
  ellipse(cr, 53, 40, 37, 7);
  fillOutlined(cr, Colour::hex(0xc0703a), kLine);
  heart(cr, 53, 66, 10);
  fillPath(cr, ink::kPink);
  ellipse(cr, 53, 100, 44, 8);
  fillOutlined(cr, ink::kBlue.lighter(0.3), kLine);
  for (const double x : {40.0, 60.0}) {
    cairo_move_to(cr, x, 30);
    cairo_curve_to(cr, x - 6, 22, x + 6, 16, x, 8);
  }
  strokePath(cr, Colour::hex(0xb0a8a0), 3);
}

// draw is a plain function pointer, so a lambda with captures would not fit. The texts are string
// literals, which lets the lookups below hand out views that stay valid.
struct Subject {
  const char* name;
  const char* difference;
  void (*draw)(cairo_t*, bool);
};

// clang-format off
constexpr std::array<Subject, kProblemCount> kProblems{{
  {"ころもん", "ケチャップがマスタード", happyDog},
  {"ケチャップ", "キャップが緑", ketchupBottle},
  {"ふうせん", "ハートがない", balloon},
  {"お花", "花びらが1枚白い", flower},
  {"アイス", "さくらんぼがない", iceCream},
  {"アメリカンドッグ", "ひと口かじってある", cornDog},
  {"おひさま", "雲が出ている", sun},
  {"おうち", "ドアが緑", house},
  {"さくら", "首輪が青い", pinkCollarDog},
  {"おさかな", "しまもようがない", fish},
  {"プレゼント", "リボンが青い", present},
  {"カップケーキ", "ろうそくの火がない", cupcake},
  {"くろべえ", "首輪が赤い", coolDog},
  {"かさ", "水玉が黄色", umbrella},
  {"ジュース", "ストローがない", drink},
  {"りんご", "葉っぱがない", apple},
  {"しらたま", "チョコがかかっていない", chefDog},
  {"音符", "玉が1つ黄色", musicNotes},
  {"ロケット", "火が出ていない", rocket},
  {"くるま", "星のマークがない", car},
  {"キング", "耳がまるい", kingDog},
}};
// The length follows from the two counts. A surplus entry fails to compile, but a short list would
// leave entries with null pointers, so counts and tables must change together.
constexpr std::array<Subject, kPictureCount - 2 * kProblemCount> kExtras{{
  {"ドーナツ", "", donut},
  {"クローバー", "", clover},
  {"ベル", "", goldBell},
  {"お月さま", "", moonAndStar},
  {"ティーカップ", "", teacup},
}};
// clang-format on

const Subject& subjectOf(int number, bool& odd) {
  // Plain pictures come first, then their twins in the same order, then the extras. With 21
  // problems, 3 is the plain balloon, 24 its twin by (24 - 1) % 21 = 2, and 43 the first extra by
  // 43 - 42 - 1 = 0. Clamping sends 0 to the first picture and too large a number to the last.
  const int n = std::clamp(number, 1, kPictureCount);
  odd = n > kProblemCount && n <= 2 * kProblemCount;
  if (n > 2 * kProblemCount) {
    return kExtras[static_cast<std::size_t>(n - 2 * kProblemCount - 1)];
  }
  return kProblems[static_cast<std::size_t>((n - 1) % kProblemCount)];
}

}  // namespace

std::string_view problemSubject(int number) {
  bool odd = false;
  return subjectOf(number, odd).name;
}

std::string_view problemDifference(int number) {
  bool odd = false;
  const Subject& subject = subjectOf(number, odd);
  // The text describes the twin, so a plain picture or an extra yields an empty view.
  return odd ? subject.difference : "";
}

PictureRules problemPictures() {
  return {rule(R"(mondai_(\d\d)\.png)", [](cairo_t* cr, const PictureAsk& ask) {
    bool odd = false;
    const Subject& subject = subjectOf(ask.number(1), odd);
    // Maps the 112 unit design onto the requested size: at 224 the factor is 2 and a 3 unit
    // outline becomes 6 pixels. The divisor is floating point because integer division would give
    // 0 below 112. A request that is not square stretches the drawing.
    cairo_scale(cr, ask.width / 112.0, ask.height / 112.0);
    subject.draw(cr, odd);
  })};
}

}  // namespace art
