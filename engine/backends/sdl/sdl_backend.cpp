#include "engine/sdl_backend.h"

#include "common/letterbox.h"
#include "common/sdl_handles.h"
#include "common/sdl_renderer.h"
#include "engine/log.h"
#include "sdl/drawing_density.h"
#include "sdl/frame_pacer.h"
#include "sdl/renderer_choice.h"
#include "sdl/sdl_input.h"
#include "sdl/window_size.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace engine {
namespace {

// Takes the video subsystem for as long as it lives; audio may hold SDL too.
struct VideoSubsystem {
  VideoSubsystem() : started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  ~VideoSubsystem() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  bool started;
};

// SDL falls back to drivers that draw nowhere; a window there would run unseen, so they count
// only when asked for by name (tests use the dummy driver).
bool drawsNowhereUnasked() {
  const char* current = SDL_GetCurrentVideoDriver();
  if (current == nullptr) return true;
  std::string driver = current;
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked == nullptr || std::string(asked).find(driver) == std::string::npos;
}

Size usableDisplaySize() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
  return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

// Accelerated where there is a graphics device; SDL's software renderer everywhere else, and
// where the accelerated one fails (a dummy driver refuses it outright). A renderer the user
// names in SDL_RENDER_DRIVER is SDL's to pick.
SDL_Renderer* createRenderer(SDL_Window* window) {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
    if (SDL_Renderer* named = SDL_CreateRenderer(window, -1, 0)) return named;
  } else if (hasGraphicsDevice()) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
      return accelerated;
    }
  } else {
    // Else SDL opens an OpenGL context only to decide how to show the software frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Members are destroyed bottom up: the renderer before its SDL renderer, that before the
// window, and the video subsystem last.
struct SdlBackend::Window {
  VideoSubsystem video;
  SdlWindowPtr window;
  SdlRendererPtr target;
  SdlTexturePtr frame;  // the frame is drawn here, so a screenshot can read it after showing
  Size frameSize;
  std::unique_ptr<SdlRenderer> renderer;
  Size design;
  SdlInputTranslator input;
  std::vector<InputEvent> posted;
  SdlBackend::Keyboard keyboard;
  FramePacer pacer;

  Size outputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(target.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  Size windowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  Letterbox letterbox() const { return Letterbox::fit(outputSize(), design); }

  // Window coordinates differ from output pixels on high-density displays.
  Vec2 windowToDesign(Vec2 point) const {
    Size window = windowSize();
    Size output = outputSize();
    float sx = window.width > 0 ? output.width / window.width : 1;
    float sy = window.height > 0 ? output.height / window.height : 1;
    return letterbox().pixelToDesign({point.x * sx, point.y * sy});
  }

  // Keeps the frame texture the size of the output; false when it cannot be made.
  bool prepareFrameTexture() {
    Size output = outputSize();
    if (frame && output == frameSize) return true;
    frame.reset(SDL_CreateTexture(target.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  static_cast<int>(output.width), static_cast<int>(output.height)));
    frameSize = output;
    if (!frame) logOnce("sdl-frame", "Backend", std::string("no frame texture: ") + SDL_GetError());
    return frame != nullptr;
  }
};

std::unique_ptr<SdlBackend> SdlBackend::create(const std::string& title, Size designSize,
                                               std::string* whyNot) {
  auto fail = [whyNot](const std::string& reason) -> std::unique_ptr<SdlBackend> {
    log("Backend", reason);
    if (whyNot) *whyNot = reason;
    return nullptr;
  };
  auto w = std::make_unique<Window>();
  w->design = designSize;
  if (!w->video.started) return fail(std::string("no display: ") + SDL_GetError());
  if (SDL_GetNumVideoDisplays() < 1) return fail("no display: the video driver reports none");
  if (drawsNowhereUnasked()) {
    return fail(std::string("no display: only SDL's \"") + SDL_GetCurrentVideoDriver() +
                "\" driver is available");
  }
  fitDrawingDensity(w->design);
  Size size = initialWindowSize(usableDisplaySize(), w->design);
  w->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!w->window) return fail(std::string("cannot open a window: ") + SDL_GetError());
  w->target.reset(createRenderer(w->window.get()));
  if (!w->target) return fail(std::string("cannot draw in the window: ") + SDL_GetError());
  w->renderer = std::make_unique<SdlRenderer>(w->target.get());
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(w)));
}

