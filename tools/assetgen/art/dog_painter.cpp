// The corn-dog dog: a batter body on a stick with a dog's ears, face, collar and tail.
// Sections: the look of each kind, body and stick, ears, face, neck, accessories, kind effects.
#include "art/dog_painter.h"

#include "art/canvas.h"
#include "art/shapes.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <utility>

namespace art {

namespace {

using D = DogDesign;
constexpr double kPi = std::numbers::pi;
constexpr double kLine = 2.6;  // outline width of the character, in box units
// The axis bothSides and mirroredWhen flip around. Many shapes below write the middle as a plain
// 49, as the body does by running from x 21 to 77, so the box width cannot change without moving
// them.
constexpr double kMid = kDogBoxWidth / 2;
constexpr Colour kEyeColour = Colour::hex(0x2a1a12);
constexpr Colour kNoseColour = Colour::hex(0x3a2418);
constexpr Colour kTongue = Colour::hex(0xff7f8f);
constexpr Colour kMouthInside = Colour::hex(0x9a3030);
// The colour burn pulls towards; the burnt kind gets its browns by mixing with it and not from a
// palette of its own.
constexpr Colour kCharred = Colour::hex(0x4a2410);

// ---- The look of each kind --------------------------------------------------------------

struct Look {
  // lookOf fills these fields by position, and nearly all are colours, so a changed order would
  // compile and silently swap them.
  DogKind kind;
  Colour furTop;
  Colour furBottom;
  Colour shade;
  Colour mark;
  Colour ear;
  Colour innerEar;
  Colour muzzle;
  Colour accent;
  Colour collar;
  Colour stick;
  bool back() const { return kind == DogKind::Back; }
  bool burnt() const { return kind == DogKind::Burnt; }
  bool golden() const { return kind == DogKind::Golden; }
};

Colour burn(Colour colour, double amount) { return colour.mix(kCharred, amount); }

// The three channels add up to at most 3, so the limit is an average of 0.4. In the table the
// lightest black coat, 0x5a5560, sums to about 1.06 and the darkest brown one, 0xd07a3a, to about
// 1.52, which leaves room on both sides.
bool isDark(Colour colour) { return colour.r + colour.g + colour.b < 1.2; }

// Settles the colours once, so the drawing functions seldom have to ask about the kind. The normal
// look is built first and then partly overwritten; the back view keeps it as it is. Dark fur gets
// a lighter inner ear than its coat and uses the mark as its muzzle, since a lightened dark coat
// would look dull grey.
Look lookOf(const D& design, DogKind kind) {
  Look look{kind,
            design.fur.lighter(0.12),
            design.fur.darker(0.06),
            design.fur.darker(0.22),
            design.mark,
            design.ear,
            isDark(design.fur) ? Colour::hex(0xc9707e) : Colour::hex(0xf7a8b8),
            isDark(design.fur) ? design.mark : design.fur.lighter(0.55),
            design.accent,
            collarColour(design.collar),
            ink::kStick};
  if (kind == DogKind::Burnt) {
    // Dark coats are burnt less, so that they don't lose their shading. Light fur runs from 0.47
    // at the top to 0.65 at the bottom with a shade of 0.8; dark fur from 0.22 to 0.4 with 0.55.
    const double amount = isDark(design.fur) ? 0.3 : 0.55;
    look.furTop = burn(design.fur, amount - 0.08);
    look.furBottom = burn(design.fur, amount + 0.1);
    look.shade = burn(design.fur, amount + 0.25);
    look.mark = burn(design.mark, 0.45);
    look.ear = burn(design.ear, amount + 0.05);
    // Starts from the muzzle chosen above, so the choice between dark and light fur carries over
    // into the burnt kind.
    look.muzzle = burn(look.muzzle, 0.4);
    look.accent = burn(design.accent, 0.35);
    look.collar = burn(look.collar, 0.3);
    look.stick = burn(ink::kStick, 0.35);
  } else if (kind == DogKind::Golden) {
    // Fixed colours give all designs the same gold coat. Accent and collar are left alone, and
    // with the shapes they still tell the dogs apart.
    look.furTop = Colour::hex(0xfff09a);
    look.furBottom = Colour::hex(0xf2b21e);
    look.shade = Colour::hex(0xd08a10);
    look.mark = Colour::hex(0xfff6c8);
    look.ear = Colour::hex(0xeaa21a);
    look.innerEar = Colour::hex(0xffd0a0);
    look.muzzle = Colour::hex(0xfff8d8);
    look.stick = Colour::hex(0xf5d27a);
  }
  return look;
}

// Runs `draw` once as it is and once mirrored across the middle of the box.
void bothSides(cairo_t* cr, const std::function<void()>& draw) {
  // The callback must paint what it builds. Cairo's save and restore do not cover the current
  // path, so leftovers would run into the mirrored copy.
  draw();
  Saved saved(cr);
  // Together the two calls send x to kDogBoxWidth - x, so an ear drawn around 27 appears as far
  // from the right edge as it was from the left.
  cairo_translate(cr, kDogBoxWidth, 0);
  cairo_scale(cr, -1, 1);
  draw();
}

// Mirrors what is drawn inside for the back view, whose left and right are swapped.
void mirroredWhen(cairo_t* cr, bool mirrored, const std::function<void()>& draw) {
  // The state is saved even when nothing is flipped, so whatever the callback changes is undone in
  // both cases.
  Saved saved(cr);
  if (mirrored) {
    cairo_translate(cr, kDogBoxWidth, 0);
    cairo_scale(cr, -1, 1);
  }
  draw();
}

// ---- Body and stick ---------------------------------------------------------------------

void bodyPath(cairo_t* cr) { roundedRect(cr, 21, 30, 56, 90, 28); }

// The stick starts at y 110 while the body reaches down to 120. It has to be drawn before the
// body, which then hides its top end.
void drawStick(cairo_t* cr, const Look& look) {
  roundedRect(cr, 44, 110, 10, 28, 4);
  fillOutlined(cr, look.stick, kLine);
  roundedRect(cr, 46.5, 120, 2, 14, 1);
  fillPath(cr, Colour{1, 1, 1, 0.4});
}

// Leaves out the outline on purpose: crumbs, pattern and topping come next and would paint over
// its inner half. drawBodyShine adds it after them. The gradient spans 30 to 120, the full height
// of the body.
void drawBody(cairo_t* cr, const Look& look) {
  bodyPath(cr);
  verticalGradient(cr, 30, 120, look.furTop, look.furBottom);
  cairo_fill(cr);
}

// Little crumbs of fried batter, so the body reads as a corn dog.
void drawCrumbs(cairo_t* cr, const Look& look) {
  static constexpr double kCrumbs[][2] = {{30, 50}, {68, 72}, {34, 82},  {64, 86}, {46, 106},
                                          {70, 58}, {28, 72}, {56, 112}, {38, 40}};
  // All crumbs gather in one path and are filled once, so the half-transparent colour has the same
  // strength everywhere.
  for (const auto& crumb : kCrumbs) {
    ellipse(cr, crumb[0], crumb[1], 1.7, 1.1);
  }
  fillPath(cr, look.shade.withAlpha(0.55));
}

void drawPattern(cairo_t* cr, const D& design, const Look& look) {
  // The clip trims marks that reach over the rounded edge, such as the spot near the lower right
  // corner. Clips can only shrink, so without the restore at the end of the scope the arms, ears
  // and hats drawn later would be cut to the body as well.
  Saved saved(cr);
  bodyPath(cr);
  cairo_clip(cr);
  const bool back = look.back();
  switch (design.pattern) {
    case D::Pattern::Spots:
      // The spots are lopsided, so they swap sides in the back view, as they would if the dog
      // turned round.
      mirroredWhen(cr, back, [&] {
        ellipse(cr, 64, 46, 9, 8);
        ellipse(cr, 28, 98, 7, 6);
        ellipse(cr, 63, 108, 6, 4.5);
        fillPath(cr, look.mark);
      });
      break;
    case D::Pattern::EyePatch:
      // The patch surrounds the right eye at x 60. It is painted before the face, so the eye ends
      // up on top of it, and it has no place on the back.
      if (!back) {
        ellipse(cr, 61, 57, 9.5, 9);
        fillPath(cr, look.mark);
      }
      break;
    case D::Pattern::Belly:
      if (!back) {
        ellipse(cr, kMid, 104, 18, 15);
        fillPath(cr, look.mark);
      }
      break;
    case D::Pattern::Stripes:
      // The slant grows with the distance from the middle: a stripe 7 units off centre ends 0.7
      // further out. Stripes are longer on the back, where there are no eyes to keep clear of.
      for (const double x : {42.0, 49.0, 56.0}) {
        cairo_move_to(cr, x, 30);
        cairo_line_to(cr, x + (x - kMid) * 0.1, back ? 46 : 40);
      }
      strokePath(cr, look.mark, 3.2);
      break;
    case D::Pattern::Stars:
      star(cr, 33, 92, 4.2, 1.8);
      star(cr, 63, 100, 3.6, 1.6);
      star(cr, 60, 40, 3.0, 1.3);
      star(cr, 40, 110, 3.0, 1.3);
      fillPath(cr, look.mark);
      break;
    // Socks colour the paws, which lie outside the body, so drawArms deals with them.
    case D::Pattern::Socks:
    case D::Pattern::None:
      break;
  }
}

// Must follow drawTopping: the highlight then lies across the sauce as well, and the outline
// covers the edges where the clipped layers stop.
void drawBodyShine(cairo_t* cr, const Look& look) {
  ellipse(cr, 31, 54, 4.5, 13);
  fillPath(cr, Colour{1, 1, 1, look.golden() ? 0.6 : 0.3});
  bodyPath(cr);
  strokePath(cr, ink::kOutline, kLine);
}

void zigzag(cairo_t* cr, double top, double bottom, Colour sauce) {
  // Painting uses up the path, so it is built again for each stroke. Eight points 6.8 apart run
  // from x 25 to 72.6, even ones at the top and odd ones at the bottom.
  const auto path = [&] {
    for (int i = 0; i < 8; ++i) {
      const double x = 25 + i * 6.8;
      const double y = i % 2 == 0 ? top : bottom;
      if (i == 0) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
  };
  path();
  // The strokes narrow from 5.2 to 3.4, which leaves 0.9 of the darker sauce showing on either
  // side. The thin white line is shifted up and to the left to look like light on the sauce.
  strokePath(cr, sauce.darker(0.3), 5.2);
  path();
  strokePath(cr, sauce, 3.4);
  cairo_save(cr);
  cairo_translate(cr, -0.4, -0.9);
  path();
  strokePath(cr, Colour{1, 1, 1, 0.5}, 0.9);
  cairo_restore(cr);
}

void drawTopping(cairo_t* cr, const D& design, const Look& look) {
  Saved saved(cr);
  bodyPath(cr);
  cairo_clip(cr);
  // Sauces are charred here because lookOf knows nothing about toppings.
  const Colour ketchup = look.burnt() ? burn(ink::kKetchup, 0.3) : ink::kKetchup;
  const Colour mustard = look.burnt() ? burn(ink::kMustard, 0.3) : ink::kMustard;
  switch (design.topping) {
    case D::Topping::Ketchup:
      zigzag(cr, 100, 110, ketchup);
      break;
    case D::Topping::Mustard:
      zigzag(cr, 100, 110, mustard);
      break;
    case D::Topping::Both:
      zigzag(cr, 97, 105, ketchup);
      zigzag(cr, 106, 114, mustard);
      break;
    case D::Topping::Sprinkles: {
      static constexpr double kBits[][3] = {{30, 100, 0.6},  {40, 108, -0.5}, {52, 101, 0.9},
                                            {62, 110, -0.2}, {70, 98, 0.4},   {36, 40, -0.7},
                                            {62, 36, 0.5},   {48, 114, 1.2}};
      static constexpr Colour kColours[] = {ink::kPink, ink::kBlue, ink::kYellow, ink::kGreen};
      int i = 0;
      for (const auto& bit : kBits) {
        Saved one(cr);
        cairo_translate(cr, bit[0], bit[1]);
        cairo_rotate(cr, bit[2]);
        roundedRect(cr, -3.2, -1.1, 6.4, 2.2, 1.1);
        // The counter walks through the colours in turn, so the eight sprinkles use each of the
        // four twice.
        fillPath(cr, kColours[i++ % 4]);
      }
      break;
    }
    case D::Topping::Chocolate: {
      const Colour chocolate = look.burnt() ? burn(ink::kChocolate, 0.4) : ink::kChocolate;
      // The shape starts above the head and is wider than the body, so the clip cuts it to the
      // curve of the head. Of its own outline, the dripping lower edge is the part that shows.
      cairo_move_to(cr, 18, 26);
      cairo_line_to(cr, 80, 26);
      cairo_line_to(cr, 80, 44);
      cairo_curve_to(cr, 76, 44, 74, 50, 71, 50);
      cairo_curve_to(cr, 67, 50, 68, 43, 62, 43);
      cairo_curve_to(cr, 56, 43, 54, 48, 50, 48);
      cairo_curve_to(cr, 45, 48, 44, 42, 38, 42);
      cairo_curve_to(cr, 32, 42, 32, 51, 28, 51);
      cairo_curve_to(cr, 24, 51, 24, 44, 18, 44);
      cairo_close_path(cr);
      fillOutlined(cr, chocolate, 1.8);
      ellipse(cr, 36, 33, 5, 2);
      fillPath(cr, Colour{1, 1, 1, 0.35});
      break;
    }
    case D::Topping::Sugar: {
      static constexpr double kGrains[][2] = {{30, 44}, {66, 50}, {40, 96},  {58, 104}, {28, 84},
                                              {70, 90}, {50, 36}, {36, 112}, {62, 116}, {74, 70}};
      for (const auto& grain : kGrains) circle(cr, grain[0], grain[1], 1.2);
      fillPath(cr, Colour{1, 1, 1, 0.9});
      break;
    }
    case D::Topping::None:
      break;
  }
}

// ---- Ears -------------------------------------------------------------------------------

void drawEarsBehind(cairo_t* cr, const D& design, const Look& look) {
  // Ears that grow from behind the head are drawn before the body, which hides their lower ends.
  // From the back, the pink inside is left out because it faces away.
  const bool inner = !look.back();
  switch (design.ears) {
    case D::Ears::Pointy:
      bothSides(cr, [&] {
        cairo_move_to(cr, 22, 52);
        cairo_curve_to(cr, 20, 36, 22, 20, 26, 11);
        cairo_curve_to(cr, 32, 15, 42, 24, 47, 33);
        cairo_close_path(cr);
        fillOutlined(cr, look.ear, kLine);
        if (inner) {
          cairo_move_to(cr, 27, 42);
          cairo_curve_to(cr, 26, 33, 27, 25, 28.5, 19);
          cairo_curve_to(cr, 32, 23, 37, 28, 40, 33);
          cairo_close_path(cr);
          fillPath(cr, look.innerEar);
        }
      });
      break;
    case D::Ears::Round:
      bothSides(cr, [&] {
        circle(cr, 27, 33, 11);
        fillOutlined(cr, look.ear, kLine);
        if (inner) {
          circle(cr, 27, 33, 6);
          fillPath(cr, look.innerEar);
        }
      });
      break;
    case D::Ears::Tiny:
      bothSides(cr, [&] {
        ellipse(cr, 31, 32, 7.5, 6.5);
        fillOutlined(cr, look.ear, kLine);
      });
      break;
    // Just the standing part of the ear. The tip that hangs over is added by drawEarsInFront along
    // the same edge, from (27, 20) to (45, 32), so the two must be changed together.
    case D::Ears::Folded:
      bothSides(cr, [&] {
        cairo_move_to(cr, 22, 50);
        cairo_curve_to(cr, 21, 38, 23, 28, 27, 20);
        cairo_line_to(cr, 45, 32);
        cairo_close_path(cr);
        fillOutlined(cr, look.ear, kLine);
      });
      break;
    case D::Ears::Floppy:
    case D::Ears::Long:
      break;
  }
}

// Runs after the arms because the long ears reach down to y 95 and hang over the tops of the paws,
// which begin at 91.5.
void drawEarsInFront(cairo_t* cr, const D& design, const Look& look) {
  switch (design.ears) {
    case D::Ears::Floppy:
      bothSides(cr, [&] {
        cairo_move_to(cr, 34, 32);
        cairo_curve_to(cr, 22, 27, 11, 36, 11, 50);
        cairo_curve_to(cr, 11, 62, 15, 71, 21, 71);
        cairo_curve_to(cr, 28, 71, 31, 61, 32, 53);
        cairo_curve_to(cr, 33, 45, 36, 38, 34, 32);
        cairo_close_path(cr);
        fillOutlined(cr, look.ear, kLine);
      });
      break;
    case D::Ears::Long:
      bothSides(cr, [&] {
        cairo_move_to(cr, 34, 31);
        cairo_curve_to(cr, 20, 27, 9, 40, 9, 60);
        cairo_curve_to(cr, 9, 80, 13, 95, 20, 95);
        cairo_curve_to(cr, 28, 95, 30, 80, 30, 66);
        cairo_curve_to(cr, 30, 52, 37, 40, 34, 31);
        cairo_close_path(cr);
        fillOutlined(cr, look.ear, kLine);
      });
      break;
    case D::Ears::Folded:
      bothSides(cr, [&] {
        cairo_move_to(cr, 27, 20);
        cairo_line_to(cr, 45, 32);
        cairo_curve_to(cr, 40, 38, 35, 42, 31, 43);
        cairo_curve_to(cr, 30, 36, 28, 28, 27, 20);
        cairo_close_path(cr);
        // A darker flap makes the fold stand out from the part of the ear behind it.
        fillOutlined(cr, look.ear.darker(0.12), kLine);
      });
      break;
    case D::Ears::Pointy:
    case D::Ears::Round:
    case D::Ears::Tiny:
      break;
  }
}

// ---- Face -------------------------------------------------------------------------------

void dotEye(cairo_t* cr, double x, double y, bool sparkle) {
  ellipse(cr, x, y, 4, 4.8);
  fillPath(cr, kEyeColour);
  if (sparkle) {
    // The highlight sits up and to the left in both eyes. That is why the eyes are placed one by
    // one and not through bothSides, which would turn the light round in the right eye.
    twinkle(cr, x - 1.2, y - 1.6, 2.4);
  } else {
    circle(cr, x - 1.3, y - 1.8, 1.5);
  }
  fillPath(cr, ink::kWhite);
}

void bigEye(cairo_t* cr, double x, double y, bool sparkle) {
  ellipse(cr, x, y, 5.4, 6.4);
  fillPath(cr, kEyeColour);
  if (sparkle) {
    twinkle(cr, x - 1.6, y - 2.2, 3.2);
  } else {
    circle(cr, x - 1.8, y - 2.4, 2.1);
  }
  circle(cr, x + 1.7, y + 2.1, 1.0);
  fillPath(cr, ink::kWhite);
}

void arcEye(cairo_t* cr, double x, double y, bool up) {
  // A curve goes only three quarters of the way to its control points: the happy arch peaks 3.75
  // above y, and the sleepy one sinks 3.5 below it.
  const double bend = up ? -5.5 : 5;
  cairo_move_to(cr, x - 4.6, y + (up ? 1.5 : -1));
  cairo_curve_to(cr, x - 3, y + bend, x + 3, y + bend, x + 4.6, y + (up ? 1.5 : -1));
  strokePath(cr, kEyeColour, 2.4);
}

void spiralEye(cairo_t* cr, double x, double y) {
  // Forty short lines make 2.6 turns while the radius grows evenly from 0.6 to 5, about the size
  // of the open eyes it replaces.
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const double angle = t * 2.6 * 2 * kPi;
    const double radius = 0.6 + t * 4.4;
    const double px = x + radius * std::cos(angle);
    const double py = y + radius * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, px, py);
    } else {
      cairo_line_to(cr, px, py);
    }
  }
  strokePath(cr, kEyeColour, 1.5);
}

