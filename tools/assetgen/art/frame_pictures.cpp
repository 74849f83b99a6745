#include "art/frame_pictures.h"

#include "art/backdrop.h"
#include "art/canvas.h"
#include "art/icons.h"
#include "art/lettering.h"
#include "art/shapes.h"

#include <cmath>

namespace art {

namespace {

// The dialog board: white text of the game sits on it, so it is a deep warm brown.
constexpr Colour kBoard = Colour::hex(0x6e4226);
constexpr Colour kBoardTitle = Colour::hex(0x8a5530);
constexpr Colour kRim = Colour::hex(0xffb347);
constexpr Colour kRimLight = Colour::hex(0xfff0c8);
constexpr double kRimOuter = 3;   // dark outline
constexpr double kRimBand = 11;   // the orange band inside it
constexpr double kRimInner = 14;  // where the board begins
constexpr double kCorner = 30;

// The frame's pieces share one cross-section, so the middle piece can be stretched to any
// height and still meet the top and bottom pieces without a seam. `top` and `bottom` say
// which ends are rounded; the other ends run straight off the picture.
void boardPiece(cairo_t* cr, double width, double height, bool roundTop, bool roundBottom) {
  const auto outline = [&](double inset) {
    const double r = std::max(1.0, kCorner - inset);
    const double y0 = roundTop ? inset : -kCorner;
    const double y1 = roundBottom ? height - inset : height + kCorner;
    roundedRect(cr, inset, y0, width - 2 * inset, y1 - y0, r);
  };
  outline(0);
  fillPath(cr, ink::kOutline);
  outline(kRimOuter);
  fillPath(cr, kRim);
  outline(kRimOuter + 2);
  {
    Saved saved(cr);
    cairo_clip(cr);
    outline(kRimOuter + 2);
    verticalGradient(cr, 0, height, kRimLight.withAlpha(0.6), kRim.withAlpha(0));
    cairo_fill(cr);
  }
  outline(kRimBand);
  fillPath(cr, ink::kOutline.lighter(0.1));
  outline(kRimInner);
  fillPath(cr, kBoard);
}

void frameTop(cairo_t* cr, double width, double height) {
  boardPiece(cr, width, height, true, false);
  roundedRect(cr, kRimInner + 18, 22, width - 2 * (kRimInner + 18), 60, 22);
  fillPath(cr, kBoardTitle);
  for (const double side : {-1.0, 1.0}) {
    const double x = width / 2 + side * (width / 2 - kRimInner - 42);
    star(cr, x, 52, 11, 4.6);
    fillOutlined(cr, ink::kYellow, 2.2);
  }
  for (double x = kRimInner + 30; x < width - kRimInner - 20; x += 18) {
    circle(cr, x, height - 6, 1.8);
  }
  fillPath(cr, kRim.withAlpha(0.45));
}

void frameUnder(cairo_t* cr, double width, double height) {
  boardPiece(cr, width, height, false, true);
}

void frameMiddle(cairo_t* cr, double width, double height) {
  boardPiece(cr, width, height, false, false);
}

// ---- Strips -------------------------------------------------------------------------------

void tickerStrip(cairo_t* cr, double width, double height) {
  cairo_rectangle(cr, 0, 0, width, height);
  verticalGradient(cr, 0, height, Colour::hex(0x5a3420), Colour::hex(0x3c2214));
  cairo_fill(cr);
  for (double x = -height; x < width; x += 28) {
    cairo_move_to(cr, x, height);
    cairo_line_to(cr, x + height, 0);
  }
  strokePath(cr, Colour{1, 1, 1, 0.04}, 10);
  for (const double y : {3.0, height - 3.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  strokePath(cr, ink::kGold, 4);
  roundedRect(cr, 6, 10, 84, height - 20, 14);
  fillOutlined(cr, ink::kRed, 2.5, ink::kGold);
  drawIcon(cr, Icon::Megaphone, 30, height / 2, 34, ink::kWhite);
  TextStyle style;
  style.size = 17;
  style.fill = ink::kWhite;
  style.weight = 0.6;
  drawText(cr, "NEWS", 67, height / 2, style);
}

// The header bar of the book and the gallery: the count sits in the disc at the left and the
// close button at the right.
void headerBar(cairo_t* cr, double width, double height, std::string_view title, Colour colour,
               Icon icon) {
  roundedRect(cr, -20, 10, width + 40, height - 20, 24);
  fillGradientOutlined(cr, 10, height - 10, colour.lighter(0.25), colour, 3);
  for (double x = 120; x < width - 100; x += 26) {
    circle(cr, x, height - 18, 2.4);
  }
  fillPath(cr, Colour{1, 1, 1, 0.3});
  gloss(cr, 0, 14, width, height * 0.3, 10, 0.35);
  // The count and the total stand stacked in the disc, their ink reaching 40 points above its
  // middle and 44 below: an upright oval, a little lower, holds both inside its ring.
  ellipse(cr, 52, height / 2 + 2, 50, 61);
  fillOutlined(cr, ink::kWhite, 3);
  ellipse(cr, 52, height / 2 + 2, 46, 57);
  strokePath(cr, colour.lighter(0.3), 3);
  drawIcon(cr, icon, 190, height / 2, 56, colour.lighter(0.45));
  Lettering lettering;
  lettering.size = 54;
  lettering.top = ink::kWhite;
  lettering.bottom = colour.lighter(0.6);
  lettering.outline = colour.darker(0.45);
  drawLettering(cr, title, width / 2 + 20, height / 2, lettering);
}

}  // namespace

PictureRules framePictures() {
  return {
      rule(R"(alert_back_top\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { frameTop(cr, ask.width, ask.height); }),
      rule(R"(alert_back_frame\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { frameMiddle(cr, ask.width, ask.height); }),
      rule(R"(alert_back_under\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { frameUnder(cr, ask.width, ask.height); }),
      rule(R"(bg_telop\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { tickerStrip(cr, ask.width, ask.height); }),
      // The host's advert may cover the lower half of the bottom strip.
      rule(R"(banner\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { drawCounter(cr, ask.width, ask.height); }),
      rule(R"(screen_back\.png)",
           [](cairo_t* cr, const PictureAsk& ask) { drawBackdrop(cr, ask.width, ask.height); }),
      rule(R"(zukan_bar\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             headerBar(cr, ask.width, ask.height, "図鑑", ink::kOrange, Icon::Book);
           }),
      rule(R"(wallpaper_bar\.png)",
           [](cairo_t* cr, const PictureAsk& ask) {
             headerBar(cr, ask.width, ask.height, "壁紙", ink::kPink, Icon::Picture);
           }),
  };
}

}  // namespace art
