#pragma once

#include "common/sdl_handles.h"
#include "engine/renderer.h"

namespace engine {

/// Text laid out for a label: white with alpha, to be tinted when drawn.
struct RasterizedText {
  SurfacePtr pixels;  ///< null when the text covers no pixels (empty text or box)
  Size size;          ///< the label's content size in design points
};

/// Lays out `request` with `font` (wrapping, alignment, line height) and rasterises it.
///
/// The content is the box where one is given, else as wide as the widest line and as tall as
/// the lines (line height between baselines, the font's own height for the last line). Text
/// outside a fixed box is cut off.
RasterizedText rasterizeText(TTF_Font& font, const TextRequest& request);

}  // namespace engine
