#include "common/sdl_renderer.h"

#include "common/picture_file_size.h"
#include "common/placeholder_picture.h"
#include "common/polygon_clip.h"
#include "common/quad_placement.h"
#include "engine/log.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// SDL's GL renderers bind the texture and set both its filters on every call, even to the mode
// it has: in WebGL that is three calls a drawn picture, costlier than the picture itself.
void useScaleMode(SDL_Texture* pixels, SDL_ScaleMode mode) {
  SDL_ScaleMode current = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(pixels, &current) == 0 && current == mode) return;
  SDL_SetTextureScaleMode(pixels, mode);
}

/// Each edge rounded to the nearest pixel boundary, so rectangles that share an edge in
/// design space share it in pixels too.
SDL_Rect snappedToPixels(const SDL_FRect& r) {
  const int left = static_cast<int>(std::lround(r.x));
  const int top = static_cast<int>(std::lround(r.y));
  const int right = static_cast<int>(std::lround(r.x + r.w));
  const int bottom = static_cast<int>(std::lround(r.y + r.h));
  return {left, top, right - left, bottom - top};
}

// Frame time given to turning decoded pictures into textures (and, without threads, to
// decoding them), so that a screen's pictures arrive over several frames of its fade.
constexpr auto kPictureSlice = std::chrono::microseconds(3000);
// Frame time given to drawing the glyphs of texts laid out since.
constexpr auto kTextSlice = std::chrono::microseconds(2000);
// Waiting texts kept before those of labels gone since are swept out.
constexpr std::size_t kTextsBeforeSweep = 64;

// Rectangles that do not meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 have
// left 20 and right 10, so the width is max(0, -10).
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int left = std::max(a.x, b.x);
  int top = std::max(a.y, b.y);
  int right = std::min(a.x + a.w, b.x + b.w);
  int bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::string fileName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True when every pixel hides what is below it, so the picture can be copied unblended.
bool isOpaque(SDL_Surface& surface) {
  if (SDL_HasColorKey(&surface)) return false;
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0 && format.palette == nullptr) return true;
  SurfacePtr converted;
  SDL_Surface* pixels = &surface;
  // Pixels that are not 32 bits wide, or whose alpha sits in a palette, are converted first so
  // that one mask test fits them all. If that fails the answer is false, which costs only
  // blending.
  if (format.BytesPerPixel != 4 || format.Amask == 0) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return false;
    pixels = converted.get();
  }
  const Uint32 alpha = pixels->format->Amask;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                      y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      if ((row[x] & alpha) != alpha) return false;
    }
  }
  return true;
}

// Four bytes a pixel, so 1024 x 512 counts as 2,097,152. The same sum is added on loading and
// taken off on release, so a cached texture's size must not change in between.
std::size_t pictureBytes(Size size) {
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
}

// A renderer that cannot be queried counts as not software.
bool isSoftware(SDL_Renderer* target) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Size outputSize(SDL_Renderer* target) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(target, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, std::size_t pictureCacheBudget)
    : target_(target),
      software_(isSoftware(target)),
      alive_(std::make_shared<int>(0)),
      box_(outputSize(target)),
      clips_{box_.area()},
      cacheBudget_(pictureCacheBudget),
      decoder_(makeDefaultPictureDecoder()) {}

SdlRenderer::~SdlRenderer() = default;

// Pushed clips are dropped as well, since their pixel rectangles were worked out with the old box.
void SdlRenderer::setLetterbox(const Letterbox& box) {
  box_ = box;
  clips_.assign(1, box_.area());
  applyClip();
}

void SdlRenderer::beginFrame() {
  receiveDecodedPictures();
  paintWaitingTexts();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  clips_.assign(1, box_.area());
  applyClip();
}

void SdlRenderer::setFrameMostlyHidden(bool hidden) {
  frameMostlyHidden_ = hidden;
  if (!hidden) return;
  hiddenUploadsUntil_ = std::chrono::steady_clock::now() + kPictureSlice;
  leftOut_ = false;
}