void drawEyes(cairo_t* cr, const D& design, const Look& look) {
  constexpr double kLeft = 38, kRight = 60, kY = 57;
  // Being burnt overrides the eyes of the design, so this comes before the switch. drawMouth does
  // the same with its wavy line.
  if (look.burnt()) {
    spiralEye(cr, kLeft, kY);
    spiralEye(cr, kRight, kY);
    return;
  }
  const bool sparkle = look.golden();
  switch (design.eyes) {
    case D::Eyes::Dot:
      dotEye(cr, kLeft, kY, sparkle);
      dotEye(cr, kRight, kY, sparkle);
      break;
    case D::Eyes::Big:
      bigEye(cr, kLeft, kY, sparkle);
      bigEye(cr, kRight, kY, sparkle);
      break;
    case D::Eyes::Happy:
      arcEye(cr, kLeft, kY, true);
      arcEye(cr, kRight, kY, true);
      break;
    case D::Eyes::Wink:
      dotEye(cr, kLeft, kY, sparkle);
      arcEye(cr, kRight, kY, true);
      break;
    case D::Eyes::Sleepy:
      arcEye(cr, kLeft, kY, false);
      arcEye(cr, kRight, kY, false);
      break;
  }
}

void drawMouth(cairo_t* cr, const D& design, const Look& look) {
  if (look.burnt()) {
    cairo_move_to(cr, 43, 72);
    cairo_curve_to(cr, 45, 69.5, 47, 69.5, 49, 72);
    cairo_curve_to(cr, 51, 74.5, 53, 74.5, 55, 72);
    strokePath(cr, ink::kOutline, 1.8);
    return;
  }
  const auto omega = [&] {
    cairo_move_to(cr, 43.5, 70);
    cairo_curve_to(cr, 45, 73.5, 48.5, 73, 49, 69.5);
    cairo_curve_to(cr, 49.5, 73, 53, 73.5, 54.5, 70);
    strokePath(cr, ink::kOutline, 1.8);
  };
  switch (design.mouth) {
    case D::Mouth::Smile:
      omega();
      break;
    case D::Mouth::Small:
      cairo_move_to(cr, 46, 71);
      cairo_curve_to(cr, 47.5, 73.5, 50.5, 73.5, 52, 71);
      strokePath(cr, ink::kOutline, 1.8);
      break;
    case D::Mouth::Open:
      ellipse(cr, kMid, 73.5, 4.6, 4.2);
      fillOutlined(cr, kMouthInside, 1.6);
      ellipse(cr, kMid, 75.6, 3, 1.8);
      fillPath(cr, kTongue);
      break;
    case D::Mouth::Tongue:
      // The tongue goes first, so the mouth line drawn by omega crosses its upper end and the
      // tongue seems to come out from under it.
      cairo_move_to(cr, 47.5, 71.5);
      cairo_line_to(cr, 47.5, 75);
      cairo_curve_to(cr, 47.5, 79.5, 53.5, 79.5, 53.5, 75);
      cairo_line_to(cr, 53.5, 71.5);
      cairo_close_path(cr);
      fillOutlined(cr, kTongue, 1.4);
      cairo_move_to(cr, 50.5, 72.5);
      cairo_line_to(cr, 50.5, 76);
      strokePath(cr, kTongue.darker(0.25), 1);
      omega();
      break;
    case D::Mouth::Grin:
      cairo_move_to(cr, 42.5, 69.5);
      cairo_curve_to(cr, 44, 78.5, 54, 78.5, 55.5, 69.5);
      cairo_close_path(cr);
      fillOutlined(cr, kMouthInside, 1.6);
      ellipse(cr, kMid, 75, 3.6, 1.8);
      fillPath(cr, kTongue);
      break;
  }
}

