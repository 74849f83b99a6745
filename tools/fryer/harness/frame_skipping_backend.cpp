/*
 * Wraps a real backend so that frames can run without being drawn. While drawing_ is false, frame
 * calls stop here and the renderer handed out still loads textures and measures text through the
 * real one, so layout keeps its true sizes. Input comes from injected events alone. drawing_ must
 * not change between beginFrame and endFrame, or the inner backend gets one without the other.
 */
#include "frame_skipping_backend.h"

#include "app/app_delegate.h"

namespace harness {

/// Loads and measures through the real renderer; draws nothing.
class FrameSkippingBackend::MeasuringRenderer : public engine::Renderer {
 public:
  explicit MeasuringRenderer(engine::Backend& real) : real_(real) {}

  std::shared_ptr<engine::Texture> loadTexture(const std::string& fullPath) override {
    return real_.renderer().loadTexture(fullPath);
  }
  void reloadPicture(const std::string& fullPath) override {
    real_.renderer().reloadPicture(fullPath);
  }
  engine::TextImage renderText(const engine::TextRequest& request) override {
    return real_.renderer().renderText(request);
  }
  void drawTexture(const engine::Texture&, const engine::Rect&, const engine::AffineTransform&,
                   engine::Size, engine::Color4B) override {}
  void fillRect(const engine::AffineTransform&, engine::Size, engine::Color4B) override {}
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}

 private:
  engine::Backend& real_;
};

FrameSkippingBackend::FrameSkippingBackend()
    : FrameSkippingBackend(std::make_unique<engine::HeadlessBackend>(AppDelegate::kDesignSize)) {}

// headless_ is null when the inner backend is of another kind. Both it and measuring_ read inner_,
// which must therefore be declared before them.
FrameSkippingBackend::FrameSkippingBackend(std::unique_ptr<engine::Backend> inner)
    : inner_(std::move(inner)),
      headless_(dynamic_cast<const engine::HeadlessBackend*>(inner_.get())),
      measuring_(std::make_unique<MeasuringRenderer>(*inner_)) {}

// Defined here, where MeasuringRenderer is complete, as its unique_ptr needs to delete it.
FrameSkippingBackend::~FrameSkippingBackend() = default;

engine::Renderer& FrameSkippingBackend::renderer() {
  return drawing_ ? inner_->renderer() : *measuring_;
}

void FrameSkippingBackend::beginFrame() {
  if (drawing_) inner_->beginFrame();
}

void FrameSkippingBackend::endFrame() {
  if (drawing_) inner_->endFrame();
}

void FrameSkippingBackend::pollEvents(std::vector<engine::InputEvent>& out) {
  // A window's queue is still emptied, or it would stop answering its desktop.
  dropped_.clear();
  inner_->pollEvents(dropped_);
  // Injected events are handed over in their stored order, then cleared so that each arrives once.
  out.insert(out.end(), injected_.begin(), injected_.end());
  injected_.clear();
}

}  // namespace harness