// --- Pictures and text. --------------------------------------------------------------------

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::string& fullPath) {
  // A hit may still be waiting for its pixels; the caller gets the same texture either way. The
  // rising use count serves as the clock for releaseUnusedPictures.
  if (auto it = pictures_.find(fullPath); it != pictures_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.texture;
  }
  CachedPicture picture{nullptr, decoder_->decode(fullPath), ++uses_};
  if (std::optional<Size> size = pngFileSize(fullPath)) {
    picture.texture = SdlTexture::awaitingPixels(*size, alive_);
    // The raw pointer is kept alive by the entry in pictures_, so whoever erases that entry must
    // remove this one too.
    awaiting_.push_back({fullPath, picture.texture.get()});
  } else {
    // Unreadable, or not a PNG: its size is known only once it is decoded.
    picture.texture = decodeNow(fullPath, *picture.job);
    // A null job marks an entry whose pixels have been delivered.
    picture.job = nullptr;
  }
  // This second reference also protects the new picture: its use count is above 1 when
  // releaseUnusedPictures runs below, so it cannot be evicted before the caller has it.
  std::shared_ptr<SdlTexture> texture = picture.texture;
  cachedBytes_ += pictureBytes(texture->size());
  pictures_.emplace(fullPath, std::move(picture));
  if (cachedBytes_ > cacheBudget_) releaseUnusedPictures();
  return texture;
}

void SdlRenderer::reloadPicture(const std::string& fullPath) {
  auto it = pictures_.find(fullPath);
  if (it == pictures_.end()) return;
  std::erase_if(awaiting_, [&fullPath](const AwaitingPicture& a) { return a.path == fullPath; });
  CachedPicture& picture = it->second;
  picture.job = decoder_->decode(fullPath);
  decoder_->finish(*picture.job);
  bool opaque = false;
  picture.texture->fill(uploadPicture(fullPath, *picture.job, picture.texture->size(), opaque),
                        opaque);
  picture.job = nullptr;
}

// Blocks until the job is done. A file that failed to decode gets the placeholder's default side
// as its size, as there is no header to take one from.
std::shared_ptr<SdlTexture> SdlRenderer::decodeNow(const std::string& fullPath, PictureJob& job) {
  decoder_->finish(job);
  const Size size = job.pixels
                        ? Size{static_cast<float>(job.pixels->w), static_cast<float>(job.pixels->h)}
                        : Size{kPlaceholderSide, kPlaceholderSide};
  bool opaque = false;
  SDL_Texture* pixels = uploadPicture(fullPath, job, size, opaque);
  return std::make_shared<SdlTexture>(pixels, size, alive_, opaque);
}

SDL_Texture* SdlRenderer::uploadPicture(const std::string& fullPath, PictureJob& job, Size size,
                                        bool& opaque) {
  SurfacePtr pixels = std::move(job.pixels);
  opaque = pixels && job.opaque;
  if (!pixels) {
    logOnce("picture:" + fullPath, "Renderer",
            "missing picture \"" + fullPath + "\" (" + job.error + "); showing a placeholder");
    pixels = makePlaceholderPicture(fileName(fullPath), static_cast<int>(size.width),
                                    static_cast<int>(size.height));
    if (!pixels) return nullptr;
  }
  return uploadSurface(*pixels);
}

// Up to about 3 ms go to decoding and then another 3 ms to making textures. The clock is read
// between pictures, so a large one can run over.
void SdlRenderer::receiveDecodedPictures() {
  using Clock = std::chrono::steady_clock;
  decoder_->work(kPictureSlice);
  const Clock::time_point until = Clock::now() + kPictureSlice;
  for (std::size_t i = 0; i < awaiting_.size() && Clock::now() < until;) {
    if (pictures_.at(awaiting_[i].path).job->done()) {
      // fillAwaiting erases entry i and the next one moves into its place, so the index advances
      // only past pictures that are not ready.
      fillAwaiting(i);
    } else {
      ++i;
    }
  }
}