// Works from back to front: muzzle, eyes, mouth, nose, then cheeks. The eye patch is part of the
// body pattern and is already there by now.
void drawFace(cairo_t* cr, const D& design, const Look& look) {
  ellipse(cr, kMid, 69, 12, 8.5);
  fillPath(cr, look.muzzle);
  ellipse(cr, kMid, 69, 12, 8.5);
  strokePath(cr, look.shade.withAlpha(0.6), 1.2);
  // drawEyewear later puts opaque lenses on the same centres, x 38 and 60, so eyes of any kind,
  // the burnt spirals included, are skipped.
  const bool shaded = design.accessory == D::Accessory::Sunglasses;
  if (!shaded) drawEyes(cr, design, look);
  drawMouth(cr, design, look);
  ellipse(cr, kMid, 65, 4.6, 3.4);
  fillPath(cr, kNoseColour);
  ellipse(cr, 47.6, 64, 1.6, 0.9);
  fillPath(cr, Colour{1, 1, 1, 0.7});
  // Pink shows up poorly on dark fur and is made stronger there. The test uses the coat of the
  // design, so burning a light dog doesn't change its blush.
  const double blush = isDark(design.fur) ? 0.8 : 0.55;
  ellipse(cr, 29.5, 67, 4.6, 2.8);
  ellipse(cr, 68.5, 67, 4.6, 2.8);
  fillPath(cr, ink::kBlush.withAlpha(blush));
}

