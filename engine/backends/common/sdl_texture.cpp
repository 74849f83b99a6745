#include "common/sdl_texture.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* pixels, Size size, std::weak_ptr<const void> rendererAlive,
                       bool opaque)
    : pixels_(pixels), size_(size), rendererAlive_(std::move(rendererAlive)), opaque_(opaque) {}

SdlTexture::~SdlTexture() {
  if (pixels_ && !rendererAlive_.expired()) SDL_DestroyTexture(pixels_);
}

SDL_Texture* SdlTexture::pixels() const { return rendererAlive_.expired() ? nullptr : pixels_; }

bool SdlTexture::belongsTo(const std::shared_ptr<const void>& token) const {
  return !rendererAlive_.owner_before(token) && !token.owner_before(rendererAlive_);
}

}  // namespace engine
