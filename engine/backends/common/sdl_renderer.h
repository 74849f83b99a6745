#pragma once

#include "common/font_cache.h"
#include "common/letterbox.h"
#include "common/picture_decoder.h"
#include "common/sdl_handles.h"
#include "common/sdl_texture.h"
#include "common/text_rasterizer.h"
#include "common/translucent_fill.h"
#include "engine/renderer.h"

#include <chrono>
#include <deque>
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
/// (beyond a budget, the pictures no node holds are let go, the longest unused first); text
/// comes from SDL2_ttf. Main thread only.
///
/// A PNG's size is read from its header at once, its pixels are decoded in the background
/// (PictureDecoder) and made into a texture at the start of a later frame, a few each frame;
/// a picture drawn before then is finished on the spot, so what is drawn is always whole.
/// Text is the same: laid out at once (a label needs its size), its glyphs drawn at the start
/// of later frames within a slice of their own, or on the spot when it is drawn first, so a
/// screen built during a fade has its text ready before the fade shows it.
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

  /// Starts a frame: makes textures of pictures decoded since (within a few milliseconds),
  /// clears the whole output (borders included) to black and resets the clip to the design
  /// area.
  void beginFrame();
  /// Pictures asked for whose pixels are not on a texture yet.
  std::size_t awaitingPictures() const { return awaiting_.size(); }
  /// Texts laid out whose glyphs are not drawn yet (some may belong to labels gone since).
  std::size_t waitingTexts() const { return texts_.size(); }

  std::shared_ptr<Texture> loadTexture(const std::string& fullPath) override;
  void reloadPicture(const std::string& fullPath) override;
  TextImage renderText(const TextRequest& request) override;
  void drawTexture(const Texture& texture, const Rect& source, const AffineTransform& toDesign,
                   Size size, Color4B tint) override;
  void fillRect(const AffineTransform& toDesign, Size size, Color4B color) override;
  void pushClip(const Rect& designRect) override;
  void popClip() override;
  void setFrameMostlyHidden(bool hidden) override;
  bool leftSomethingOut() const override { return leftOut_; }

 private:
  struct CachedPicture {
    std::shared_ptr<SdlTexture> texture;
    std::shared_ptr<PictureJob> job;  ///< until the pixels are on the texture
    uint64_t lastUse = 0;
  };
  struct AwaitingPicture {
    std::string path;
    SdlTexture* texture;  ///< kept alive by its cache entry
  };
  struct WaitingText {
    const SdlTexture* key;
    std::weak_ptr<SdlTexture> texture;  ///< the label's; gone when the label let it go
    TTF_Font* font;                     ///< kept open by the font cache
    TextLayout layout;
  };

  SDL_Texture* uploadSurface(SDL_Surface& surface);
  void rememberWaitingText(WaitingText text);
  void paintWaitingTexts();
  void paintWaitingText(std::deque<WaitingText>::iterator text);
  std::shared_ptr<SdlTexture> decodeNow(const std::string& fullPath, PictureJob& job);
  /// The job's pixels as a texture, or a placeholder of `size` naming the file (logged once).
  SDL_Texture* uploadPicture(const std::string& fullPath, PictureJob& job, Size size, bool& opaque);
  void receiveDecodedPictures();
  void fillAwaiting(std::size_t index);
  SDL_Texture* readyPixels(const SdlTexture& texture);
  void setBlending(const SdlTexture& texture, Color4B tint);
  void drawGeometry(SDL_Texture* texture, const AffineTransform& toDesign, Size size, Color4B color,
                    const SDL_FPoint (&uv)[4]);
  void releaseUnusedPictures();
  bool frameMostlyHidden_ = false;
  bool leftOut_ = false;
  std::chrono::steady_clock::time_point hiddenUploadsUntil_;
  void applyClip();
  bool clippedAway() const { return clips_.back().empty(); }

  SDL_Renderer* target_;
  bool software_;
  // Lives exactly as long as this renderer; textures check it before touching SDL.
  std::shared_ptr<const void> alive_;
  Letterbox box_;
  std::vector<PixelRect> clips_;
  std::unordered_map<std::string, CachedPicture> pictures_;
  std::vector<AwaitingPicture> awaiting_;
  std::deque<WaitingText> texts_;
  std::size_t textsSweptAt_ = 0;
  std::size_t cacheBudget_;
  std::size_t cachedBytes_ = 0;
  uint64_t uses_ = 0;
  std::unique_ptr<PictureDecoder> decoder_;
  FontCache fonts_;
  TranslucentFill translucentFill_;
};

}  // namespace engine
