/*
 * Builds cairo paths for simple shapes and paints them with flat colours, gradients, glows and
 * highlights. A caller adds one or more shapes to the current path and then calls a fill or stroke
 * function, which paints them together and leaves the path empty. The path is state shared through
 * the cairo context, so a shape left unpainted ends up in the next fill. Shape functions begin a
 * new sub-path so that no line joins them to the previous shape.
 */
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {
constexpr double kPi = std::numbers::pi;
}

// The radius is cut to half the shorter side so that the corner arcs can't overlap: 20 x 10 with
// radius 8 uses 5. Cairo draws the straight sides itself, joining the end of each arc to the start
// of the next.
void roundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
  const double r = std::min({radius, width / 2, height / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + width - r, y + height - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + height - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Scales a unit circle to the two radii. A zero radius has to return early, because scaling by
// zero would put the cairo context into an error state. The path survives cairo_restore while the
// scale does not, so a later stroke keeps an even width.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Tips and notches alternate every kPi / points, 36 degrees for five points. The quarter turn
    // is subtracted because y grows downwards, which puts up at -90 degrees.
    const double angle = rotation - kPi / 2 + i * kPi / points;
    const double x = cx + radius * std::cos(angle);
    const double y = cy + radius * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

// Both control points of each side lie on the same spot near the centre, which pulls the side
// inwards. A larger k makes a fatter star.
void twinkle(cairo_t* cr, double cx, double cy, double size) {
  const double s = size;
  const double k = size * 0.18;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + s, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + s);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - s, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - s);
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  const double s = size;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.95, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

// Three curves run from the bottom left corner over the top to the bottom right, and closing the
// path gives the flat base at cy + h.
void cloud(cairo_t* cr, double cx, double cy, double width, double height) {
  const double w = width / 2;
  const double h = height / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - w, cy + h);
  cairo_curve_to(cr, cx - w * 1.15, cy + h * 0.1, cx - w * 0.75, cy - h * 0.35, cx - w * 0.45,
                 cy - h * 0.2);
  cairo_curve_to(cr, cx - w * 0.4, cy - h * 1.2, cx + w * 0.25, cy - h * 1.25, cx + w * 0.3,
                 cy - h * 0.45);
  cairo_curve_to(cr, cx + w * 0.7, cy - h * 0.85, cx + w * 1.2, cy - h * 0.2, cx + w, cy + h);
  cairo_close_path(cr);
}

// The stroke is centred on the path and painted after the fill, so half its width lies outside the
// shape: a 4 px line adds 2 px on each side.
void fillOutlined(cairo_t* cr, Colour fill, double lineWidth, Colour line) {
  fill.use(cr);
  cairo_fill_preserve(cr);
  line.use(cr);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void fillPath(cairo_t* cr, Colour fill) {
  fill.use(cr);
  cairo_fill(cr);
}

void strokePath(cairo_t* cr, Colour line, double lineWidth) {
  line.use(cr);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
  verticalGradient(cr, y0, y1, {{0.0, top}, {1.0, bottom}});
}

void verticalGradient(cairo_t* cr, double y0, double y1,
                      std::initializer_list<std::pair<double, Colour>> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  for (const auto& [offset, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
  }
  // The context takes its own reference to the pattern, so the one held here can be dropped at
  // once.
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// The gradient runs between y0 and y1 whatever the path's extent; beyond them the end colours
// continue.
void fillGradientOutlined(cairo_t* cr, double y0, double y1, Colour top, Colour bottom,
                          double lineWidth, Colour line) {
  verticalGradient(cr, y0, y1, top, bottom);
  cairo_fill_preserve(cr);
  line.use(cr);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

// The outer stop keeps the same red, green and blue and lowers only the alpha. Call it with an
// empty path, since the fill would paint pending shapes too.
void glow(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(pattern, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, pattern);
  circle(cr, cx, cy, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// Restoring the context gives the caller back its own source, but cairo does not save the path, so
// the path must be empty on entry.
void gloss(cairo_t* cr, double x, double y, double width, double height, double radius,
           double strength) {
  cairo_save(cr);
  roundedRect(cr, x, y, width, height, radius);
  verticalGradient(cr, y, y + height, Colour{1, 1, 1, strength}, Colour{1, 1, 1, 0});
  cairo_fill(cr);
  cairo_restore(cr);
}

void rays(cairo_t* cr, double cx, double cy, double radius, int count, Colour colour,
          double rotation) {
  colour.use(cr);
  // Each wedge spans kPi / count, half of its share of the circle, so rays and gaps are equally
  // wide: 12 rays are 15 degrees each with 15 between them.
  const double half = kPi / count / 2;
  for (int i = 0; i < count; ++i) {
    const double angle = rotation + i * 2 * kPi / count;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + radius * std::cos(angle - half), cy + radius * std::sin(angle - half));
    cairo_line_to(cr, cx + radius * std::cos(angle + half), cy + radius * std::sin(angle + half));
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

}  // namespace art