void SdlRenderer::fillAwaiting(std::size_t index) {
  // Copied, because the erase below would leave a reference pointing at another entry.
  const AwaitingPicture waiting = awaiting_[index];
  awaiting_.erase(awaiting_.begin() + static_cast<std::ptrdiff_t>(index));
  CachedPicture& picture = pictures_.at(waiting.path);
  // Returns with the work done even if the job was still queued, which is the case when
  // readyPixels asks early.
  decoder_->finish(*picture.job);
  bool opaque = false;
  waiting.texture->fill(uploadPicture(waiting.path, *picture.job, waiting.texture->size(), opaque),
                        opaque);
  picture.job = nullptr;
}

SDL_Texture* SdlRenderer::readyPixels(const SdlTexture& texture) {
  if (texture.awaiting()) {
    auto it = std::find_if(awaiting_.begin(), awaiting_.end(),
                           [&texture](const AwaitingPicture& a) { return a.texture == &texture; });
    if (it != awaiting_.end()) {
      // A hidden frame takes what is decoded, within the frame's slice for textures.
      if (frameMostlyHidden_ && (!pictures_.at(it->path).job->done() ||
                                 std::chrono::steady_clock::now() > hiddenUploadsUntil_)) {
        leftOut_ = true;
        return nullptr;
      }
      fillAwaiting(static_cast<std::size_t>(it - awaiting_.begin()));
      return texture.pixels();
    }
    // A gone label's entry may carry the address of a texture made since.
    auto text = std::find_if(texts_.begin(), texts_.end(), [&texture](const WaitingText& t) {
      return t.key == &texture && !t.texture.expired();
    });
    if (text != texts_.end()) {
      if (frameMostlyHidden_ && std::chrono::steady_clock::now() > hiddenUploadsUntil_) {
        leftOut_ = true;
        return nullptr;
      }
      paintWaitingText(text);
    }
  }
  return texture.pixels();
}

// Pictures nobody shows any more go, the longest unused first, until the cache fits its
// budget again; those in use stay whatever the total.
void SdlRenderer::releaseUnusedPictures() {
  std::vector<std::unordered_map<std::string, CachedPicture>::iterator> unused;
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
    // A count of 1 means that only the cache itself holds the texture.
    if (it->second.texture.use_count() == 1) unused.push_back(it);
  }
  std::sort(unused.begin(), unused.end(),
            [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
  for (auto it : unused) {
    if (cachedBytes_ <= cacheBudget_) break;
    cachedBytes_ -= pictureBytes(it->second.texture->size());
    // Must come before the map erase, which destroys both the key compared here and the texture
    // the entry points to.
    std::erase_if(awaiting_, [&it](const AwaitingPicture& a) { return a.path == it->first; });
    pictures_.erase(it);
  }
}

TextImage SdlRenderer::renderText(const TextRequest& request) {
  int pixelSize = std::max(1, static_cast<int>(std::lround(request.fontSize)));
  TTF_Font* font = fonts_.font(request.fontPath, pixelSize, request.text);
  if (!font) return nullptr;
  TextLayout layout = layOutText(*font, request);
  const Size size = layout.size;
  if (std::ceil(size.width) <= 0 || std::ceil(size.height) <= 0) {
    return std::make_shared<SdlTexture>(nullptr, size, alive_);
  }
  std::shared_ptr<SdlTexture> texture = SdlTexture::awaitingPixels(size, alive_);
  rememberWaitingText({texture.get(), texture, font, std::move(layout)});
  return texture;
}

void SdlRenderer::rememberWaitingText(WaitingText text) {
  // Texts laid out and never drawn (a harness that draws few frames) must not pile up.
  if (texts_.size() >= std::max(kTextsBeforeSweep, 2 * textsSweptAt_)) {
    std::erase_if(texts_, [](const WaitingText& t) { return t.texture.expired(); });
    textsSweptAt_ = texts_.size();
  }
  texts_.push_back(std::move(text));
}

void SdlRenderer::paintWaitingTexts() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point until = Clock::now() + kTextSlice;
  while (!texts_.empty() && Clock::now() < until) paintWaitingText(texts_.begin());
}

