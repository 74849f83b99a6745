#pragma once

#include "art/colour.h"
#include "art/icons.h"

#include <cairo.h>

namespace art {

/// The colour sets of buttons. Warm colours carry out, blue goes back or cancels, red is for
/// what cannot be undone.
enum class Theme { Orange, Red, Blue, Green, Pink, Purple, Yellow, Cream };

struct ThemeColours {
  Colour top;
  Colour bottom;
  Colour base;  ///< the side of the button, seen below its face while it is up
  Colour text;
  Colour textOutline;
};
ThemeColours themeColours(Theme theme);

/// How one button looks; the same look gives its up ("off") and pressed ("on") pictures.
struct ButtonLook {
  enum class Shape {
    Pill,   ///< a rounded bar
    Round,  ///< a coin-shaped button with an icon and a small word under it
    Tab,    ///< a tall tab at the screen's edge with its word written downwards
    Row,    ///< a light row of a menu: icon, word and an arrow
  };
  Shape shape = Shape::Pill;
  Theme theme = Theme::Orange;
  const char* label = "";
  Icon icon = Icon::None;
  const char* sub = nullptr;  ///< a smaller second line under the label
  /// Pixels left see-through along the top, where something else of the screen shows.
  double topInset = 0;
  const char* badge = nullptr;  ///< a short word in a round badge at the left end
  /// Pixels left see-through along the bottom (pill buttons only).
  double bottomInset = 0;
  /// Pixels left see-through along the left, where a mark of the screen stands (pills only).
  double leftInset = 0;
  /// A round bite out of the face, rimmed like its edge, where a badge of the screen sits
  /// (picture pixels, origin top left; no bite when the radius is 0).
  struct Notch {
    double x = 0, y = 0, radius = 0;
  };
  Notch notch{};
};

/// Draws the button filling `width` x `height`; `pressed` moves its face down onto its base.
void drawButton(cairo_t* cr, double width, double height, const ButtonLook& look, bool pressed);

/// A light rounded plate with a brown outline, the ground of panels and captions.
void drawPlate(cairo_t* cr, double x, double y, double width, double height, double radius,
               Colour fill = ink::kCream, Colour rim = ink::kOrange);

}  // namespace art
