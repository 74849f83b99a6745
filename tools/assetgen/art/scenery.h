#pragma once

#include "art/colour.h"

#include <cairo.h>
#include <cstdint>

/// Pieces of scenery for backgrounds and wallpapers.
namespace art {

/// A small deterministic source of numbers for scattering things the same way on every run.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  /// 0 to 1.
  double next();
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  uint32_t state_;
};

void fillSky(cairo_t* cr, double width, double height, Colour top, Colour bottom);
/// A smiling sun with rays.
void drawSun(cairo_t* cr, double cx, double cy, double radius);
void drawCloud(cairo_t* cr, double cx, double cy, double width, Colour colour = ink::kWhite);
/// Rolling hills from `top` to the bottom of the picture.
void drawHills(cairo_t* cr, double width, double height, double top, Colour colour,
               double phase = 0);
void drawPolkaDots(cairo_t* cr, double width, double height, double spacing, double radius,
                   Colour colour);
/// Diagonal stripes over the whole picture.
void drawStripes(cairo_t* cr, double width, double height, double stripe, Colour colour);
/// Rays from a point over the whole picture.
void drawBurst(cairo_t* cr, double width, double height, double cx, double cy, int count,
               Colour colour);
void drawConfetti(cairo_t* cr, double width, double height, int count, uint32_t seed);
void drawStarField(cairo_t* cr, double width, double height, int count, uint32_t seed,
                   Colour colour = Colour::hex(0xfff6b0));
/// A string of triangle flags from (x0, y0) to (x1, y1) sagging by `sag`.
void drawBunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags);
/// A tree: round crown on a trunk, standing on (x, groundY).
void drawTree(cairo_t* cr, double x, double groundY, double size, Colour leaves);
/// A flower on a stem standing on (x, groundY).
void drawFlower(cairo_t* cr, double x, double groundY, double size, Colour petals);
void drawBalloon(cairo_t* cr, double cx, double cy, double size, Colour colour);

}  // namespace art