// The crown of the head seen from behind: a little swirl of fur.
void drawBackOfHead(cairo_t* cr, const Look& look) {
  cairo_move_to(cr, 49, 46);
  cairo_curve_to(cr, 44, 46, 44, 40, 49, 39);
  cairo_curve_to(cr, 55, 38, 56, 46, 50, 49);
  strokePath(cr, look.shade, 1.8);
  ellipse(cr, kMid, 70, 16, 4);
  fillPath(cr, look.shade.withAlpha(0.25));
}

// ---- Neck, arms and tail ----------------------------------------------------------------

void collarBand(cairo_t* cr, double top, double thickness) {
  // Only builds the path, for the caller to paint. The ends lie just inside the body's sides, and
  // the middle hangs about 4.1 lower, three quarters of the 5.5 given to the control points, which
  // wraps the band round the body.
  cairo_move_to(cr, 21.3, top);
  cairo_curve_to(cr, 35, top + 5.5, 63, top + 5.5, 76.7, top);
  cairo_line_to(cr, 76.7, top + thickness);
  cairo_curve_to(cr, 63, top + thickness + 5.5, 35, top + thickness + 5.5, 21.3, top + thickness);
  cairo_close_path(cr);
}

void drawCollar(cairo_t* cr, const Look& look, bool withTag) {
  collarBand(cr, 80, 7);
  fillOutlined(cr, look.collar, 2);
  collarBand(cr, 80.6, 2);
  fillPath(cr, Colour{1, 1, 1, 0.35});
  // The back shows a buckle whatever withTag says. At the front, the tag gives way to an accessory
  // that hangs in the same spot.
  if (look.back()) {
    roundedRect(cr, 45, 82.5, 8, 6.5, 1.5);
    fillOutlined(cr, ink::kGold, 1.4);
  } else if (withTag) {
    circle(cr, kMid, 93, 4.5);
    fillOutlined(cr, ink::kGold, 1.6);
    circle(cr, 47.8, 91.8, 1.2);
    fillPath(cr, Colour{1, 1, 1, 0.7});
  }
}

