#pragma once

#include "art/colour.h"

#include <cairo.h>
#include <string>
#include <string_view>

/// Text drawn in the game's own font, as outlined cartoon lettering. The font file is set once
/// before any drawing; each thread opens its own face, so pictures can be drawn in parallel.
namespace art {

void setFontFile(std::string path);

enum class Align { Left, Centre, Right };

struct TextStyle {
  double size = 24;  ///< pixels, the em size
  Colour fill = ink::kWhite;
  Colour outline = ink::kOutline;
  double outlineWidth = 0;  ///< 0: no outline
  /// Lines wider than this are squeezed horizontally to fit; 0 lets them be.
  double maxWidth = 0;
  double lineHeight = 0;  ///< distance of baselines; 0 gives 1.3 x size
  /// A soft drop shadow below and right of the letters, in pixels; 0: none.
  double shadow = 0;
  /// Drawn thicker by stroking the letters in their own colour as well.
  double weight = 0;
};

/// Draws `text` ("\n" breaks lines) with `y` the vertical centre of the whole block and `x`
/// the left edge, centre or right edge of each line.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style,
              Align align = Align::Centre);
/// Characters stacked top to bottom around the centre (cx, cy); long-vowel marks and dashes
/// turn upright as in vertical Japanese writing.
void drawVerticalText(cairo_t* cr, std::string_view text, double cx, double cy,
                      const TextStyle& style);
/// Adds one line's letters to the current path, `y` its vertical centre, for painting them
/// some other way (gradients, several outlines).
void addTextPath(cairo_t* cr, std::string_view line, double x, double y, double size,
                 Align align = Align::Centre);
/// Width in pixels of one line at `size`.
double textWidth(cairo_t* cr, std::string_view line, double size);

}  // namespace art
