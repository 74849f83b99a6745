#include "frame_skipping_backend.h"

namespace harness {

/// Loads and measures through the real renderer; draws nothing.
class FrameSkippingBackend::MeasuringRenderer : public engine::Renderer {
 public:
  explicit MeasuringRenderer(engine::HeadlessBackend& real) : real_(real) {}

  std::shared_ptr<engine::Texture> loadTexture(const std::string& fullPath) override {
    return real_.renderer().loadTexture(fullPath);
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
  engine::HeadlessBackend& real_;
};

FrameSkippingBackend::FrameSkippingBackend()
    : measuring_(std::make_unique<MeasuringRenderer>(headless_)) {}

FrameSkippingBackend::~FrameSkippingBackend() = default;

engine::Renderer& FrameSkippingBackend::renderer() {
  return drawing_ ? headless_.renderer() : *measuring_;
}

void FrameSkippingBackend::beginFrame() {
  if (drawing_) headless_.beginFrame();
}

void FrameSkippingBackend::endFrame() {
  if (drawing_) headless_.endFrame();
}

}  // namespace harness
