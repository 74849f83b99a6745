/*
 * Pairs an SDL_Texture with a weak reference to its renderer's token, and checks that token before
 * destroying the pixels or handing them out.
 */
#include "common/sdl_texture.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* pixels, Size size, std::weak_ptr<const void> rendererAlive,
                       bool opaque)
    : pixels_(pixels), size_(size), rendererAlive_(std::move(rendererAlive)), opaque_(opaque) {}

std::shared_ptr<SdlTexture> SdlTexture::awaitingPixels(Size size,
                                                       std::weak_ptr<const void> rendererAlive) {
  auto texture = std::make_shared<SdlTexture>(nullptr, size, std::move(rendererAlive));
  texture->awaiting_ = true;
  return texture;
}

SdlTexture::~SdlTexture() {
  if (pixels_ && !rendererAlive_.expired()) SDL_DestroyTexture(pixels_);
}

SDL_Texture* SdlTexture::pixels() const { return rendererAlive_.expired() ? nullptr : pixels_; }

void SdlTexture::fill(SDL_Texture* pixels, bool opaque) {
  if (pixels_ && !rendererAlive_.expired()) SDL_DestroyTexture(pixels_);
  pixels_ = pixels;
  opaque_ = opaque;
  awaiting_ = false;
}

// Compares ownership rather than pointers, so the answer still holds once the token has expired:
// when neither side orders before the other, both share one control block.
bool SdlTexture::belongsTo(const std::shared_ptr<const void>& token) const {
  return !rendererAlive_.owner_before(token) && !token.owner_before(rendererAlive_);
}

}  // namespace engine
