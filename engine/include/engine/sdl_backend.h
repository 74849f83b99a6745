#pragma once

#include "engine/backend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The desktop window backend: one resizable window showing the whole design area scaled
/// uniformly to fit, with black borders (no cropping, no distortion). The mouse is touch 0,
/// fingers are touches from 1, all in design points. Minimising or leaving the window sends
/// the application to the background; closing it quits. Main thread only.
class SdlBackend : public Backend {
 public:
  /// Opens the window titled `title`, shaped like `designSize` (design points) and sized to
  /// fit the display (at most 90% of its usable height). Null when there is no display or no
  /// renderer; `whyNot` then gets a one-line reason, which is also logged.
  static std::unique_ptr<SdlBackend> create(const std::string& title, Size designSize,
                                            std::string* whyNot = nullptr);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::string name() const override { return "sdl"; }
  void setDesignSize(Size size) override;
  Renderer& renderer() override;

  void beginFrame() override;
  /// Shows the frame in the window.
  void endFrame() override;
  void pollEvents(std::vector<InputEvent>& out) override;
  /// Sleeps until the next frame is due (no busy waiting).
  void waitForNextFrame(double interval) override;
  /// Writes the design area of the last finished frame, at the window's resolution.
  bool saveScreenshot(const std::string& pngPath) override;

  /// The design point under a point of the window (window coordinates, origin top left).
  Vec2 windowToDesign(Vec2 windowPoint) const;
  /// The window's size in window coordinates.
  Size windowSize() const;
  void setWindowSize(Size size);
  /// The SDL renderer in use ("opengl", "software" ...).
  std::string rendererName() const;

  /// Where the background and the foreground come from: the window (minimised or out of
  /// focus is the background), or only the events given to `post` (a browser page, whose
  /// visibility says it; losing focus to another part of the page is no background there).
  enum class LifecycleSource { Window, Posted };
  void setLifecycleSource(LifecycleSource source);
  /// An event reported from outside the window, handed out with the next `pollEvents`.
  void post(const InputEvent& event);
  /// Who takes the typing while text entry is on: SDL's own text input (a desktop window, the
  /// default) or `keyboard` (a browser page's own field, which reports through `post`).
  using Keyboard = std::function<void(bool on, Rect fieldArea)>;
  void setKeyboard(Keyboard keyboard);
  void setTextEntry(bool on, Rect fieldArea) override;

 private:
  struct Window;
  explicit SdlBackend(std::unique_ptr<Window> window);
  std::unique_ptr<Window> window_;
};

}  // namespace engine
