/*
 * Covers a rectangle with copies of a cached solid tile, using the tile's alpha mod for the
 * translucency. Tiles are looked up by colour and made on first use. If none can be made, a plain
 * blended rectangle fill does the job.
 */
#include "common/translucent_fill.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kTileSide = 128;

}  // namespace

void TranslucentFill::fill(SDL_Renderer* target, const SDL_Rect& rect, SDL_Color color) {
  SDL_Texture* texture = tile(target, color);
  if (!texture) {
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(target, &rect);
    return;
  }
  // Tiles are shared between alphas, so the alpha has to be set again on each fill.
  SDL_SetTextureAlphaMod(texture, color.a);
  for (int y = rect.y; y < rect.y + rect.h; y += kTileSide) {
    for (int x = rect.x; x < rect.x + rect.w; x += kTileSide) {
      // The last column and row are cut to fit: a width of 300 is laid as 128, 128 and 44.
      int w = std::min(kTileSide, rect.x + rect.w - x);
      int h = std::min(kTileSide, rect.y + rect.h - y);
      SDL_Rect src{0, 0, w, h};
      SDL_Rect dst{x, y, w, h};
      SDL_RenderCopy(target, texture, &src, &dst);
    }
  }
}

SDL_Texture* TranslucentFill::tile(SDL_Renderer* target, SDL_Color color) {
  // Alpha stays out of the key, so a fade of one colour reuses a single tile.
  uint32_t key = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
  if (auto it = tiles_.find(key); it != tiles_.end()) return it->second.get();
  if (tiles_.size() >= kMaxTiles) tiles_.clear();
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, kTileSide, kTileSide, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
  SdlTexturePtr texture(SDL_CreateTextureFromSurface(target, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return tiles_.emplace(key, std::move(texture)).first->second.get();
}

}  // namespace engine
