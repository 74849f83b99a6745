#pragma once

#include "engine/backend.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

namespace engine {

/// Turns a window's SDL events into the engine's input events.
///
/// The left mouse button is touch 0; the wheel turns at the pointer; each finger gets the lowest
/// free id from 1 while it is down. Events SDL synthesises (mouse from touch, touch from mouse) are
/// ignored so one press never arrives twice. The application is in the background while its window
/// is minimised or out of focus; touches still down when it leaves are cancelled. Shown and hidden
/// are not heeded: a window flickers through them while it opens, and minimising reports itself. A
/// close request gives one Quit.
class SdlInputTranslator {
 public:
  /// Maps a point in window coordinates to design points.
  using ToDesign = std::function<Vec2(Vec2)>;

  void translate(const SDL_Event& event, Size windowSize, const ToDesign& toDesign,
                 std::vector<InputEvent>& out);
  /// False: minimising and focus are not heeded (someone else reports the background).
  void setWindowDrivesLifecycle(bool drives) { windowDrivesLifecycle_ = drives; }
  /// False: the keyboard's text, backspace and return are not heeded (someone else reports
  /// typing, as the browser page's own text field does).
  void setKeyboardGivesText(bool gives) { keyboardText_ = gives; }

 private:
  void translateMouse(const SDL_Event& event, const ToDesign& toDesign,
                      std::vector<InputEvent>& out);
  void translateFinger(const SDL_Event& event, Size windowSize, const ToDesign& toDesign,
                       std::vector<InputEvent>& out);
  void translateWheel(const SDL_MouseWheelEvent& wheel, const ToDesign& toDesign,
                      std::vector<InputEvent>& out);
  void translateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& out);
  void translateKeyboard(const SDL_Event& event, std::vector<InputEvent>& out);
  void updateBackground(std::vector<InputEvent>& out);
  void cancelTouches(std::vector<InputEvent>& out);
  int nextFreeTouchId() const;
  void quit(std::vector<InputEvent>& out);

  bool mouseDown_ = false;
  Vec2 lastMousePoint_;
  struct Finger {
    int touchId;
    Vec2 point;
  };
  std::map<SDL_FingerID, Finger> fingers_;
  bool minimised_ = false;
  bool focused_ = true;
  bool inBackground_ = false;
  bool quitSent_ = false;
  bool windowDrivesLifecycle_ = true;
  bool keyboardText_ = true;
};

}  // namespace engine
