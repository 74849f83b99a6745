// The browser page's keyboard: the page's own text input (page_keyboard.js) takes the typing
// while text entry is on and posts it to the window's events.
#include "page_keyboard.h"

#include <emscripten/emscripten.h>

extern "C" {
void engine_keyboard_show(int on, double left, double top, double width, double height);
}

namespace engine {
namespace {

SdlBackend* keyboardBackend = nullptr;

void post(InputEvent::Kind kind, const char* text = "") {
  if (keyboardBackend == nullptr) return;
  InputEvent event;
  event.kind = kind;
  event.text = text;
  keyboardBackend->post(event);
}

}  // namespace

void usePageKeyboard(SdlBackend& backend) {
  keyboardBackend = &backend;
  backend.setKeyboard([](bool on, Rect field) {
    // The page counts from the top; design points from the bottom.
    engine_keyboard_show(on ? 1 : 0, field.origin.x, field.origin.y + field.size.height,
                         field.size.width, field.size.height);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void engine_keyboard_typed(const char* text) {
  post(InputEvent::Kind::TextTyped, text);
}
extern "C" EMSCRIPTEN_KEEPALIVE void engine_keyboard_erased() {
  post(InputEvent::Kind::TextErased);
}
extern "C" EMSCRIPTEN_KEEPALIVE void engine_keyboard_entered() {
  post(InputEvent::Kind::TextEntered);
}

}  // namespace engine
