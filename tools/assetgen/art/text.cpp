/*
 * Turns strings into cairo glyph paths and paints them as outlined lettering. The drawing
 * functions select the thread's typeface, measure each line or character by its advance, and add
 * all of its letters to a single path. paintTextPath then paints that path in layers, while
 * addTextPath leaves it for the caller to paint. The font path is shared by all threads and read
 * when a thread first needs its face, so it has to be set before that.
 */
#include "art/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

namespace art {

namespace {

std::string& fontFile() {
  static std::string file;
  return file;
}

// One FreeType face per thread: FreeType faces must not be shared between threads.
class Typeface {
 public:
  // If the font can't be opened, face_cairo_ stays null and useFont leaves the context's current
  // font face in place, so text is still drawn.
  Typeface() {
    FT_Init_FreeType(&library_);
    if (FT_New_Face(library_, fontFile().c_str(), 0, &face_) == 0) {
      face_cairo_ = cairo_ft_font_face_create_for_ft_face(face_, 0);
    }
  }
  ~Typeface() {
    if (face_cairo_) cairo_font_face_destroy(face_cairo_);
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  cairo_font_face_t* face() const { return face_cairo_; }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  cairo_font_face_t* face_cairo_ = nullptr;
};

Typeface& typeface() {
  thread_local Typeface face;
  return face;
}

void useFont(cairo_t* cr, double size) {
  if (cairo_font_face_t* face = typeface().face()) cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting is off for shapes and metrics, so letters and their advances scale evenly with the
  // size instead of snapping to whole pixels.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Empty text gives one empty line, and a trailing newline gives an extra empty line at the end. On
// the last line end is npos, and substr cuts the oversized count to what is left.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// The lead byte gives the length of each UTF-8 character: 0xe3, which starts "ー", is below 0xf0
// and so means 3 bytes. The text must be valid UTF-8. Combining marks come out as separate
// characters.
std::vector<std::string> splitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// Paints the current text path: shadow, outline, weight, then the fill.
void paintTextPath(cairo_t* cr, const TextStyle& style) {
  // Each pass consumes the path, so a copy is kept and appended again for every layer. It holds
  // all letters, so no letter's outline can cover a neighbour's fill.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  if (style.shadow > 0) {
    cairo_save(cr);
    cairo_translate(cr, style.shadow * 0.6, style.shadow);
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_set_line_width(cr, style.outlineWidth * 2 + style.weight);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  if (style.outlineWidth > 0) {
    cairo_append_path(cr, path);
    style.outline.use(cr);
    // Half of the stroke falls inside the letter and the fill's own weight covers a little more.
    // Doubling the outline and adding the weight leaves exactly outlineWidth showing: 2.2 and 0.8
    // give 5.2, of which 2.6 is outside, less 0.4 for the weight.
    cairo_set_line_width(cr, style.outlineWidth * 2 + style.weight);
    cairo_stroke(cr);
  }
  cairo_append_path(cr, path);
  style.fill.use(cr);
  if (style.weight > 0) {
    cairo_set_line_width(cr, style.weight);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
  cairo_path_destroy(path);
}

bool turnsUpright(const std::string& character) {
  return character == "ー" || character == "〜" || character == "～" || character == "-" ||
         character == "…";
}

}  // namespace

// A thread that has already drawn text keeps the face it opened; a later path reaches only threads
// that have not.
void setFontFile(std::string path) { fontFile() = std::move(path); }

double textWidth(cairo_t* cr, std::string_view line, double size) {
  cairo_save(cr);
  useFont(cr, size);
  cairo_text_extents_t extents;
  const std::string text(line);
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_restore(cr);
  // This is the pen advance, including the space around the letters, not the width of the visible
  // ink.
  return extents.x_advance;
}

void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style,
              Align align) {
  const auto lines = splitLines(text);
  // Three lines at size 20 have baselines 26 px apart, so the first lies at y - 26 + 7.2 and the
  // middle line is centred on y.
  const double lineHeight = style.lineHeight > 0 ? style.lineHeight : style.size * 1.3;
  cairo_save(cr);
  useFont(cr, style.size);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // The visual middle of a line sits about 0.36 em above its baseline for this face.
  const double firstBaseline =
      y - lineHeight * (static_cast<double>(lines.size()) - 1) / 2 + style.size * 0.36;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, lines[i].c_str(), &extents);
    const double width = extents.x_advance;
    const double squeeze =
        style.maxWidth > 0 && width > style.maxWidth ? style.maxWidth / width : 1.0;
    const double shown = width * squeeze;
    const double left = align == Align::Left     ? x
                        : align == Align::Centre ? x - shown / 2
                                                 : x - shown;
    // The squeeze applies only while this line's path is built. Undoing it before painting keeps
    // the outline equally thick on all sides.
    cairo_save(cr);
    cairo_translate(cr, left, firstBaseline + lineHeight * static_cast<double>(i));
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, lines[i].c_str());
    cairo_restore(cr);
  }
  paintTextPath(cr, style);
  cairo_restore(cr);
}

void addTextPath(cairo_t* cr, std::string_view line, double x, double y, double size, Align align) {
  const std::string text(line);
  cairo_save(cr);
  useFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double left = align == Align::Left     ? x
                      : align == Align::Centre ? x - extents.x_advance / 2
                                               : x - extents.x_advance;
  cairo_move_to(cr, left, y + size * 0.36);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
}

// A newline gets no special treatment here; it takes a cell like other characters. Three
// characters with a step of 21 have their middles at cy - 21, cy and cy + 21.
void drawVerticalText(cairo_t* cr, std::string_view text, double cx, double cy,
                      const TextStyle& style) {
  const auto characters = splitCharacters(text);
  const double step = style.lineHeight > 0 ? style.lineHeight : style.size * 1.05;
  const double top = cy - step * (static_cast<double>(characters.size()) - 1) / 2;
  cairo_save(cr);
  useFont(cr, style.size);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, characters[i].c_str(), &extents);
    const double middle = top + step * static_cast<double>(i);
    cairo_save(cr);
    cairo_translate(cr, cx, middle);
    // The origin is already at the middle of the cell, so the mark turns in place and the centring
    // offsets below apply along its turned axes.
    if (turnsUpright(characters[i])) cairo_rotate(cr, std::numbers::pi / 2);
    cairo_move_to(cr, -extents.x_advance / 2, style.size * 0.36);
    cairo_text_path(cr, characters[i].c_str());
    cairo_restore(cr);
  }
  paintTextPath(cr, style);
  cairo_restore(cr);
}

}  // namespace art
