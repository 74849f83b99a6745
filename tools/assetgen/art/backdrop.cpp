/*
 * Paints a screen's ground in layers, each covering part of the one before. The cloth is a light
 * ground with darker checks; the counter is a gradient with seams, grain and a cloth edge.
 * drawBackdrop() stacks the two.
 */
#include "art/backdrop.h"

#include "art/canvas.h"
#include "art/colour.h"
#include "art/shapes.h"

namespace art {

void drawCheckedCloth(cairo_t* cr, double width, double height) {
  cairo_rectangle(cr, 0, 0, width, height);
  fillPath(cr, Colour::hex(0xfff4dc));
  constexpr double kTile = 40;
  for (int i = 0; i * kTile < width; ++i) {
    for (int j = 0; j * kTile < height; ++j) {
      // One tile in two joins a single path, filled once below. Tiles may pass the edge: a width
      // of 100 gets columns at 0, 40 and 80, the last reaching 120.
      if ((i + j) % 2 == 0) cairo_rectangle(cr, i * kTile, j * kTile, kTile, kTile);
    }
  }
  fillPath(cr, Colour::hex(0xffe2b0));
}

void drawCounter(cairo_t* cr, double width, double height) {
  cairo_rectangle(cr, 0, 0, width, height);
  verticalGradient(cr, 0, height, Colour::hex(0xc98a4e), Colour::hex(0x8a5a30));
  cairo_fill(cr);
  for (double y = 46; y < height; y += 34) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, width, y);
  }
  strokePath(cr, Colour::hex(0x6e4226, 0.5), 2);
  for (int i = 0; i < 14; ++i) {
    // Odd marks shift by 11 and rows repeat every three, each 6 below a seam: mark 1 starts at
    // (78, 86).
    const double x = 20 + i * 47 + (i % 2) * 11;
    cairo_move_to(cr, x, 52 + (i % 3) * 34);
    cairo_line_to(cr, x + 18, 52 + (i % 3) * 34);
  }
  strokePath(cr, Colour::hex(0x6e4226, 0.35), 1.6);
  const double cell = 20;
  for (int i = 0; i * cell < width; ++i) {
    for (int j = 0; j < 2; ++j) {
      cairo_rectangle(cr, i * cell, j * cell, cell, cell);
      fillPath(cr, (i + j) % 2 == 0 ? ink::kRed : ink::kWhite);
    }
  }
  for (int i = 0; i * cell < width; ++i) {
    // With y downward, this arc is the lower half circle, hanging as a third row of checks.
    cairo_arc(cr, i * cell + cell / 2, 2 * cell, cell / 2, 0, 3.1416);
    fillPath(cr, i % 2 == 0 ? ink::kRed : ink::kWhite);
  }
  cairo_move_to(cr, 0, 1);
  cairo_line_to(cr, width, 1);
  strokePath(cr, ink::kOutline, 2);
}

void drawBackdrop(cairo_t* cr, double width, double height) {
  drawCheckedCloth(cr, width, height - kCounterHeight);
  Saved saved(cr);
  cairo_translate(cr, 0, height - kCounterHeight);
  drawCounter(cr, width, kCounterHeight);
}

}  // namespace art
