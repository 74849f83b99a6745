/*
 * Sorts SDL events by type, drops the ones that do not apply and appends the rest to the caller's
 * list, with points mapped through the caller's function. The mouse button, the fingers and the
 * window's state are remembered between calls, since many events count only against what came
 * before them. Window events feed two flags that together decide the background. Going there
 * cancels the held touches, and mouse, wheel, finger and keyboard input is dropped until the
 * return.
 */
#include "sdl/sdl_input.h"

namespace engine {
namespace {

InputEvent touch(InputEvent::Kind kind, int id, Vec2 point) {
  InputEvent e;
  e.kind = kind;
  e.touchId = id;
  e.point = point;
  return e;
}

InputEvent lifecycle(InputEvent::Kind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}

}  // namespace

void SdlInputTranslator::translate(const SDL_Event& event, Size windowSize,
                                   const ToDesign& toDesign, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      translateMouse(event, toDesign, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      translateFinger(event, windowSize, toDesign, out);
      break;
    case SDL_MOUSEWHEEL:
      translateWheel(event.wheel, toDesign, out);
      break;
    case SDL_WINDOWEVENT:
      translateWindow(event.window, out);
      break;
    case SDL_QUIT:
      quit(out);
      break;
    case SDL_TEXTINPUT:
    case SDL_KEYDOWN:
      // Text and key events share one switch, so either both reach the engine or neither does.
      if (keyboardText_) translateKeyboard(event, out);
      break;
    default:
      break;
  }
}

void SdlInputTranslator::translateKeyboard(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (inBackground_) return;
  InputEvent typed;
  if (event.type == SDL_TEXTINPUT) {
    typed.kind = InputEvent::Kind::TextTyped;
    typed.text = event.text.text;
  } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
    typed.kind = InputEvent::Kind::TextErased;
  } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
    typed.kind = InputEvent::Kind::TextEntered;
  } else {
    return;
  }
  out.push_back(typed);
}

void SdlInputTranslator::translateMouse(const SDL_Event& event, const ToDesign& toDesign,
                                        std::vector<InputEvent>& out) {
  if (inBackground_) return;
  if (event.type == SDL_MOUSEMOTION) {
    // Motion matters only as a drag: with no button held it gives no event.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
    lastMousePoint_ = toDesign({float(event.motion.x), float(event.motion.y)});
    out.push_back(touch(InputEvent::Kind::TouchMoved, 0, lastMousePoint_));
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // A repeated press, or a release without a press, changes nothing. This also swallows the
  // release that follows a cancelled touch, so touch 0 gets no TouchEnded after its
  // TouchCancelled.
  if (down == mouseDown_) return;
  mouseDown_ = down;
  lastMousePoint_ = toDesign({float(button.x), float(button.y)});
  out.push_back(touch(down ? InputEvent::Kind::TouchBegan : InputEvent::Kind::TouchEnded, 0,
                      lastMousePoint_));
}

void SdlInputTranslator::translateWheel(const SDL_MouseWheelEvent& wheel, const ToDesign& toDesign,
                                        std::vector<InputEvent>& out) {
  if (inBackground_ || wheel.which == SDL_TOUCH_MOUSEID) return;
  // Natural scrolling reports the wheel reversed; the content should still follow the hand.
  const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  InputEvent e =
      touch(InputEvent::Kind::Wheel, 0, toDesign({float(wheel.mouseX), float(wheel.mouseY)}));
  e.wheel = {sign * wheel.preciseX, sign * wheel.preciseY};
  if (e.wheel == Vec2{}) return;
  out.push_back(e);
}

void SdlInputTranslator::translateFinger(const SDL_Event& event, Size windowSize,
                                         const ToDesign& toDesign, std::vector<InputEvent>& out) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (f.touchId == SDL_MOUSE_TOUCHID || inBackground_) return;
  // Finger positions come as fractions of the window.
  Vec2 point = toDesign({f.x * windowSize.width, f.y * windowSize.height});
  auto it = fingers_.find(f.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    // A second down for a finger already held would otherwise take a new id and leave the first
    // touch without an end.
    if (it != fingers_.end()) return;
    int id = nextFreeTouchId();
    fingers_[f.fingerId] = {id, point};
    out.push_back(touch(InputEvent::Kind::TouchBegan, id, point));
    return;
  }
  // Moves and lifts of a finger not in the map are dropped, such as one cancelled on the way to
  // the background while still on the glass.
  if (it == fingers_.end()) return;
  int id = it->second.touchId;
  if (event.type == SDL_FINGERMOTION) {
    it->second.point = point;
    out.push_back(touch(InputEvent::Kind::TouchMoved, id, point));
  } else {
    fingers_.erase(it);
    out.push_back(touch(InputEvent::Kind::TouchEnded, id, point));
  }
}

// Tries ids from 1 upwards against the fingers held: with 1 and 3 taken it returns 2. The map is
// finite, so the loop ends. Id 0 is left to the mouse.
int SdlInputTranslator::nextFreeTouchId() const {
  for (int id = 1;; ++id) {
    bool taken = false;
    for (const auto& [finger, state] : fingers_) taken = taken || state.touchId == id;
    if (!taken) return id;
  }
}

void SdlInputTranslator::translateWindow(const SDL_WindowEvent& event,
                                         std::vector<InputEvent>& out) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Only the minimised flag is cleared; a window restored without focus still counts as
      // background.
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit(out);
      return;
    default:
      return;
  }
  updateBackground(out);
}

void SdlInputTranslator::updateBackground(std::vector<InputEvent>& out) {
  // The two flags are kept up to date even when the window does not drive the lifecycle; only the
  // switch and its events are held back.
  if (!windowDrivesLifecycle_) return;
  bool background = minimised_ || !focused_;
  // Minimising often brings a focus loss as well; comparing with the last state turns the pair
  // into one EnterBackground.
  if (background == inBackground_) return;
  inBackground_ = background;
  // The cancellations go out first, so the receiver has no touch open when EnterBackground
  // arrives.
  if (background) cancelTouches(out);
  out.push_back(lifecycle(background ? InputEvent::Kind::EnterBackground
                                     : InputEvent::Kind::EnterForeground));
}

void SdlInputTranslator::cancelTouches(std::vector<InputEvent>& out) {
  if (mouseDown_) out.push_back(touch(InputEvent::Kind::TouchCancelled, 0, lastMousePoint_));
  mouseDown_ = false;
  for (const auto& [finger, state] : fingers_) {
    out.push_back(touch(InputEvent::Kind::TouchCancelled, state.touchId, state.point));
  }
  fingers_.clear();
}

void SdlInputTranslator::quit(std::vector<InputEvent>& out) {
  // Closing the last window makes SDL send both a close event and SDL_QUIT; the flag is never
  // reset, so the second adds nothing.
  if (quitSent_) return;
  quitSent_ = true;
  out.push_back(lifecycle(InputEvent::Kind::Quit));
}

}  // namespace engine
