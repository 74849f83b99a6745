#pragma once

#include "common/font_cache.h"
#include "common/letterbox.h"
#include "common/sdl_handles.h"
#include "common/sdl_texture.h"
#include "common/translucent_fill.h"
#include "engine/renderer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The engine's one Renderer, drawing into an SDL_Renderer (a window's or an offscreen
/// software canvas), so that every backend shows the same tree the same way.
///
/// Design space (y up) is mapped to output pixels (rows down) through a Letterbox; nothing is
/// drawn outside the design area. Pictures come from SDL2_image and are cached by full path
/// (beyond a budget, pictures no node holds are let go); text comes from SDL2_ttf.
/// Main thread only.
class SdlRenderer : public Renderer {
 public:
  /// Bytes of cached pictures (4 a pixel) above which unused ones are released by default.
  static constexpr std::size_t kPictureCacheBudget = std::size_t{256} << 20;

  /// Draws into `target`, which must outlive this renderer.
  explicit SdlRenderer(SDL_Renderer* target, std::size_t pictureCacheBudget = kPictureCacheBudget);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  /// Where the design area sits in the output; the default shows it one pixel per point.
  void setLetterbox(const Letterbox& box);
  const Letterbox& letterbox() const { return box_; }

  /// Starts a frame: clears the whole output (borders included) to black and resets the
  /// clip to the design area.
  void beginFrame();

  std::shared_ptr<Texture> loadTexture(const std::string& fullPath) override;
  TextImage renderText(const TextRequest& request) override;
  void drawTexture(const Texture& texture, const Rect& source, const AffineTransform& toDesign,
                   Size size, Color4B tint) override;
  void fillRect(const AffineTransform& toDesign, Size size, Color4B color) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;

 private:
  std::shared_ptr<SdlTexture> makeTexture(SDL_Surface& surface, Size size);
  std::shared_ptr<SdlTexture> makePlaceholder(const std::string& fullPath);
  void drawGeometry(SDL_Texture* texture, const AffineTransform& toDesign, Size size, Color4B color,
                    const SDL_FPoint (&uv)[4]);
  void releaseUnusedPictures();
  void applyClip();
  bool clippedAway() const { return clips_.back().empty(); }

  SDL_Renderer* target_;
  bool software_;
  // Lives exactly as long as this renderer; textures check it before touching SDL.
  std::shared_ptr<const void> alive_;
  Letterbox box_;
  std::vector<PixelRect> clips_;
  std::unordered_map<std::string, std::shared_ptr<SdlTexture>> textures_;
  std::size_t cacheBudget_;
  std::size_t cachedBytes_ = 0;
  FontCache fonts_;
  TranslucentFill translucentFill_;
};

}  // namespace engine
