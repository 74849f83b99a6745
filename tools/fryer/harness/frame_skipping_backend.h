#pragma once

#include "engine/backend.h"
#include "engine/headless_backend.h"

#include <memory>
#include <string>
#include <vector>

namespace harness {

/// The backend of a scenario: the headless canvas (or a window), with frames that can be left
/// undrawn: while drawing is off, frames are stepped without painting (the game runs the
/// same; pictures and text are still loaded and measured by the real renderer), so long waits
/// cost little. Input comes only from `inject`; a window's own input is dropped, so nobody at
/// the screen can change the run. Main thread only.
class FrameSkippingBackend : public engine::Backend {
 public:
  /// Draws into a new headless canvas of the game's design size.
  FrameSkippingBackend();
  /// Draws into `inner`, a window for instance.
  explicit FrameSkippingBackend(std::unique_ptr<engine::Backend> inner);
  ~FrameSkippingBackend() override;

  /// Off: the following frames paint nothing and the last painted frame stays.
  void setDrawing(bool on) { drawing_ = on; }
  bool isDrawing() const { return drawing_; }
  /// The canvas drawn into, or null when it is a window.
  const engine::HeadlessBackend* headless() const { return headless_; }
  /// Queues an event for the next frame, as if the platform had reported it.
  void inject(const engine::InputEvent& event) { injected_.push_back(event); }

  std::string name() const override { return inner_->name(); }
  void setDesignSize(engine::Size size) override { inner_->setDesignSize(size); }
  engine::Renderer& renderer() override;
  void beginFrame() override;
  void endFrame() override;
  void pollEvents(std::vector<engine::InputEvent>& out) override;
  void waitForNextFrame(double) override {}
  bool saveScreenshot(const std::string& pngPath) override {
    return inner_->saveScreenshot(pngPath);
  }

 private:
  class MeasuringRenderer;

  std::unique_ptr<engine::Backend> inner_;
  const engine::HeadlessBackend* headless_;
  std::unique_ptr<MeasuringRenderer> measuring_;
  std::vector<engine::InputEvent> injected_;
  std::vector<engine::InputEvent> dropped_;
  bool drawing_ = true;
};

}  // namespace harness
