#pragma once

#include "common/sdl_handles.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

/// Translucent upright fills for SDL's software renderer. Its blended rectangle fill works a
/// pixel at a time and costs several times a blended copy, so the fill is laid down as
/// one-to-one copies of an opaque tile of the colour, faded by the tile's alpha. A dimming
/// layer over the whole screen is the common case.
class TranslucentFill {
 public:
  /// Fills `rect` (whole output pixels) on `target` with `color` at its alpha.
  void fill(SDL_Renderer* target, const SDL_Rect& rect, SDL_Color color);

 private:
  SDL_Texture* tile(SDL_Renderer* target, SDL_Color color);

  // A colour that keeps changing (a tint action) would grow this without end; it is
  // emptied when full instead.
  static constexpr std::size_t kMaxTiles = 16;
  std::unordered_map<uint32_t, SdlTexturePtr> tiles_;
};

}  // namespace engine
