/*
 * Paints buttons and plates with cairo from plain descriptions. drawButton picks a painter by the
 * look's shape; each one draws a darker base while the button is up, then the face, then the icon
 * and words on top. Pressing leaves out the base and moves the face down by the base's depth, so
 * both pictures of a button share one outline size. Colours come from themeColours, and nothing is
 * kept between calls except the state of the cairo context. A pill with a notch is first drawn
 * into a cairo group, which cutNotch takes back and cuts.
 */
#include "art/button_painter.h"

#include "art/canvas.h"
#include "art/shapes.h"
#include "art/text.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct Rect {
  double x, y, width, height;
};

// Icons stand out white on strong colours and take the button's own deep colour on light ones.
Colour iconColour(Theme theme) {
  const ThemeColours colours = themeColours(theme);
  return theme == Theme::Cream || theme == Theme::Yellow ? colours.base : ink::kWhite;
}

double outlineFor(double height) { return std::clamp(height * 0.045, 2.5, 4.0); }

TextStyle labelStyle(const ThemeColours& colours, double size, double maxWidth) {
  TextStyle style;
  style.size = size;
  style.fill = colours.text;
  style.outline = colours.textOutline;
  style.outlineWidth = std::max(1.5, size * 0.13);
  style.maxWidth = maxWidth;
  style.weight = size * 0.03;
  return style;
}

void drawLabels(cairo_t* cr, const ButtonLook& look, const ThemeColours& colours, Rect area,
                double size) {
  // The test is for null, so an empty but non-null sub still moves the label up and shrinks it to
  // 86%.
  if (look.sub != nullptr) {
    drawText(cr, look.label, area.x + area.width / 2, area.y + area.height * 0.38,
             labelStyle(colours, size * 0.86, area.width));
    drawText(cr, look.sub, area.x + area.width / 2, area.y + area.height * 0.75,
             labelStyle(colours, size * 0.52, area.width));
  } else {
    drawText(cr, look.label, area.x + area.width / 2, area.y + area.height / 2,
             labelStyle(colours, size, area.width));
  }
}

void badge(cairo_t* cr, const char* word, double cx, double cy, double radius) {
  circle(cr, cx, cy, radius);
  fillOutlined(cr, ink::kWhite, 3);
  TextStyle style;
  style.size = radius * 1.3;
  style.fill = ink::kOutline;
  style.weight = 1;
  drawText(cr, word, cx, cy, style);
}

void pill(cairo_t* cr, double width, double height, const ButtonLook& look, bool pressed) {
  const ThemeColours colours = themeColours(look.theme);
  const double line = outlineFor(height);
  // Half the outline falls outside the path, so the path stays that far inside the picture, plus
  // one pixel for smooth edges.
  const double margin = line / 2 + 1;
  const double depth = std::max(4.0, std::round(height * 0.08));
  // The depth is taken off in both states, so the pressed face lands exactly where the base was.
  // At height 100 without insets the line is 4, the margin 3 and the depth 8: the face is 86 high,
  // running from 3 to 89 when up and from 11 to 97 when pressed.
  const double faceHeight = height - 2 * margin - look.topInset - depth;
  const Rect face{margin, margin + look.topInset + (pressed ? depth : 0), width - 2 * margin,
                  faceHeight};
  const double radius = std::min(faceHeight / 2, 26.0);
  if (!pressed) {
    roundedRect(cr, face.x, face.y + depth, face.width, face.height, radius);
    fillOutlined(cr, colours.base, line);
  }
  const Colour top = pressed ? colours.top.darker(0.08) : colours.top;
  const Colour bottom = pressed ? colours.bottom.darker(0.1) : colours.bottom;
  roundedRect(cr, face.x, face.y, face.width, face.height, radius);
  fillGradientOutlined(cr, face.y, face.y + face.height, top, bottom, line);
  gloss(cr, face.x + radius * 0.5, face.y + 3, face.width - radius, face.height * 0.42,
        radius * 0.6, pressed ? 0.25 : 0.45);

  Rect textArea{face.x + radius * 0.5, face.y, face.width - radius, face.height};
  const double iconSize = face.height * 0.66;
  // An icon wins over a badge when a look has both. The icon spans 0.22 to 0.88 of the face height
  // from the left end, so text starting at 0.95 clears it and is centred in the space that
  // remains.
  if (look.icon != Icon::None) {
    drawIcon(cr, look.icon, face.x + face.height * 0.55, face.y + face.height / 2, iconSize,
             iconColour(look.theme));
    textArea.x = face.x + face.height * 0.95;
    textArea.width = face.width - face.height * 0.95 - radius * 0.5;
  } else if (look.badge != nullptr) {
    badge(cr, look.badge, face.x + face.height * 0.55, face.y + face.height / 2, face.height * 0.3);
    textArea.x = face.x + face.height * 0.95;
    // Takes 0.95 of the face height off both ends, so the word stays centred on the whole face
    // despite the badge.
    textArea.width = face.width - face.height * 1.9;
  }
  drawLabels(cr, look, colours, textArea, std::min(face.height * 0.46, 40.0));
}

