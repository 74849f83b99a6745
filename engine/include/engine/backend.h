#pragma once

#include "engine/geometry.h"
#include "engine/renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One thing the platform reports between frames.
struct InputEvent {
  enum class Kind {
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    Wheel,
    EnterBackground,
    EnterForeground,
    Quit,
    TextTyped,    ///< `text` typed (UTF-8) while text entry is on
    TextErased,   ///< the last character erased (backspace)
    TextEntered,  ///< the entry finished (return / the keyboard's done key)
  };
  Kind kind = Kind::Quit;
  int touchId = 0;  ///< stable for one finger (the mouse is touch 0)
  Vec2 point;       ///< design points (the pointer's, for a wheel)
  /// Wheel only: notches turned, x to the right, y away from the user (fractions from a
  /// touchpad).
  Vec2 wheel{};
  std::string text = {};  ///< TextTyped only
};

/// The whole platform contract: a place to draw, frame pacing and input. Each backend
/// (headless, sdl) lives in its own folder and implements exactly this.
class Backend {
 public:
  virtual ~Backend() = default;

  /// Name for logs ("headless", "sdl").
  virtual std::string name() const = 0;
  /// The design area the application lays its screens out in; set before the first frame.
  virtual void setDesignSize(Size size) = 0;
  virtual Renderer& renderer() = 0;

  /// Starts a frame: clears the design area to black.
  virtual void beginFrame() = 0;
  /// Ends a frame: presents it (the window) or keeps it for screenshots (headless).
  virtual void endFrame() = 0;
  /// Moves the events gathered since the last call into `out` (appending).
  virtual void pollEvents(std::vector<InputEvent>& out) = 0;
  /// Sleeps until the next frame is due; `interval` in seconds. Headless returns at once.
  virtual void waitForNextFrame(double interval) = 0;
  /// Writes the last finished frame as PNG; false with a logged reason on failure.
  virtual bool saveScreenshot(const std::string& pngPath) = 0;
  /// Text entry switched on (with the field's design area, where a phone's keyboard must leave
  /// room) or off; from then on typed text arrives as TextTyped events. Default: no keyboard.
  virtual void setTextEntry(bool /*on*/, Rect /*fieldArea*/) {}
};

}  // namespace engine
