#pragma once

#include "common/letterbox.h"
#include "engine/geometry.h"

#include <SDL.h>

namespace engine {

/// A node's (0,0)-(size) rectangle as SDL's copy call takes it: an upright pixel rectangle
/// turned clockwise by `angle` degrees about its centre, mirrored top to bottom first when
/// `flip` says so. Every rotation and scale (mirroring included) has such a form; a skewed
/// transform (a turned child of an unevenly scaled parent) has none and is `skewed`.
struct QuadPlacement {
  SDL_FRect dst{};
  SDL_FPoint centre{};  ///< the turning point, relative to `dst`
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool skewed = false;
};

QuadPlacement placeQuad(const AffineTransform& toDesign, Size size, const Letterbox& box);

/// Cuts a copy of `src` (texture pixels) placed by `placement` down to the whole texels that
/// can land inside `visible` (output pixels), keeping every pixel that shows exactly where it
/// was. SDL's software renderer scales and turns the whole picture before clipping it, so a
/// picture zoomed far past the screen would otherwise take seconds and gigabytes. False when
/// nothing of the picture lands inside.
bool cropToVisible(QuadPlacement& placement, SDL_Rect& src, const PixelRect& visible);

}  // namespace engine
