#pragma once

#include "common/letterbox.h"

#include <SDL.h>

#include <vector>

namespace engine {

/// The part of a convex polygon inside `rect` (output pixels), picture coordinates carried
/// along linearly. SDL's software triangles go wrong when their corners lie tens of thousands
/// of pixels away, so every shape is cut to what can show before it is drawn. Empty when
/// nothing is inside.
std::vector<SDL_Vertex> clipConvexPolygon(const std::vector<SDL_Vertex>& polygon,
                                          const PixelRect& rect);

}  // namespace engine