SdlBackend::SdlBackend(std::unique_ptr<Window> window) : window_(std::move(window)) {}

SdlBackend::~SdlBackend() = default;

void SdlBackend::setDesignSize(Size size) {
  window_->design = size;
  fitDrawingDensity(size);
}

Renderer& SdlBackend::renderer() { return *window_->renderer; }

void SdlBackend::beginFrame() {
  Window& w = *window_;
  SDL_SetRenderTarget(w.target.get(), w.prepareFrameTexture() ? w.frame.get() : nullptr);
  w.renderer->setLetterbox(w.letterbox());
  w.renderer->beginFrame();
}

void SdlBackend::endFrame() {
  Window& w = *window_;
  if (w.frame) {
    SDL_SetRenderTarget(w.target.get(), nullptr);
    SDL_RenderSetClipRect(w.target.get(), nullptr);
    SDL_RenderCopy(w.target.get(), w.frame.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(w.target.get());
}

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
  Window& w = *window_;
  auto toDesign = [&w](Vec2 p) { return w.windowToDesign(p); };
  SDL_Event event;
  while (SDL_PollEvent(&event)) w.input.translate(event, w.windowSize(), toDesign, out);
  out.insert(out.end(), w.posted.begin(), w.posted.end());
  w.posted.clear();
}

void SdlBackend::setLifecycleSource(LifecycleSource source) {
  window_->input.setWindowDrivesLifecycle(source == LifecycleSource::Window);
}

void SdlBackend::post(const InputEvent& event) { window_->posted.push_back(event); }

void SdlBackend::setKeyboard(Keyboard keyboard) {
  window_->keyboard = std::move(keyboard);
  window_->input.setKeyboardGivesText(!window_->keyboard);
}

void SdlBackend::setTextEntry(bool on, Rect fieldArea) {
  if (window_->keyboard) {
    window_->keyboard(on, fieldArea);
  } else if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void SdlBackend::waitForNextFrame(double interval) { window_->pacer.waitForNextFrame(interval); }

bool SdlBackend::saveScreenshot(const std::string& pngPath) {
  Window& w = *window_;
  auto fail = [&](const std::string& why) {
    log("Backend", "cannot save screenshot \"" + pngPath + "\": " + why);
    return false;
  };
  if (!w.frame) return fail("no frame drawn yet");
  PixelRect area = Letterbox::fit(w.frameSize, w.design).area();
  SurfacePtr shot = makeArgbSurface(area.w, area.h);
  if (!shot) return fail("out of memory");
  SDL_SetRenderTarget(w.target.get(), w.frame.get());
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  int read = SDL_RenderReadPixels(w.target.get(), &rect, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                  shot->pitch);
  SDL_SetRenderTarget(w.target.get(), nullptr);
  if (read != 0) return fail(SDL_GetError());
  // Alpha in the frame says nothing about the picture; keep the PNG opaque.
  SurfacePtr opaque(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGB888, 0));
  if (!opaque) return fail(SDL_GetError());
  if (IMG_SavePNG(opaque.get(), pngPath.c_str()) != 0) return fail(IMG_GetError());
  return true;
}

Vec2 SdlBackend::windowToDesign(Vec2 windowPoint) const {
  return window_->windowToDesign(windowPoint);
}

Size SdlBackend::windowSize() const { return window_->windowSize(); }

void SdlBackend::setWindowSize(Size size) {
  SDL_SetWindowSize(window_->window.get(), static_cast<int>(size.width),
                    static_cast<int>(size.height));
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(window_->target.get(), &info) != 0) return "unknown";
  return info.name;
}

}  // namespace engine
