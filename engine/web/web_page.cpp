#include "engine/web_page.h"

#include "engine/browser_storage.h"
#include "engine/director.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "page_keyboard.h"

#include <algorithm>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>

// The browser's side, in page_life.js.
extern "C" {
void engine_page_watch();
int engine_page_hidden();
char* engine_page_origin();
}

namespace engine {
namespace {

constexpr const char* kTag = "WebPage";
// Longest step passed on, as on the desktop: a tab that stalled does not fire every timer.
constexpr double kMaxStep = 0.25;

SdlBackend* pageBackend = nullptr;
double lastFrame = 0;
bool hidden = false;

void saveNow() {
  KvStore::shared().commit();
  BrowserStorage::flush();
}

void frame() {
  const double now = emscripten_get_now() / 1000.0;
  const double step = std::clamp(now - lastFrame, 0.0, kMaxStep);
  lastFrame = now;
  Director& director = Director::instance();
  director.stepFrame(static_cast<float>(step));
  if (director.hasEnded()) {
    emscripten_cancel_main_loop();
    saveNow();
  }
}

void report(InputEvent::Kind kind) {
  InputEvent event;
  event.kind = kind;
  pageBackend->post(event);
}

void enterBackground() {
  log(kTag, "page hidden: background, frames stopped");
  report(InputEvent::Kind::EnterBackground);
  // A hidden page gets no more frames: the background's work is done in this one.
  Director::instance().stepFrame(0);
  saveNow();
  emscripten_pause_main_loop();
}

void enterForeground() {
  log(kTag, "page shown: foreground, frames resumed");
  report(InputEvent::Kind::EnterForeground);
  lastFrame = emscripten_get_now() / 1000.0;
  emscripten_resume_main_loop();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_visibility(int nowHidden) {
  if (pageBackend == nullptr || (nowHidden != 0) == hidden) return;
  hidden = nowHidden != 0;
  if (hidden) {
    enterBackground();
  } else {
    enterForeground();
  }
}

// The page may be gone before the next frame (a tab closed): what the player saw is saved now.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_leaving() {
  if (pageBackend != nullptr) saveNow();
}

void WebPage::run(SdlBackend& backend) {
  pageBackend = &backend;
  backend.setLifecycleSource(SdlBackend::LifecycleSource::Posted);
  usePageKeyboard(backend);
  KvStore::shared().setCommitListener([] { BrowserStorage::flush(); });
  KvStore::shared().setBackingCheck(
      [] { return BrowserStorage::writeProblem(KvStore::shared().path()); });
  engine_page_watch();
  lastFrame = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop(frame, 0, false);
  if (engine_page_hidden() != 0) engine_page_visibility(1);
}

std::string WebPage::origin() {
  std::unique_ptr<char, decltype(&std::free)> text(engine_page_origin(), std::free);
  return text.get();
}

}  // namespace engine
