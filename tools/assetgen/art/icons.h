#pragma once

#include "art/colour.h"

#include <cairo.h>

namespace art {

/// Small pictograms for buttons, headings and badges, drawn in one colour with the house
/// outline.
enum class Icon {
  None,
  Cross,
  BackArrow,
  Star,
  Gear,
  Coin,
  Play,
  Globe,
  Bell,
  Picture,
  Book,
  Gamepad,
  Question,
  Speaker,
  Vibrate,
  Reset,
  Fryer,
  Info,
  Seed,
  Lock,
  Clock,
  Trophy,
  Heart,
  Megaphone,
};

/// Draws `icon` centred on (cx, cy) within a square of `size` pixels.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Colour colour);

}  // namespace art
