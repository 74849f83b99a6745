#include "engine/headless_backend.h"

#include "common/sdl_handles.h"
#include "common/sdl_renderer.h"
#include "engine/log.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// No alpha channel: a screenshot is what a screen would show.
constexpr Uint32 kCanvasFormat = SDL_PIXELFORMAT_RGB888;

SurfacePtr makeCanvasSurface(Size size) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.width), static_cast<int>(size.height), 32, kCanvasFormat));
  if (surface) SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  return surface;
}

}  // namespace

// Member order is destruction order in reverse: the renderer goes before the SDL renderer
// it draws into, and that before the surface under it.
struct HeadlessBackend::Canvas {
  explicit Canvas(Size canvasSize)
      : size(canvasSize),
        pixels(makeCanvasSurface(size)),
        lastFrame(makeCanvasSurface(size)),
        target(pixels ? SDL_CreateSoftwareRenderer(pixels.get()) : nullptr) {
    if (!target || !lastFrame) {
      // Only running out of memory gets here; there is nothing sensible left to draw with.
      log("Backend", std::string("headless canvas unavailable: ") + SDL_GetError());
      std::abort();
    }
    renderer = std::make_unique<SdlRenderer>(target.get());
  }

  Size size;
  SurfacePtr pixels;
  SurfacePtr lastFrame;
  SdlRendererPtr target;
  std::unique_ptr<SdlRenderer> renderer;
  int finishedFrames = 0;
};

HeadlessBackend::HeadlessBackend(Size canvasSize) : canvas_(std::make_unique<Canvas>(canvasSize)) {}

HeadlessBackend::~HeadlessBackend() = default;

// The canvas stays, so pictures loaded before keep working.
void HeadlessBackend::setDesignSize(Size size) {
  canvas_->renderer->setLetterbox(Letterbox::fit(canvas_->size, size));
}

Renderer& HeadlessBackend::renderer() { return *canvas_->renderer; }

void HeadlessBackend::beginFrame() { canvas_->renderer->beginFrame(); }

void HeadlessBackend::endFrame() {
  // The software renderer queues its work; flush before reading the canvas.
  SDL_RenderFlush(canvas_->target.get());
  SDL_Surface& from = *canvas_->pixels;
  std::memcpy(canvas_->lastFrame->pixels, from.pixels, static_cast<size_t>(from.pitch) * from.h);
  ++canvas_->finishedFrames;
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

bool HeadlessBackend::saveScreenshot(const std::string& pngPath) {
  if (IMG_SavePNG(canvas_->lastFrame.get(), pngPath.c_str()) != 0) {
    log("Backend", "cannot save screenshot \"" + pngPath + "\": " + IMG_GetError());
    return false;
  }
  return true;
}

void HeadlessBackend::inject(const InputEvent& event) { pending_.push_back(event); }

Color4B HeadlessBackend::pixelAt(Vec2 designPoint) const {
  const SDL_Surface* frame = canvas_->lastFrame.get();
  Vec2 pixel = canvas_->renderer->letterbox().designToPixel(designPoint);
  // The pixel whose square [x, x+1) x [y, y+1) in design space holds the point; rows go
  // down, so the upward half-open edge becomes a ceiling.
  int x = static_cast<int>(std::floor(pixel.x));
  int y = static_cast<int>(std::ceil(pixel.y)) - 1;
  if (x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {0, 0, 0, 0};
  Uint32 value = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
  Color4B colour;
  SDL_GetRGB(value, frame->format, &colour.r, &colour.g, &colour.b);
  colour.a = 255;
  return colour;
}

int HeadlessBackend::finishedFrames() const { return canvas_->finishedFrames; }

}  // namespace engine