void drawArms(cairo_t* cr, const D& design, const Look& look) {
  const bool socks = design.pattern == D::Pattern::Socks;
  // Paws without socks take the lower fur colour, which matches the part of the body they rest on.
  const Colour paw = socks ? look.mark : look.furBottom;
  bothSides(cr, [&] {
    ellipse(cr, 21, 97, 6.5, 5.5);
    fillOutlined(cr, paw, kLine);
  });
}

// Drawn before the body, which covers the root at (70, 104). The same curve is stroked twice, and
// the difference in width, 9.4 against 4.2, leaves an outline of 2.6 on both sides, equal to
// kLine.
void drawTailBeside(cairo_t* cr, const Look& look) {
  const auto path = [&] {
    cairo_move_to(cr, 70, 104);
    cairo_curve_to(cr, 84, 106, 92, 94, 88, 80);
  };
  path();
  strokePath(cr, ink::kOutline, 9.4);
  path();
  strokePath(cr, look.furBottom, 4.2);
}

// From behind, the tail lies on top of the body, so its root shows and it is drawn late. It is a
// little lighter than the fur so that it stands out.
void drawTailInFront(cairo_t* cr, const Look& look) {
  const auto path = [&] {
    cairo_move_to(cr, 49, 114);
    cairo_curve_to(cr, 48, 102, 62, 100, 59, 86);
  };
  path();
  strokePath(cr, ink::kOutline, 10.4);
  path();
  strokePath(cr, look.furTop.lighter(0.1), 5.2);
  // Two short strokes beside the tip, 7 units apart, suggest wagging.
  for (const double dy : {0.0, 7.0}) {
    cairo_move_to(cr, 68, 84 + dy);
    cairo_curve_to(cr, 71, 86 + dy, 71, 89 + dy, 69, 92 + dy);
  }
  strokePath(cr, ink::kOutline, 1.5);
}

// ---- Accessories ------------------------------------------------------------------------

void sideFlower(cairo_t* cr, double x, double y, Colour petals) {
  for (int i = 0; i < 5; ++i) {
    // Petals are 72 degrees apart. Subtracting a quarter turn puts the first one straight above
    // the centre, because y grows downwards.
    const double angle = i * 2 * kPi / 5 - kPi / 2;
    circle(cr, x + 5 * std::cos(angle), y + 5 * std::sin(angle), 4.4);
    fillOutlined(cr, petals, 1.5);
  }
  circle(cr, x, y, 3.2);
  fillOutlined(cr, ink::kYellow, 1.4);
}

void ribbon(cairo_t* cr, double x, double y, Colour colour) {
  // The loops tilt in opposite directions, and the knot is drawn after them to cover their inner
  // ends.
  for (const double side : {-1.0, 1.0}) {
    Saved saved(cr);
    cairo_translate(cr, x + side * 6.5, y - 2);
    cairo_rotate(cr, side * 0.45);
    ellipse(cr, 0, 0, 7, 5);
    fillOutlined(cr, colour, 1.8);
  }
  circle(cr, x, y, 3.2);
  fillOutlined(cr, colour.darker(0.1), 1.6);
}

void bandOverHead(cairo_t* cr, Colour colour, double width) {
  // With y growing downwards, these angles pass over the top of the head, from about 194 to 346
  // degrees. cairo_arc joins itself to a point left in the path, so the path must be empty on
  // entry. Callers draw the ear pieces afterwards to hide the two ends.
  cairo_arc(cr, kMid, 52, 29, kPi * 1.08, kPi * 1.92);
  strokePath(cr, ink::kOutline, width + 2.6);
  cairo_arc(cr, kMid, 52, 29, kPi * 1.08, kPi * 1.92);
  strokePath(cr, colour, width);
}

