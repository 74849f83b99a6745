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
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool skewed = false;
};

QuadPlacement placeQuad(const AffineTransform& toDesign, Size size, const Letterbox& box);

}  // namespace engine
