#include "placeholder_painter.h"

#include "folder_palette.h"
#include "png_bytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kBorder = 2;
constexpr int kMargin = 4;
constexpr int kSmallestPoint = 6;
constexpr int kLargestPoint = 40;
constexpr Uint8 kOverlayAlpha = 110;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The name broken after "_", "-", "/" or "." into pieces that may start a new line.
std::vector<std::string> breakablePieces(const std::string& name) {
  // Starting with one empty piece keeps back() valid from the first character. "bg_top.png"
  // becomes "bg_", "top." and "png"; a name ending in a separator leaves an empty last piece,
  // which is removed after the loop.
  std::vector<std::string> pieces(1);
  for (const char c : name) {
    pieces.back() += c;
    if (c == '_' || c == '-' || c == '/' || c == '.') pieces.emplace_back();
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// Every way to put the pieces on one, two or three lines, in order.
std::vector<std::vector<std::string>> lineChoices(const std::vector<std::string>& pieces) {
  const auto join = [&](std::size_t from, std::size_t to) {
    std::string line;
    for (std::size_t i = from; i < to; ++i) line += pieces[i];
    return line;
  };
  // Three pieces give four choices: one on a single line, two on two lines and one on three. The
  // single line comes first, which fitName relies on when sizes tie. No pieces at all still give
  // one choice, an empty line.
  const std::size_t n = pieces.size();
  std::vector<std::vector<std::string>> choices{{join(0, n)}};
  for (std::size_t a = 1; a < n; ++a) {
    choices.push_back({join(0, a), join(a, n)});
    for (std::size_t b = a + 1; b < n; ++b) choices.push_back({join(0, a), join(a, b), join(b, n)});
  }
  return choices;
}

Uint32 mapped(const SDL_Surface* surface, Rgb colour, Uint8 alpha) {
  return SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, alpha);
}

void drawBorder(SDL_Surface* surface, Rgb colour) {
  const Uint32 pixel = mapped(surface, colour, 255);
  const int w = surface->w;
  const int h = surface->h;
  // Half the width and height cap the thickness so that opposite edges never overlap: a picture 3
  // pixels wide gets a 1 pixel border, and one 1 pixel wide gets none.
  const int thickness = std::min({kBorder, w / 2, h / 2});
  const SDL_Rect edges[] = {{0, 0, w, thickness},
                            {0, h - thickness, w, thickness},
                            {0, 0, thickness, h},
                            {w - thickness, 0, thickness, h}};
  for (const auto& edge : edges) SDL_FillRect(surface, &edge, pixel);
}

// The product is computed as int, so 255 * 6 = 1530 does not overflow before the division brings
// it to 153.
Rgb darker(Rgb colour) {
  return {static_cast<uint8_t>(colour.r * 6 / 10), static_cast<uint8_t>(colour.g * 6 / 10),
          static_cast<uint8_t>(colour.b * 6 / 10)};
}

SDL_Color textColourOn(Rgb fill) {
  // The weights add up to 1000, so the result stays within 0 to 255. The fill {255, 183, 77} gives
  // 192, above 140, and so gets black text.
  const int luminance = (299 * fill.r + 587 * fill.g + 114 * fill.b) / 1000;
  return luminance > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
}

}  // namespace

PlaceholderPainter::PlaceholderPainter(std::string fontPath) : fontPath_(std::move(fontPath)) {}

PlaceholderPainter::~PlaceholderPainter() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

// Opens each size once and keeps it; the painter owns the font, so callers must not close it. A
// font that fails to open is returned as null and tried again at the next request.
TTF_Font* PlaceholderPainter::font(int pointSize) {
  auto& font = fonts_[pointSize];
  if (!font) font = TTF_OpenFont(fontPath_.c_str(), pointSize);
  return font;
}

// Goes down from the largest size and stops at the first where all lines fit in both directions.
// Returns 0 when even the smallest is too big or the font cannot be opened.
int PlaceholderPainter::largestFittingSize(const std::vector<std::string>& lines, int width,
                                           int height) {
  for (int size = kLargestPoint; size >= kSmallestPoint; --size) {
    TTF_Font* face = font(size);
    if (!face) return 0;
    bool fits = static_cast<int>(lines.size()) * TTF_FontLineSkip(face) <= height;
    for (const auto& line : lines) {
      int lineWidth = 0;
      int lineHeight = 0;
      TTF_SizeUTF8(face, line.c_str(), &lineWidth, &lineHeight);
      fits = fits && lineWidth <= width;
    }
    if (fits) return size;
  }
  return 0;
}

PlaceholderPainter::Layout PlaceholderPainter::fitName(const std::string& name, int width,
                                                       int height) {
  Layout best;
  for (auto& lines : lineChoices(breakablePieces(name))) {
    const int size = largestFittingSize(lines, width, height);
    // Only a strictly larger size replaces the best, so on a tie the earlier choice stays and a
    // name is not broken without gain. If nothing fits, the size remains 0.
    if (size > best.pointSize) best = {std::move(lines), size};
  }
  return best;
}

std::optional<std::vector<uint8_t>> PlaceholderPainter::paint(const AssetEntry& entry,
                                                              std::string& error) {
  Surface canvas(
      SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!canvas) {
    error = SDL_GetError();
    return std::nullopt;
  }
  const Rgb fill = folderColour(entry.folder);
  const bool overlay = entry.kind == AssetEntry::Kind::Overlay;
  // Filling stores the alpha in the pixels instead of blending, so an overlay's see-through fill
  // ends up in the PNG, while its border stays opaque.
  SDL_FillRect(canvas.get(), nullptr, mapped(canvas.get(), fill, overlay ? kOverlayAlpha : 255));
  drawBorder(canvas.get(), darker(fill));

  // The margin is taken from both sides. In a picture 8 pixels wide or less no room is left for
  // text, so the size comes back as 0 and the picture is saved without a name.
  const Layout layout = fitName(entry.file, entry.width - 2 * kMargin, entry.height - 2 * kMargin);
  if (layout.pointSize > 0) {
    TTF_Font* face = font(layout.pointSize);
    const int skip = TTF_FontLineSkip(face);
    // Centres the block of lines: three lines of skip 20 in a height of 100 start at y = 20.
    int y = (entry.height - skip * static_cast<int>(layout.lines.size())) / 2;
    for (const auto& line : layout.lines) {
      Surface text(TTF_RenderUTF8_Blended(face, line.c_str(), textColourOn(fill)));
      if (!text) {
        error = TTF_GetError();
        return std::nullopt;
      }
      SDL_Rect at{(entry.width - text->w) / 2, y, text->w, text->h};
      SDL_BlitSurface(text.get(), nullptr, canvas.get(), &at);
      y += skip;
    }
  }
  auto png = pngBytes(canvas.get());
  if (!png) error = IMG_GetError();
  return png;
}