// The accessories are shared out between this function, drawEyewear and drawHeadAccessory, each at
// its own depth in drawDog and each passing over what it doesn't know. A new enum value therefore
// compiles without being drawn until one of the three handles it.
void drawNeckAccessory(cairo_t* cr, const D& design, const Look& look) {
  const Colour accent = look.accent;
  switch (design.accessory) {
    case D::Accessory::Bandana:
      // The back shows the knot as two triangles meeting in the middle, and the front shows the
      // hanging cloth with its dots.
      if (look.back()) {
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(cr, kMid, 86);
          cairo_line_to(cr, kMid + side * 8, 80);
          cairo_line_to(cr, kMid + side * 8, 92);
          cairo_close_path(cr);
          fillOutlined(cr, accent, 1.6);
        }
      } else {
        cairo_move_to(cr, 33, 85);
        cairo_curve_to(cr, 42, 88, 56, 88, 65, 85);
        cairo_line_to(cr, kMid, 106);
        cairo_close_path(cr);
        fillOutlined(cr, accent, 1.8);
        for (const auto& dot : {std::pair{43.0, 90.0}, {55.0, 90.0}, {49.0, 97.0}}) {
          circle(cr, dot.first, dot.second, 1.4);
        }
        fillPath(cr, ink::kWhite);
      }
      break;
    case D::Accessory::Bell:
      // Hangs where the collar tag would be, which is why drawDog asks drawCollar to leave the tag
      // out for this accessory.
      if (!look.back()) {
        cairo_move_to(cr, 43, 100);
        cairo_curve_to(cr, 43, 92, 44.5, 88.5, kMid, 88.5);
        cairo_curve_to(cr, 53.5, 88.5, 55, 92, 55, 100);
        cairo_close_path(cr);
        fillOutlined(cr, ink::kGold, 1.6);
        cairo_move_to(cr, 44, 96);
        cairo_line_to(cr, 54, 96);
        strokePath(cr, ink::kOutline, 1.1);
        circle(cr, kMid, 100.5, 1.6);
        fillPath(cr, ink::kOutline);
      }
      break;
    case D::Accessory::BowTie:
      if (!look.back()) {
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(cr, kMid, 87);
          cairo_line_to(cr, kMid + side * 11, 81);
          cairo_line_to(cr, kMid + side * 11, 93);
          cairo_close_path(cr);
          fillOutlined(cr, accent, 1.7);
        }
        roundedRect(cr, 45.5, 83.5, 7, 7, 2);
        fillOutlined(cr, accent.darker(0.15), 1.5);
      }
      break;
    case D::Accessory::Scarf:
      // Starts at 87, right where the collar's band of 80 to 87 stops, so both stay visible.
      collarBand(cr, 87, 8);
      fillOutlined(cr, accent, 2);
      if (look.back()) {
        roundedRect(cr, 45, 92, 8, 20, 3);
      } else {
        roundedRect(cr, 60, 92, 9, 19, 3);
      }
      fillOutlined(cr, accent, 1.8);
      for (const double y : {98.0, 104.0}) {
        cairo_move_to(cr, look.back() ? 45.5 : 60.5, y);
        cairo_line_to(cr, look.back() ? 52.5 : 68.5, y);
      }
      strokePath(cr, ink::kWhite, 1.6);
      break;
    default:
      break;
  }
}

void drawEyewear(cairo_t* cr, const D& design, const Look& look) {
  // Nothing but a thin strap can be seen from behind, so the front shapes below need no checks of
  // their own for the back view.
  if (look.back()) {
    if (design.accessory == D::Accessory::Sunglasses || design.accessory == D::Accessory::Glasses) {
      cairo_move_to(cr, 22, 55);
      cairo_curve_to(cr, 35, 58, 63, 58, 76, 55);
      strokePath(cr, Colour::hex(0x2a2430), 1.6);
    }
    return;
  }
  if (design.accessory == D::Accessory::Sunglasses) {
    const Colour lens = Colour::hex(0x1e1e2a);
    roundedRect(cr, 29.5, 51, 17, 11.5, 4);
    fillOutlined(cr, lens, 1.6);
    roundedRect(cr, 51.5, 51, 17, 11.5, 4);
    fillOutlined(cr, lens, 1.6);
    // Bridge and side arms are three separate lines in one path, so a single stroke draws them
    // all.
    cairo_move_to(cr, 46.5, 55);
    cairo_line_to(cr, 51.5, 55);
    cairo_move_to(cr, 29.5, 54);
    cairo_line_to(cr, 22, 52);
    cairo_move_to(cr, 68.5, 54);
    cairo_line_to(cr, 76, 52);
    strokePath(cr, lens, 1.8);
    for (const double x : {33.0, 55.0}) {
      cairo_move_to(cr, x, 59);
      cairo_line_to(cr, x + 5, 53);
    }
    strokePath(cr, Colour{1, 1, 1, 0.7}, 1.6);
  } else if (design.accessory == D::Accessory::Glasses) {
    // The frame has a fixed dark colour. Only the burnt kind takes the accent, which lookOf has
    // already charred.
    const Colour frame = look.burnt() ? look.accent : Colour::hex(0x3a3036);
    circle(cr, 38, 57, 7.8);
    circle(cr, 60, 57, 7.8);
    strokePath(cr, frame, 2);
    // The bridge begins and ends exactly on the rims: 38 + 7.8 = 45.8 and 60 - 7.8 = 52.2.
    cairo_move_to(cr, 45.8, 56);
    cairo_curve_to(cr, 47.5, 54, 50.5, 54, 52.2, 56);
    strokePath(cr, frame, 1.8);
    for (const double x : {33.5, 55.5}) {
      cairo_move_to(cr, x, 55);
      cairo_line_to(cr, x + 3, 52);
    }
    strokePath(cr, Colour{1, 1, 1, 0.8}, 1.2);
  }
}