void roundButton(cairo_t* cr, double width, double height, const ButtonLook& look, bool pressed) {
  const ThemeColours colours = themeColours(look.theme);
  const double line = outlineFor(height) * 0.9;
  const double depth = std::max(3.0, std::round(height * 0.06));
  const double radius = std::min(width, height - depth) / 2 - line / 2 - 1;
  const double cx = width / 2;
  const double cy = radius + line / 2 + 1 + (pressed ? depth : 0);
  if (!pressed) {
    circle(cr, cx, cy + depth, radius);
    fillOutlined(cr, colours.base, line);
  }
  circle(cr, cx, cy, radius);
  fillGradientOutlined(cr, cy - radius, cy + radius,
                       pressed ? colours.top.darker(0.08) : colours.top,
                       pressed ? colours.bottom.darker(0.1) : colours.bottom, line);
  gloss(cr, cx - radius * 0.62, cy - radius * 0.9, radius * 1.24, radius * 0.7, radius * 0.35,
        pressed ? 0.25 : 0.45);
  // Reads the first character, so the label must not be null. Without a word the icon grows and
  // moves to the centre.
  const bool worded = look.label[0] != '\0';
  drawIcon(cr, look.icon, cx, worded ? cy - radius * 0.2 : cy, radius * (worded ? 1.05 : 1.25),
           iconColour(look.theme));
  if (worded) {
    drawText(cr, look.label, cx, cy + radius * 0.58,
             labelStyle(colours, radius * 0.4, radius * 1.6));
  }
}

void tab(cairo_t* cr, double width, double height, const ButtonLook& look, bool pressed) {
  const ThemeColours colours = themeColours(look.theme);
  const double line = 3;
  const double depth = 5;
  const Rect face{line, line + (pressed ? depth : 0), width - line * 1.5,
                  height - 2 * line - depth};
  if (!pressed) {
    // The extra 20 pixels push the right-hand corners out of the picture: the shape ends at width
    // + 18.5 and its 18 pixel corners begin at width + 0.5. The tab therefore meets the screen's
    // edge squarely. Face and base need the same extra.
    roundedRect(cr, face.x, face.y + depth, face.width + 20, face.height, 18);
    fillOutlined(cr, colours.base, line);
  }
  roundedRect(cr, face.x, face.y, face.width + 20, face.height, 18);
  fillGradientOutlined(cr, face.y, face.y + face.height,
                       pressed ? colours.top.darker(0.08) : colours.top,
                       pressed ? colours.bottom.darker(0.1) : colours.bottom, line);
  gloss(cr, face.x + 6, face.y + 4, face.width * 0.4, face.height - 8, 10, 0.35);
  drawIcon(cr, look.icon, face.x + face.width / 2, face.y + 34, 46, iconColour(look.theme));
  TextStyle style = labelStyle(colours, 24, 0);
  style.lineHeight = 25;
  // The icon takes the top 57 pixels of the face; the word is centred between 62 and 8 pixels
  // above the face's lower end.
  drawVerticalText(cr, look.label, face.x + face.width / 2, face.y + 62 + (face.height - 70) / 2,
                   style);
}

void row(cairo_t* cr, double width, double height, const ButtonLook& look, bool pressed) {
  const ThemeColours colours = themeColours(look.theme);
  const double line = 3;
  const double depth = 5;
  const Rect face{line, line + (pressed ? depth : 0), width - 2 * line, height - 2 * line - depth};
  const Colour rim = colours.base;
  if (!pressed) {
    roundedRect(cr, face.x, face.y + depth, face.width, face.height, face.height / 2);
    fillOutlined(cr, rim, line);
  }
  roundedRect(cr, face.x, face.y, face.width, face.height, face.height / 2);
  // The face is light whatever the theme, which shows only in the base, the disc and the arrow.
  fillGradientOutlined(cr, face.y, face.y + face.height,
                       pressed ? ink::kCream.darker(0.06) : ink::kWhite,
                       pressed ? ink::kCream.darker(0.12) : ink::kCream, line);
  const double cy = face.y + face.height / 2;
  circle(cr, face.x + face.height / 2 + 4, cy, face.height * 0.4);
  fillOutlined(cr, colours.top, line);
  drawIcon(cr, look.icon, face.x + face.height / 2 + 4, cy, face.height * 0.52, ink::kWhite);
  TextStyle style;
  style.size = face.height * 0.42;
  style.fill = ink::kOutline;
  style.weight = 0.8;
  // Keeps the label clear of the arrow. With a face 80 high the label starts 94 from the left and
  // may reach 90 from the right end, while the arrow begins 49 from it.
  style.maxWidth = face.width - face.height * 2.3;
  drawText(cr, look.label, face.x + face.height + 14, cy, style, Align::Left);
  const double ax = face.x + face.width - face.height * 0.55;
  cairo_move_to(cr, ax - 5, cy - 10);
  cairo_line_to(cr, ax + 5, cy);
  cairo_line_to(cr, ax - 5, cy + 10);
  strokePath(cr, colours.top.darker(0.1), 5);
}

}  // namespace

