#pragma once

#include "art/colour.h"
#include "art/text.h"

#include <cairo.h>
#include <string_view>

namespace art {

/// Big title lettering: a gradient fill inside a dark outline inside a white rim, with a
/// drop shadow. Used for logos, headings, numbers and the mini-games' calls.
struct Lettering {
  double size = 60;
  Colour top = ink::kYellow;
  Colour bottom = ink::kOrange;
  Colour outline = ink::kOutline;
  Colour rim = ink::kWhite;
  double maxWidth = 0;  ///< squeezed horizontally to fit; 0: any width
  double rotation = 0;  ///< radians, around the text's centre
};

void drawLettering(cairo_t* cr, std::string_view line, double cx, double cy,
                   const Lettering& style);

/// A heading plate: a rounded ribbon of `colour` with `text` in white, filling the box.
void drawHeadingPlate(cairo_t* cr, double width, double height, std::string_view text,
                      Colour colour);
/// A caption word for a row of a settings screen: brown letters with a white rim.
void drawCaption(cairo_t* cr, double width, double height, std::string_view text,
                 Align align = Align::Centre);

}  // namespace art
