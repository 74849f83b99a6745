#pragma once

#include "engine/headless_backend.h"

#include <memory>
#include <string>
#include <vector>

namespace harness {

/// The headless backend, with frames that can be left undrawn: while drawing is off, frames
/// are stepped without painting the canvas (the game runs the same; pictures and text are
/// still loaded and measured by the real renderer), so long waits cost little. Main thread
/// only.
class FrameSkippingBackend : public engine::Backend {
 public:
  FrameSkippingBackend();
  ~FrameSkippingBackend() override;

  /// Off: the following frames paint nothing and the last painted frame stays.
  void setDrawing(bool on) { drawing_ = on; }
  bool isDrawing() const { return drawing_; }
  engine::HeadlessBackend& headless() { return headless_; }

  std::string name() const override { return headless_.name(); }
  void setDesignSize(engine::Size size) override { headless_.setDesignSize(size); }
  engine::Renderer& renderer() override;
  void beginFrame() override;
  void endFrame() override;
  void pollEvents(std::vector<engine::InputEvent>& out) override { headless_.pollEvents(out); }
  void waitForNextFrame(double) override {}
  bool saveScreenshot(const std::string& pngPath) override {
    return headless_.saveScreenshot(pngPath);
  }

 private:
  class MeasuringRenderer;

  engine::HeadlessBackend headless_;
  std::unique_ptr<MeasuringRenderer> measuring_;
  bool drawing_ = true;
};

}  // namespace harness