ThemeColours themeColours(Theme theme) {
  constexpr Colour kBrownText = Colour::hex(0x5a3418);
  switch (theme) {
    case Theme::Red:
      return {Colour::hex(0xff7b6b), Colour::hex(0xe8363a), Colour::hex(0xa8242a), ink::kWhite,
              Colour::hex(0x7a1a1e)};
    case Theme::Blue:
      return {Colour::hex(0x7fd0ff), Colour::hex(0x2f95ea), Colour::hex(0x1f66b0), ink::kWhite,
              Colour::hex(0x1a4a80)};
    case Theme::Green:
      return {Colour::hex(0x9ae87a), Colour::hex(0x43b84a), Colour::hex(0x2d8035), ink::kWhite,
              Colour::hex(0x1f5a26)};
    case Theme::Pink:
      return {Colour::hex(0xffb0d2), Colour::hex(0xff6aa6), Colour::hex(0xc4407a), ink::kWhite,
              Colour::hex(0x8a2456)};
    case Theme::Purple:
      return {Colour::hex(0xd2b0ff), Colour::hex(0x9a64e8), Colour::hex(0x6a3cb0), ink::kWhite,
              Colour::hex(0x452480)};
    // Yellow and Cream pair brown text with a white outline. iconColour names the same two themes,
    // so another light theme has to be added there as well.
    case Theme::Yellow:
      return {Colour::hex(0xfff09a), Colour::hex(0xffc928), Colour::hex(0xc98f0c), kBrownText,
              ink::kWhite};
    case Theme::Cream:
      return {Colour::hex(0xffffff), Colour::hex(0xf3e2c0), Colour::hex(0xc9a06a), kBrownText,
              ink::kWhite};
    case Theme::Orange:
      // Orange leaves the switch for the final return, which also serves any value outside the
      // enum.
      break;
  }
  return {Colour::hex(0xffc060), Colour::hex(0xff8a1f), Colour::hex(0xc65d0c), ink::kWhite,
          Colour::hex(0x8a3a06)};
}

// Clears the notch out of what is drawn so far and rims the cut in the outline colour, so it
// reads as a socket made for the badge rather than a hole.
void cutNotch(cairo_t* cr, const ButtonLook::Notch& notch, double line) {
  if (notch.radius <= 0) return;
  // Needs the group that drawButton pushed under the same radius test; if the two tests differ,
  // pushes and pops no longer match. The popped pattern belongs to this function and is released
  // at the end.
  cairo_pattern_t* drawn = cairo_pop_group(cr);
  {
    Saved saved(cr);
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    // Clearing acts on the target itself, so anything painted there earlier inside the circle goes
    // too. Saved puts the normal operator back before the rim is drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    circle(cr, notch.x, notch.y, notch.radius);
    cairo_fill(cr);
  }
  {
    Saved saved(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, notch.x, notch.y, notch.radius + line);
    circle(cr, notch.x, notch.y, notch.radius);
    cairo_clip(cr);
    ink::kOutline.use(cr);
    // Masking with the uncut button colours the ring only where the button had paint, so no rim
    // hangs in the empty space around it.
    cairo_mask(cr, drawn);
  }
  cairo_pattern_destroy(drawn);
}

void drawButton(cairo_t* cr, double width, double height, const ButtonLook& look, bool pressed) {
  Saved saved(cr);
  switch (look.shape) {
    case ButtonLook::Shape::Pill:
      // The group starts before the shift by leftInset, and the shift is undone before the cut, so
      // the notch is measured from the picture's corner and not from the pill's.
      if (look.notch.radius > 0) cairo_push_group(cr);
      cairo_translate(cr, look.leftInset, 0);
      // The pill narrows by the same amount it is shifted and still ends at the right edge.
      // bottomInset also lowers the height that sets line and depth: 100 less 14 gives a depth of
      // 7 instead of 8. topInset is taken off later and changes neither.
      pill(cr, width - look.leftInset, height - look.bottomInset, look, pressed);
      cairo_translate(cr, -look.leftInset, 0);
      if (look.notch.radius > 0) cutNotch(cr, look.notch, outlineFor(height));
      break;
    case ButtonLook::Shape::Round:
      roundButton(cr, width, height, look, pressed);
      break;
    case ButtonLook::Shape::Tab:
      tab(cr, width, height, look, pressed);
      break;
    case ButtonLook::Shape::Row:
      row(cr, width, height, look, pressed);
      break;
  }
}

void drawPlate(cairo_t* cr, double x, double y, double width, double height, double radius,
               Colour fill, Colour rim) {
  roundedRect(cr, x, y, width, height, radius);
  fillOutlined(cr, rim, 3);
  // The inner plate leaves a 5 pixel band of rim colour, so width and height must exceed 10. Its
  // radius is 4 smaller, to follow the outer corner, but never under 2.
  roundedRect(cr, x + 5, y + 5, width - 10, height - 10, std::max(2.0, radius - 4));
  fillOutlined(cr, fill, 2, rim.darker(0.25));
}

}  // namespace art
