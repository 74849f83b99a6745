#pragma once

#include "common/sdl_handles.h"
#include "engine/renderer.h"

#include <string>
#include <vector>

namespace engine {

/// Text laid out for a label: its lines and where they go, before any glyph is drawn.
struct TextLayout {
  std::vector<std::string> lines;
  std::vector<float> lineLefts;  ///< design points from the content's left edge
  float lineStep = 0;            ///< design points between baselines
  Size size;                     ///< the label's content size in design points
};

/// Lays out `request` with `font` (wrapping, alignment, line height).
///
/// The content is the box where one is given, else as wide as the widest line and as tall as
/// the lines (line height between baselines, the font's own height for the last line).
TextLayout layOutText(TTF_Font& font, const TextRequest& request);

/// Draws the laid-out lines white with alpha, to be tinted when drawn; null when the text
/// covers no pixels (empty text or box). Text outside a fixed box is cut off.
SurfacePtr paintText(TTF_Font& font, const TextLayout& layout);

}  // namespace engine
