/*
 * Turns a text request into white pixels with alpha, in two steps that can run at different times.
 * Layout only measures: it breaks the lines, then fixes the content size and each line's offset.
 * Painting later renders each line to a surface of its own and merges it into one shared surface,
 * so it needs the same font the layout was measured with.
 */
#include "common/text_rasterizer.h"

#include "common/line_breaker.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Transparent white, so that filtering at the glyph edges never pulls in a dark fringe.
constexpr Uint32 kClearWhite = 0x00FFFFFF;

// The copy supplies the terminating zero that SDL_ttf needs and a string_view may lack. Text that
// cannot be measured counts as zero wide.
float measure(TTF_Font& font, std::string_view text) {
  int width = 0;
  int height = 0;
  std::string copy(text);
  if (TTF_SizeUTF8(&font, copy.c_str(), &width, &height) != 0) return 0;
  return static_cast<float>(width);
}

// The result is negative for a line wider than its content: 120 in 100 gives -10 centred and -20
// right-aligned, and mergeCoverage skips the columns that fall outside.
float alignedLeft(TextAlign align, float contentWidth, float lineWidth) {
  switch (align) {
    case TextAlign::Center:
      return (contentWidth - lineWidth) / 2;
    case TextAlign::Right:
      return contentWidth - lineWidth;
    case TextAlign::Left:
      break;
  }
  return 0;
}

// Lines may overlap when the line height is below the font's height; keeping the larger
// coverage keeps both lines whole.
void mergeCoverage(const SDL_Surface& line, SDL_Surface& target, int left, int top) {
  for (int y = 0; y < line.h; ++y) {
    int ty = top + y;
    if (ty < 0 || ty >= target.h) continue;
    const auto* src =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) + y * line.pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + ty * target.pitch);
    for (int x = 0; x < line.w; ++x) {
      int tx = left + x;
      if (tx < 0 || tx >= target.w) continue;
      Uint32 alpha = std::max(src[x] >> 24, dst[tx] >> 24);
      dst[tx] = (alpha << 24) | 0x00FFFFFF;
    }
  }
}

void paintLine(TTF_Font& font, const std::string& text, SDL_Surface& target, int left, int top) {
  if (text.empty()) return;
  SurfacePtr rendered(TTF_RenderUTF8_Blended(&font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!rendered) return;
  // mergeCoverage reads 32-bit pixels with alpha in the top byte, so the line must be in this
  // format first.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (argb) mergeCoverage(*argb, target, left, top);
}

}  // namespace

TextLayout layOutText(TTF_Font& font, const TextRequest& request) {
  auto measureLine = [&font](std::string_view text) { return measure(font, text); };
  TextLayout layout;
  layout.lines = breakLines(request.text, request.box.width, measureLine);
  std::vector<float> widths;
  for (const std::string& line : layout.lines) widths.push_back(measureLine(line));

  layout.lineStep =
      request.lineHeight > 0 ? request.lineHeight : static_cast<float>(TTF_FontLineSkip(&font));
  // Three lines at step 20 with a font height of 24 give 2 * 20 + 24 = 64. Relies on breakLines
  // returning at least one line, as does the widest-line lookup below.
  float textHeight =
      static_cast<float>(layout.lines.size() - 1) * layout.lineStep + TTF_FontHeight(&font);
  float widest = *std::max_element(widths.begin(), widths.end());
  layout.size = {request.box.width > 0 ? request.box.width : widest,
                 request.box.height > 0 ? request.box.height : textHeight};
  for (float width : widths) {
    layout.lineLefts.push_back(alignedLeft(request.align, layout.size.width, width));
  }
  return layout;
}

SurfacePtr paintText(TTF_Font& font, const TextLayout& layout) {
  int pixelWidth = static_cast<int>(std::ceil(layout.size.width));
  int pixelHeight = static_cast<int>(std::ceil(layout.size.height));
  if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
  SurfacePtr pixels = makeArgbSurface(pixelWidth, pixelHeight);
  if (!pixels) return nullptr;
  SDL_FillRect(pixels.get(), nullptr, kClearWhite);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    int left = static_cast<int>(std::lround(layout.lineLefts[i]));
    // Rounding from the index keeps errors from adding up: step 20.4 gives tops 0, 20, 41, 61.
    int top = static_cast<int>(std::lround(static_cast<float>(i) * layout.lineStep));
    paintLine(font, layout.lines[i], *pixels, left, top);
  }
  return pixels;
}

}  // namespace engine
