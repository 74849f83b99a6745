#include "common/placeholder_picture.h"

#include "common/tiny_font.h"
#include "common/utf8.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kCheckerSquare = 8;
constexpr int kGlyphAdvance = kTinyGlyphWidth + 1;
constexpr int kLineAdvance = kTinyGlyphHeight + 3;
constexpr int kMargin = 2;
constexpr Uint32 kMagenta = 0xFFFF00FF;
constexpr Uint32 kGrey = 0xFF808080;
constexpr Uint32 kWhite = 0xFFFFFFFF;
constexpr Uint32 kBlack = 0xFF000000;

// The pitch is in bytes and the pixels are 32 bits wide, hence the division by 4.
void putPixel(SDL_Surface& s, int x, int y, Uint32 argb) {
  if (x < 0 || y < 0 || x >= s.w || y >= s.h) return;
  static_cast<Uint32*>(s.pixels)[y * (s.pitch / 4) + x] = argb;
}

void fillBox(SDL_Surface& s, int x, int y, int w, int h, Uint32 argb) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) putPixel(s, col, row, argb);
  }
}

void paintChecker(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      // At (8, 0) the sum is 1, so grey; at (8, 8) it is 2, so magenta again.
      bool even = ((x / kCheckerSquare) + (y / kCheckerSquare)) % 2 == 0;
      putPixel(s, x, y, even ? kMagenta : kGrey);
    }
  }
}

void paintGlyph(SDL_Surface& s, char32_t c, int x, int y) {
  const TinyGlyph& glyph = tinyGlyph(c);
  for (int row = 0; row < kTinyGlyphHeight; ++row) {
    for (int col = 0; col < kTinyGlyphWidth; ++col) {
      // Bit 4 of a row is its leftmost column, bit 3 the next one, and so on.
      if (glyph[row] & (0x10 >> col)) putPixel(s, x + col, y + row, kWhite);
    }
  }
}

// The label cut into lines of `perLine` characters, as many lines as fit.
std::vector<std::u32string> wrapLabel(std::string_view label, int perLine, int maxLines) {
  std::vector<std::u32string> lines;
  for (std::size_t pos = 0; pos < label.size(); pos = nextCodePoint(label, pos)) {
    // Opening a line only when a character needs it means an empty label gives no lines, and so no
    // band.
    if (lines.empty() || static_cast<int>(lines.back().size()) == perLine) {
      if (static_cast<int>(lines.size()) == maxLines) break;
      lines.emplace_back();
    }
    lines.back().push_back(codePointAt(label, pos));
  }
  return lines;
}

// White capitals on black bands, centred, so the name reads on any part of the checker.
void paintLabel(SDL_Surface& s, std::string_view label) {
  // At least one character and one line are tried however small the picture is; the overhang is
  // cut off by putPixel.
  int perLine = std::max(1, (s.w - 2 * kMargin) / kGlyphAdvance);
  int maxLines = std::max(1, (s.h - 2 * kMargin) / kLineAdvance);
  std::vector<std::u32string> lines = wrapLabel(label, perLine, maxLines);
  int top = (s.h - static_cast<int>(lines.size()) * kLineAdvance) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each glyph brings its gap on the right; the extra column is the black edge on the left.
    int width = static_cast<int>(lines[i].size()) * kGlyphAdvance + 1;
    int left = (s.w - width) / 2;
    int y = top + static_cast<int>(i) * kLineAdvance;
    fillBox(s, left, y, width, kLineAdvance, kBlack);
    for (std::size_t k = 0; k < lines[i].size(); ++k) {
      paintGlyph(s, lines[i][k], left + 1 + static_cast<int>(k) * kGlyphAdvance, y + 1);
    }
  }
}

}  // namespace

SurfacePtr makePlaceholderPicture(std::string_view label, int width, int height) {
  SurfacePtr surface = makeArgbSurface(std::max(1, width), std::max(1, height));
  if (!surface) return nullptr;
  paintChecker(*surface);
  paintLabel(*surface, label);
  return surface;
}

}  // namespace engine