void SdlRenderer::paintWaitingText(std::deque<WaitingText>::iterator text) {
  const WaitingText waiting = std::move(*text);
  texts_.erase(text);
  std::shared_ptr<SdlTexture> texture = waiting.texture.lock();
  if (!texture) return;
  SurfacePtr pixels = paintText(*waiting.font, waiting.layout);
  texture->fill(pixels ? uploadSurface(*pixels) : nullptr, pixels && isOpaque(*pixels));
}

SDL_Texture* SdlRenderer::uploadSurface(SDL_Surface& surface) {
  SDL_Texture* pixels = SDL_CreateTextureFromSurface(target_, &surface);
  if (!pixels) return nullptr;
  SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(pixels, SDL_ScaleModeLinear);
  return pixels;
}

// --- Drawing. ------------------------------------------------------------------------------

void SdlRenderer::drawTexture(const Texture& texture, const Rect& source,
                              const AffineTransform& toDesign, Size size, Color4B tint) {
  const auto* ours = dynamic_cast<const SdlTexture*>(&texture);
  if (!ours || !ours->belongsTo(alive_)) return;
  if (tint.a == 0 || clippedAway() || size.width == 0 || size.height == 0) return;
  const Size whole = ours->size();
  const Rect part = source.size.width > 0 && source.size.height > 0 ? source : Rect{{0, 0}, whole};

  QuadPlacement placement = placeQuad(toDesign, size, box_);
  if (placement.skewed) {
    SDL_Texture* pixels = readyPixels(*ours);
    if (!pixels) return;
    const float u0 = part.origin.x / whole.width;
    const float u1 = (part.origin.x + part.size.width) / whole.width;
    const float v0 = part.origin.y / whole.height;
    const float v1 = (part.origin.y + part.size.height) / whole.height;
    // Node space is y-up, so the quad's bottom edge takes the picture's bottom rows.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    setBlending(*ours, tint);
    SDL_SetTextureColorMod(pixels, 255, 255, 255);
    SDL_SetTextureAlphaMod(pixels, 255);
    drawGeometry(pixels, toDesign, size, tint, uv);
    return;
  }
  SDL_Rect src{static_cast<int>(std::lround(part.origin.x)),
               static_cast<int>(std::lround(part.origin.y)),
               static_cast<int>(std::lround(part.size.width)),
               static_cast<int>(std::lround(part.size.height))};
  // Only a picture that shows needs its pixels: one scrolled out of sight may still be on
  // its way.
  if (!cropToVisible(placement, src, clips_.back())) return;
  SDL_Texture* pixels = readyPixels(*ours);
  if (!pixels) return;
  setBlending(*ours, tint);
  SDL_SetTextureColorMod(pixels, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(pixels, tint.a);
  if (placement.angle == 0 && placement.flip == SDL_FLIP_NONE) {
    useScaleMode(pixels, SDL_ScaleModeLinear);
    if (software_) {
      // The software renderer cuts a float rectangle's corner and size to whole pixels on
      // their own, so two pictures meeting at an edge could leave a pixel row between them.
      const SDL_Rect snapped = snappedToPixels(placement.dst);
      SDL_RenderCopy(target_, pixels, &src, &snapped);
      return;
    }
    SDL_RenderCopyF(target_, pixels, &src, &placement.dst);
    return;
  }
  // Smooth turning in software costs four times a sharp one and would eat the frame.
  useScaleMode(pixels,
               software_ && placement.angle != 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopyExF(target_, pixels, &src, &placement.dst, placement.angle, &placement.centre,
                    placement.flip);
}

// Call it after readyPixels, as opacity is known only once the pixels are in. An opaque picture
// faded to alpha 128 still blends; at 255 it is copied.
void SdlRenderer::setBlending(const SdlTexture& texture, Color4B tint) {
  const bool blend = !texture.opaque() || tint.a < 255;
  SDL_SetTextureBlendMode(texture.pixels(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderer::fillRect(const AffineTransform& toDesign, Size size, Color4B color) {
  if (color.a == 0 || clippedAway() || size.width == 0 || size.height == 0) return;
  // Any turn, even by 90 degrees, goes through triangles; below this point two opposite corners
  // describe the whole rectangle.
  if (toDesign.b != 0 || toDesign.c != 0) {
    const SDL_FPoint uv[4] = {};
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    drawGeometry(nullptr, toDesign, size, color, uv);
    return;
  }
  const Vec2 a = box_.designToPixel(toDesign.apply({0, 0}));
  const Vec2 b = box_.designToPixel(toDesign.apply({size.width, size.height}));
  // Design y runs upwards and scales may be negative, so either corner can be the upper or left
  // one.
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  // The edges are rounded, not the width, so that neighbours meet without a gap. Left 10.4 and
  // width 5.2 give edges 10 and 16, hence width 6, and a neighbour starting at 15.6 begins at 16
  // too.
  const SDL_Rect rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                      static_cast<int>(std::lround(left + std::fabs(b.x - a.x))) -
                          static_cast<int>(std::lround(left)),
                      static_cast<int>(std::lround(top + std::fabs(b.y - a.y))) -
                          static_cast<int>(std::lround(top))};
  if (color.a < 255 && software_) {
    translucentFill_.fill(target_, rect, {color.r, color.g, color.b, color.a});
    return;
  }
  SDL_SetRenderDrawBlendMode(target_, color.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(target_, &rect);
}

// Turned fills and skewed pictures: triangles through SDL's geometry call, cut to the clip.
void SdlRenderer::drawGeometry(SDL_Texture* texture, const AffineTransform& toDesign, Size size,
                               Color4B color, const SDL_FPoint (&uv)[4]) {
  // The order must match that of `uv`: bottom left, bottom right, top right, top left in y-up node
  // space.
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  std::vector<SDL_Vertex> quad(4);
  for (int i = 0; i < 4; ++i) {
    Vec2 pixel = box_.designToPixel(toDesign.apply(corners[i]));
    quad[i] = {{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, uv[i]};
  }
  std::vector<SDL_Vertex> shown = clipConvexPolygon(quad, clips_.back());
  std::vector<int> fan;
  // Triangles share corner 0: five corners give 0-1-2, 0-2-3 and 0-3-4. Clipping can add corners,
  // so the count is not fixed at four; an empty polygon gives no triangles.
  for (int i = 1; i + 1 < static_cast<int>(shown.size()); ++i) fan.insert(fan.end(), {0, i, i + 1});
  if (fan.empty()) return;
  SDL_RenderGeometry(target_, texture, shown.data(), static_cast<int>(shown.size()), fan.data(),
                     static_cast<int>(fan.size()));
}

// --- Clipping. -----------------------------------------------------------------------------

void SdlRenderer::pushClip(const Rect& designRect) {
  // Cutting with the current clip means a nested one can shrink the visible area but not widen it.
  clips_.push_back(intersect(clips_.back(), box_.designRectToPixels(designRect)));
  applyClip();
}

void SdlRenderer::popClip() {
  // The design area itself stays; an unmatched pop must not open the borders.
  if (clips_.size() > 1) clips_.pop_back();
  applyClip();
}

// An empty clip leaves SDL's previous rectangle in force, so a new drawing method has to test
// clippedAway() first, as drawTexture and fillRect do.
void SdlRenderer::applyClip() {
  const PixelRect& clip = clips_.back();
  if (clip.empty()) return;  // nothing is drawn at all while the clip is empty
  SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetClipRect(target_, &rect);
}

}  // namespace engine
