#pragma once

#include "common/sdl_handles.h"
#include "engine/renderer.h"

#include <memory>

namespace engine {

/// A picture on the GPU (or in the software renderer) of one SdlRenderer.
///
/// Nodes may keep a texture after its renderer is gone (a scene torn down after its backend);
/// the renderer's liveness token tells the texture whether its SDL_Texture still exists, since
/// SDL frees every texture together with the renderer that made it.
///
/// A picture still being decoded has its size but no pixels yet; its renderer fills them in
/// before it is first drawn.
class SdlTexture : public Texture {
 public:
  /// `pixels` null gives an empty picture of `size` that draws nothing (blank text).
  /// `opaque`: no pixel lets anything through, so unfaded draws need no blending.
  SdlTexture(SDL_Texture* pixels, Size size, std::weak_ptr<const void> rendererAlive,
             bool opaque = false);
  /// A picture of `size` whose pixels come with `fill`.
  static std::shared_ptr<SdlTexture> awaitingPixels(Size size,
                                                    std::weak_ptr<const void> rendererAlive);
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  Size size() const override { return size_; }
  /// The SDL texture, or null when empty, not filled yet or when its renderer has been
  /// destroyed.
  SDL_Texture* pixels() const;
  bool opaque() const { return opaque_; }
  bool awaiting() const { return awaiting_; }
  /// Gives the picture its pixels (null: it stays empty); its size stays.
  void fill(SDL_Texture* pixels, bool opaque);
  /// True when this texture was made by the renderer holding `token`.
  bool belongsTo(const std::shared_ptr<const void>& token) const;

 private:
  SDL_Texture* pixels_;
  Size size_;
  std::weak_ptr<const void> rendererAlive_;
  bool opaque_;
  bool awaiting_ = false;
};

}  // namespace engine
