#pragma once

#include "engine/backend.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The backend without a window: frames are drawn into an offscreen software canvas of a
/// size fixed at construction (one pixel per design point when the design size is the same;
/// another design size is fitted in with borders), input comes only from `inject`, and frames
/// follow each other at once (a fixed step, so runs are deterministic). Needs no display and no
/// video subsystem. Main thread only.
class HeadlessBackend : public Backend {
 public:
  /// `canvasSize`: pixels, whole numbers.
  explicit HeadlessBackend(Size canvasSize);
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  std::string name() const override { return "headless"; }
  void setDesignSize(Size size) override;
  Renderer& renderer() override;

  void beginFrame() override;
  void endFrame() override;
  void pollEvents(std::vector<InputEvent>& out) override;
  void waitForNextFrame(double) override {}
  /// Writes the last finished frame (black before the first one).
  bool saveScreenshot(const std::string& pngPath) override;

  /// Queues an event for the next `pollEvents`, as if the platform had reported it.
  void inject(const InputEvent& event);
  /// The colour of the last finished frame at a design point (alpha 0 outside the canvas).
  Color4B pixelAt(Vec2 designPoint) const;
  /// Frames finished so far.
  int finishedFrames() const;

 private:
  struct Canvas;
  std::unique_ptr<Canvas> canvas_;
  std::vector<InputEvent> pending_;
};

}  // namespace engine
