#pragma once

#include "art/colour.h"

#include <cairo.h>
#include <initializer_list>
#include <utility>

/// Paths and fills shared by every picture. Path functions only add to the current path; the
/// fill functions consume it.
namespace art {

void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double radius);
/// A star of `points` tips; rotation 0 puts a tip straight up.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
          double rotation = 0);
/// A four-pointed twinkle with curved sides.
void twinkle(cairo_t* cr, double cx, double cy, double size);
void heart(cairo_t* cr, double cx, double cy, double size);
/// A rounded cloud of `puffs` circles along its width.
void cloud(cairo_t* cr, double cx, double cy, double width, double height);

/// Fills the path with `fill` and strokes it with the house outline.
void fillOutlined(cairo_t* cr, Colour fill, double lineWidth, Colour line = ink::kOutline);
void fillPath(cairo_t* cr, Colour fill);
void strokePath(cairo_t* cr, Colour line, double lineWidth);

/// Sets a vertical linear gradient as the source, from `top` at y0 to `bottom` at y1.
void verticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
/// The same with several stops at offsets 0 to 1.
void verticalGradient(cairo_t* cr, double y0, double y1,
                      std::initializer_list<std::pair<double, Colour>> stops);
/// Fills the path with the vertical gradient and strokes it with the outline.
void fillGradientOutlined(cairo_t* cr, double y0, double y1, Colour top, Colour bottom,
                          double lineWidth, Colour line = ink::kOutline);
/// A soft round glow of `colour` fading to nothing at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, Colour colour);
/// A glossy white highlight band over the upper part of a rounded shape.
void gloss(cairo_t* cr, double x, double y, double width, double height, double radius,
           double strength = 0.45);
/// Sun rays around a centre: `count` wedges of `colour` out to `radius`.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, Colour colour,
          double rotation = 0);

}  // namespace art