// Drawn over the face, ears and tail, so hats can hide the tops of ears. Lopsided pieces go
// through mirroredWhen so that they swap sides in the back view, and badges or jewels at the front
// are skipped there.
void drawHeadAccessory(cairo_t* cr, const D& design, const Look& look) {
  const Colour accent = look.accent;
  const bool back = look.back();
  switch (design.accessory) {
    case D::Accessory::Ribbon:
      mirroredWhen(cr, back, [&] { ribbon(cr, 66, 32, accent); });
      break;
    case D::Accessory::Flower:
      mirroredWhen(cr, back, [&] { sideFlower(cr, 30, 35, accent); });
      break;
    case D::Accessory::StarClip:
      mirroredWhen(cr, back, [&] {
        star(cr, 64, 35, 7.5, 3.4, 5, 0.2);
        fillOutlined(cr, accent, 1.6);
      });
      break;
    case D::Accessory::Sprout:
      cairo_move_to(cr, kMid, 32);
      cairo_curve_to(cr, 49, 26, 50, 22, 49, 17);
      // The stem is stroked wide in the outline colour and then narrow in the accent, which leaves
      // 1.2 of outline on both sides.
      strokePath(cr, ink::kOutline, 4.6);
      cairo_move_to(cr, kMid, 32);
      cairo_curve_to(cr, 49, 26, 50, 22, 49, 17);
      strokePath(cr, accent, 2.2);
      for (const double side : {-1.0, 1.0}) {
        Saved saved(cr);
        cairo_translate(cr, kMid + side * 6, 15);
        cairo_rotate(cr, side * -0.5);
        ellipse(cr, 0, 0, 7, 3.8);
        fillOutlined(cr, accent, 1.6);
      }
      break;
    case D::Accessory::Cap:
      // Half a turn from pi to 2 pi is the upper half of the circle here, and closing it adds the
      // straight lower edge of the dome.
      cairo_arc(cr, kMid, 37, 22, kPi, 2 * kPi);
      cairo_close_path(cr);
      fillOutlined(cr, accent, kLine);
      // The back has an opening filled with fur colour in place of the badge and brim.
      if (back) {
        ellipse(cr, kMid, 33, 6, 3);
        fillOutlined(cr, look.furTop, 1.4);
      } else {
        star(cr, kMid, 26, 5, 2.2);
        fillPath(cr, ink::kWhite);
        ellipse(cr, kMid, 37.5, 25, 5);
        fillOutlined(cr, accent.darker(0.2), kLine);
      }
      circle(cr, kMid, 15, 2.6);
      fillOutlined(cr, accent.lighter(0.3), 1.4);
      break;
    case D::Accessory::Beret:
      ellipse(cr, 47, 31, 22, 7.5);
      fillOutlined(cr, accent, kLine);
      ellipse(cr, 45, 28.5, 16, 4.5);
      fillPath(cr, accent.lighter(0.2));
      cairo_move_to(cr, 47, 24);
      cairo_line_to(cr, 48, 19);
      strokePath(cr, ink::kOutline, 2.6);
      break;
    case D::Accessory::Headphones:
      // The band comes first so that the ear cups cover its ends. The earmuffs below rely on the
      // same order.
      bandOverHead(cr, accent, 4.4);
      bothSides(cr, [&] {
        roundedRect(cr, 13, 45, 11, 22, 4.5);
        fillOutlined(cr, accent, kLine);
        roundedRect(cr, 16, 49, 4, 14, 2);
        fillPath(cr, Colour{1, 1, 1, 0.5});
      });
      break;
    case D::Accessory::Earmuffs:
      bandOverHead(cr, accent, 3);
      bothSides(cr, [&] {
        circle(cr, 20, 50, 9.5);
        fillOutlined(cr, ink::kWhite, kLine);
        circle(cr, 20, 50, 5.5);
        fillPath(cr, accent);
      });
      break;
    case D::Accessory::ChefHat:
      // The puffs are outlined one at a time, the largest last and in front, and the band drawn
      // after them hides their lower edges.
      for (const auto& puff :
           {std::tuple{38.0, 17.0, 9.0}, {60.0, 17.0, 9.0}, {49.0, 11.0, 10.5}}) {
        circle(cr, std::get<0>(puff), std::get<1>(puff), std::get<2>(puff));
        fillOutlined(cr, ink::kWhite, kLine);
      }
      roundedRect(cr, 32, 22, 34, 11, 3);
      fillOutlined(cr, ink::kWhite, kLine);
      cairo_move_to(cr, 33, 29);
      cairo_line_to(cr, 65, 29);
      strokePath(cr, accent, 2);
      break;
    case D::Accessory::WitchHat:
      ellipse(cr, kMid, 31, 25, 5.5);
      fillOutlined(cr, accent, kLine);
      cairo_move_to(cr, 35, 30);
      cairo_line_to(cr, 45, 8);
      cairo_curve_to(cr, 48, 2, 57, 1, 63, 6);
      cairo_curve_to(cr, 57, 6, 53, 9, 54, 13);
      cairo_line_to(cr, 63, 30);
      cairo_close_path(cr);
      fillOutlined(cr, accent.darker(0.1), kLine);
      roundedRect(cr, 38.5, 22, 22.5, 5, 1.5);
      fillPath(cr, ink::kYellow);
      if (!back) {
        star(cr, 49, 15, 3.6, 1.6);
        fillPath(cr, ink::kYellow);
      }
      break;
    case D::Accessory::SailorHat:
      ellipse(cr, kMid, 26, 17, 8.5);
      fillOutlined(cr, ink::kWhite, kLine);
      roundedRect(cr, 32.5, 26, 33, 7, 2);
      fillOutlined(cr, accent, 2);
      mirroredWhen(cr, back, [&] {
        // Both ribbon tails get their dark stroke first and their colour in a second pass, so the
        // path is built twice.
        for (const double dx : {0.0, 5.0}) {
          cairo_move_to(cr, 62 + dx, 32);
          cairo_line_to(cr, 67 + dx, 46);
        }
        strokePath(cr, ink::kOutline, 4.6);
        for (const double dx : {0.0, 5.0}) {
          cairo_move_to(cr, 62 + dx, 32);
          cairo_line_to(cr, 67 + dx, 46);
        }
        strokePath(cr, accent, 2.2);
      });
      break;
    case D::Accessory::TopHat: {
      // The felt stays dark for all designs, and the accent appears just on the band. As a fixed
      // colour it doesn't pass through lookOf, so it is charred here.
      const Colour felt = look.burnt() ? burn(Colour::hex(0x2a2430), 0.2) : Colour::hex(0x2a2430);
      ellipse(cr, kMid, 31, 21, 4.5);
      fillOutlined(cr, felt, kLine);
      roundedRect(cr, 36, 4, 26, 27, 3);
      fillOutlined(cr, felt, kLine);
      cairo_rectangle(cr, 36, 21, 26, 5);
      fillPath(cr, accent);
      cairo_move_to(cr, 40, 8);
      cairo_line_to(cr, 40, 19);
      strokePath(cr, Colour{1, 1, 1, 0.35}, 2);
      // The moustache comes with the hat and not with the mouth. It can be drawn here because the
      // face is already finished at this point.
      if (!back) {
        for (const double side : {-1.0, 1.0}) {
          cairo_move_to(cr, kMid, 69.2);
          cairo_curve_to(cr, kMid + side * 4, 66.5, kMid + side * 10, 67, kMid + side * 12, 71.5);
          cairo_curve_to(cr, kMid + side * 8, 70, kMid + side * 4, 71.5, kMid, 70.6);
          cairo_close_path(cr);
          fillPath(cr, kNoseColour);
        }
      }
      break;
    }
    case D::Accessory::Crown:
      cairo_move_to(cr, 33, 33);
      cairo_line_to(cr, 32, 17);
      cairo_line_to(cr, 41, 25);
      cairo_line_to(cr, 49, 11);
      cairo_line_to(cr, 57, 25);
      cairo_line_to(cr, 66, 17);
      cairo_line_to(cr, 65, 33);
      cairo_close_path(cr);
      // The gradient runs from the middle point at y 11 to the base at 33. The gold is fixed, so
      // the accent plays no part in the crown.
      fillGradientOutlined(cr, 11, 33, Colour::hex(0xfff08a), ink::kGoldDeep, kLine);
      for (const auto& tip : {std::pair{32.0, 16.0}, {49.0, 10.0}, {66.0, 16.0}}) {
        circle(cr, tip.first, tip.second, 2.4);
        fillOutlined(cr, ink::kGold, 1.3);
      }
      if (!back) {
        circle(cr, kMid, 27, 2.8);
        fillOutlined(cr, ink::kRed, 1.2);
        circle(cr, 39.5, 29, 1.8);
        fillPath(cr, ink::kBlue);
        circle(cr, 58.5, 29, 1.8);
        fillPath(cr, ink::kGreen);
      }
      break;
    case D::Accessory::PropellerCap:
      cairo_arc(cr, kMid, 36, 19, kPi, 2 * kPi);
      cairo_close_path(cr);
      fillOutlined(cr, accent, kLine);
      cairo_move_to(cr, kMid, 36);
      // cairo_arc first draws a line from the current point, here the centre of the dome, which
      // turns the arc into a wedge of about 59 degrees.
      cairo_arc(cr, kMid, 36, 19, kPi * 1.33, kPi * 1.66);
      cairo_close_path(cr);
      fillPath(cr, ink::kYellow);
      // The yellow wedge has covered the inner half of the outline, so the curve is stroked once
      // more.
      cairo_arc(cr, kMid, 36, 19, kPi, 2 * kPi);
      strokePath(cr, ink::kOutline, kLine);
      cairo_move_to(cr, kMid, 17);
      cairo_line_to(cr, kMid, 11);
      strokePath(cr, ink::kOutline, 2.4);
      ellipse(cr, 41.5, 10, 7.5, 2.4);
      fillOutlined(cr, ink::kRed, 1.5);
      ellipse(cr, 56.5, 10, 7.5, 2.4);
      fillOutlined(cr, ink::kBlue, 1.5);
      circle(cr, kMid, 10, 2);
      fillOutlined(cr, ink::kYellow, 1.2);
      break;
    default:
      break;
  }
}

