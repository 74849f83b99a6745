/*
 * Draws the decorated text of the pictures. Big lettering turns the line into a path once and
 * paints that path several times, from the shadow up to the shine, while plates and captions set
 * up a text style from the box height and leave the drawing to drawText.
 */
#include "art/lettering.h"

#include "art/canvas.h"
#include "art/shapes.h"

#include <algorithm>

namespace art {

void drawLettering(cairo_t* cr, std::string_view line, double cx, double cy,
                   const Lettering& style) {
  Saved saved(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, style.rotation);
  const double width = textWidth(cr, line, style.size);
  if (style.maxWidth > 0 && width > style.maxWidth) cairo_scale(cr, style.maxWidth / width, 1);
  addTextPath(cr, line, 0, 0, style.size);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  const double half = style.size / 2;
  {
    Saved shadow(cr);
    cairo_translate(cr, style.size * 0.03, style.size * 0.07);
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    cairo_set_line_width(cr, style.size * 0.3);
    cairo_stroke(cr);
  }
  cairo_append_path(cr, path);
  // Strokes are centred on the letter's edge, so the rim reaches 0.15 of the size outwards and the
  // outline 0.08. At size 100 that leaves 7 of rim showing.
  strokePath(cr, style.rim, style.size * 0.3);
  cairo_append_path(cr, path);
  strokePath(cr, style.outline, style.size * 0.16);
  cairo_append_path(cr, path);
  verticalGradient(cr, -half, half, style.top, style.bottom);
  cairo_set_line_width(cr, style.size * 0.03);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  {
    Saved shine(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // Clipped to the letters, this lightens their upper 42 percent. The huge width simply covers a
    // line of whatever length.
    cairo_rectangle(cr, -10000, -half, 20000, style.size * 0.42);
    fillPath(cr, Colour{1, 1, 1, 0.3});
  }
  cairo_path_destroy(path);
}

void drawHeadingPlate(cairo_t* cr, double width, double height, std::string_view text,
                      Colour colour) {
  const double inset = 4;
  for (const double side : {-1.0, 1.0}) {
    const double x = side < 0 ? inset : width - inset;
    cairo_move_to(cr, x, height * 0.3);
    // `side` times a negative height points inwards at both ends, so one formula draws both
    // mirrored, notched tails.
    cairo_line_to(cr, x + side * -height * 0.5, height * 0.3);
    cairo_line_to(cr, x + side * -height * 0.5, height - inset);
    cairo_line_to(cr, x, height - inset);
    cairo_line_to(cr, x + side * -height * 0.22, height * 0.65);
    cairo_close_path(cr);
    fillOutlined(cr, colour.darker(0.25), 3);
  }
  roundedRect(cr, height * 0.35, inset, width - height * 0.7, height * 0.8, height * 0.2);
  fillGradientOutlined(cr, inset, height * 0.8, colour.lighter(0.2), colour, 3);
  gloss(cr, height * 0.45, inset + 3, width - height * 0.9, height * 0.3, 6, 0.4);
  TextStyle style;
  style.size = height * 0.46;
  style.fill = ink::kWhite;
  style.outline = colour.darker(0.45);
  style.outlineWidth = style.size * 0.12;
  style.maxWidth = width - height * 1.1;
  style.weight = 0.8;
  drawText(cr, text, width / 2, inset + height * 0.4, style);
}

void drawCaption(cairo_t* cr, double width, double height, std::string_view text, Align align) {
  TextStyle style;
  style.size = height * 0.62;
  style.fill = Colour::hex(0x5a3418);
  style.outline = ink::kWhite;
  style.outlineWidth = style.size * 0.14;
  style.maxWidth = width - 8;
  style.weight = 0.8;
  const double x = align == Align::Left ? 4 : align == Align::Right ? width - 4 : width / 2;
  drawText(cr, text, x, height / 2, style, align);
}

}  // namespace art
