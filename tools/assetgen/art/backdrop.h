#pragma once

#include <cairo.h>

/// The ground of the game's screens: the fryer's checked cloth and the wooden counter with its
/// red and white edge, so that every screen stands in the same kitchen.
namespace art {

/// Height of the counter along a screen's bottom, where the host's banner may lie.
inline constexpr double kCounterHeight = 200;

/// The checked cloth over (0, 0)-(width, height).
void drawCheckedCloth(cairo_t* cr, double width, double height);
/// The wooden counter filling (0, 0)-(width, height), its cloth edge along the top.
void drawCounter(cairo_t* cr, double width, double height);
/// A whole screen's ground: cloth above, the counter in the bottom `kCounterHeight`.
void drawBackdrop(cairo_t* cr, double width, double height);

}  // namespace art