// ---- Kind effects -----------------------------------------------------------------------

void drawScorch(cairo_t* cr) {
  {
    // The clip must end with this block: smoke and the drop of sweat lie partly or wholly outside
    // the body and would be cut away.
    Saved saved(cr);
    bodyPath(cr);
    cairo_clip(cr);
    static constexpr double kPatches[][4] = {
        {34, 44, 8, 6}, {63, 95, 9, 6}, {29, 106, 6, 4.5}, {67, 40, 5, 4}, {48, 116, 9, 4}};
    for (const auto& patch : kPatches) ellipse(cr, patch[0], patch[1], patch[2], patch[3]);
    fillPath(cr, Colour::hex(0x24130a, 0.5));
  }
  static constexpr double kWisps[][2] = {{32, 22}, {50, 14}, {68, 22}};
  for (const auto& wisp : kWisps) {
    // Smoke curls upwards by 15 units from its starting point. Dark and wide below pale and narrow
    // gives it a soft edge without an outline.
    const auto path = [&] {
      cairo_move_to(cr, wisp[0], wisp[1]);
      cairo_curve_to(cr, wisp[0] - 6, wisp[1] - 5, wisp[0] + 5, wisp[1] - 9, wisp[0] - 1,
                     wisp[1] - 15);
    };
    path();
    strokePath(cr, Colour::hex(0x6e6a66, 0.75), 4.2);
    path();
    strokePath(cr, Colour::hex(0xc8c4c0, 0.85), 2);
  }
  cairo_move_to(cr, 76, 36);
  cairo_curve_to(cr, 80, 42, 81, 45, 78.5, 47);
  cairo_curve_to(cr, 76, 48.5, 73, 46, 74.5, 42);
  cairo_close_path(cr);
  fillOutlined(cr, Colour::hex(0x9fd8ff), 1.4);
}

void drawGlowBehind(cairo_t* cr) {
  glow(cr, kMid, 72, 62, Colour::hex(0xffe36a, 0.75));
  rays(cr, kMid, 72, 70, 12, Colour::hex(0xfff4b0, 0.35), 0.1);
}

void drawSparkles(cairo_t* cr) {
  static constexpr double kSparkles[][3] = {{13, 24, 6.5}, {86, 30, 5.5}, {88, 102, 6.5},
                                            {10, 98, 5},   {80, 8, 4.5},  {62, 64, 3}};
  for (const auto& sparkle : kSparkles) {
    // The glow is 1.6 times the size of its sparkle, so 6.5 gets a radius of 10.4, and it is
    // painted first to lie beneath it.
    glow(cr, sparkle[0], sparkle[1], sparkle[2] * 1.6, Colour::hex(0xfff2a0, 0.8));
    twinkle(cr, sparkle[0], sparkle[1], sparkle[2]);
    fillOutlined(cr, ink::kWhite, 1.0, ink::kGoldDeep);
  }
}

}  // namespace

// Paints from back to front, and the order of the calls is what hides joints and edges. Stick,
// front-view tail and rear ears go under the body; the layers clipped to the body come before its
// outline; collar, neckwear, arms and hanging ears follow the face. The back view swaps the face
// for a swirl and moves the tail to the front. Effects of the kind frame it all, with the glow
// first and scorch or sparkles last. The caller's cairo state is restored on return.
void drawDog(cairo_t* cr, const DogDesign& design, DogKind kind) {
  const Look look = lookOf(design, kind);
  Saved saved(cr);
  if (look.golden()) drawGlowBehind(cr);
  drawStick(cr, look);
  if (!look.back()) drawTailBeside(cr, look);
  drawEarsBehind(cr, design, look);
  drawBody(cr, look);
  drawCrumbs(cr, look);
  drawPattern(cr, design, look);
  drawTopping(cr, design, look);
  drawBodyShine(cr, look);
  if (look.back()) {
    drawBackOfHead(cr, look);
  } else {
    drawFace(cr, design, look);
  }
  const bool ownTag = design.accessory != D::Accessory::Bell;
  drawCollar(cr, look, ownTag);
  drawNeckAccessory(cr, design, look);
  drawArms(cr, design, look);
  drawEarsInFront(cr, design, look);
  drawEyewear(cr, design, look);
  // Before the head accessory, so that a hat stays on top of everything belonging to the dog.
  if (look.back()) drawTailInFront(cr, look);
  drawHeadAccessory(cr, design, look);
  if (look.burnt()) drawScorch(cr);
  if (look.golden()) drawSparkles(cr);
}

// cx and cy are the middle of the whole box, stick and hat room included, and not of the body. The
// width follows from the height, so a height of twice kDogBoxHeight doubles both. The height must
// be above zero, because cairo treats a scale of zero as an error and stops drawing on that
// context.
void drawDogAt(cairo_t* cr, const DogDesign& design, DogKind kind, double cx, double cy,
               double height) {
  Saved saved(cr);
  const double scale = height / kDogBoxHeight;
  cairo_translate(cr, cx - kDogBoxWidth * scale / 2, cy - kDogBoxHeight * scale / 2);
  cairo_scale(cr, scale, scale);
  drawDog(cr, design, kind);
}

}  // namespace art
