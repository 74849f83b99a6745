// The session's world in a browser page (the screen tour's page): the resource folders from
// the page's packs, the page's own canvas, and the maker's server the page came from. A
// request's answer comes from the browser, which only answers while the page's thread is
// free, so the frames wait for it by giving the thread back (emscripten_sleep).
#include "app/app_delegate.h"
#include "app/game_startup.h"
#include "engine/device_clock.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/sdl_backend.h"
#include "engine/web_page.h"
#include "session.h"

#include <chrono>
#include <emscripten/em_asm.h>
#include <emscripten/emscripten.h>

namespace harness {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A loopback answer takes milliseconds; this is only reached when something is badly wrong.
constexpr auto kSettleLimit = std::chrono::seconds(10);
constexpr const char* kTag = "harness";

}  // namespace

std::unique_ptr<engine::Backend> Session::makeBackend(const Options&, std::string& why) {
  return engine::SdlBackend::create(AppDelegate::kWindowTitle, AppDelegate::kDesignSize, &why);
}

std::string Session::resourceFolder() { return "/resources"; }

bool Session::startServer(const Options&, std::string& why) {
  const std::string origin = engine::WebPage::origin();
  if (origin.empty()) {
    why = "the page has no origin: serve it with the maker's server";
    return false;
  }
  game_->settings().useEmbeddedServer(origin);
  return true;
}

void Session::stopServer() {}

void Session::settleRequests() {
  engine::HttpClient& http = engine::HttpClient::instance();
  // The page's time server answers with the device clock, as the embedded server does; the
  // page reads it here, since the game cannot be called into while it waits.
  EM_ASM({ Module["deviceClock"] = $0; }, static_cast<double>(engine::DeviceClock::now()));
  const auto deadline = SteadyClock::now() + kSettleLimit;
  while (http.requestsInFlight() > 0) {
    if (SteadyClock::now() >= deadline) {
      engine::logOnce("harness-settle", kTag,
                      "an HTTP request took more than 10 s to answer; frames go on without it");
      return;
    }
    emscripten_sleep(1);
  }
}

}  // namespace harness
