// The browser's HttpClient (engine/web) against a running maker's server, in node, whose fetch
// is the browser's: node http_client_fetch_test.js http://127.0.0.1:PORT
// Each case sends its requests and waits, frame by frame, until its answers are in or a few
// seconds have gone; a case that fails prints why and the run exits non-zero.
#include "engine/http_client.h"
#include "engine/main_thread_queue.h"

#include <cstdio>
#include <emscripten/emscripten.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// Wall-clock seconds a case may take; well above the 500 ms total time-out set by the silent
// server's case, so the client's own failure arrives first.
constexpr double kCaseSeconds = 5.0;

// clang-format off
// A server that takes connections and never answers, for the time-out.
EM_JS(void, start_silent_server, (), {
  const server = require('net').createServer(() => {});
  server.listen(0, '127.0.0.1', () => { Module.silentPort = server.address().port; });
  server.unref();
});
// Gives 0 until the listen callback has run, which can only happen once control is back in the
// event loop.
EM_JS(int, silent_port, (), { return Module.silentPort || 0; });
// clang-format on

std::string base;
// True only while frame() drains the main thread's queue, which lets a callback record whether it
// was called from there.
bool draining = false;

// Shared between the running case and its callbacks. A late callback of an earlier case writes
// into the Answer it captured, not into that of the current case.
struct Answer {
  std::optional<HttpResponse> response;
  bool deliveredByTheQueue = false;
};

/// Sends `url` and keeps what comes back in `answer`.
void get(const std::string& url, const std::shared_ptr<Answer>& answer,
         std::weak_ptr<void> owner = {}) {
  HttpClient::instance().send(
      HttpRequest{url, {"Accept: text/html"}, "tag"},
      [answer](const HttpResponse& response) {
        answer->response = response;
        answer->deliveredByTheQueue = draining;
      },
      std::move(owner));
}

// frame() calls start once, then done on each frame, and check only after done has held on two
// frames running. A case that runs out of time is never checked.
struct Case {
  const char* name;
  /// Sends; called once.
  std::function<void()> start;
  /// True once everything the case waits for is in.
  std::function<bool()> done;
  /// "" when the case holds, else why not.
  std::function<std::string()> check;
};

// Replaced by frame() before each start, so a case always begins without a response.
std::shared_ptr<Answer> answer;
// Kept outside the case so that it outlives the capture in send and the case alone decides when
// the owner goes.
std::shared_ptr<int> owner;

/// `withBody`: a refusal's body comes with it (a status outside 2xx); else no body at all.
std::string expectFailure(const HttpResponse& r, long status, const std::string& errorStart,
                          bool withBody = false) {
  if (r.succeeded) return "succeeded";
  if (r.statusCode != status) return "status " + std::to_string(r.statusCode);
  if (r.error.rfind(errorStart, 0) != 0) return "error \"" + r.error + "\"";
  if (r.body.empty() == withBody) return withBody ? "no body came" : "a body came with the failure";
  return "";
}

bool answered() { return answer->response.has_value(); }
// The end condition for cases that expect silence; waiting for an answer there would always run
// into the time limit.
bool nothingInFlight() { return HttpClient::instance().requestsInFlight() == 0; }

std::vector<Case> cases() {
  return {
      {"an answer comes through the main thread's queue with its body and tag",
       [] { get(base + "/gettime", answer); }, answered,
       [] {
         const HttpResponse& r = *answer->response;
         const std::string body(r.body.begin(), r.body.end());
         if (!r.succeeded || r.statusCode != 200) return "failed: " + r.error;
         if (body.find("\"time\": ") == std::string::npos) return "body " + body;
         if (r.tag != "tag") return "tag " + r.tag;
         if (!answer->deliveredByTheQueue) return std::string("answered outside the queue");
         return std::string();
       }},
      {"a status outside 2xx fails with its status", [] { get(base + "/apps/none.html", answer); },
       answered, [] { return expectFailure(*answer->response, 404, "HTTP 404", true); }},
      {"a body past the limit fails",
       [] {
         HttpClient::instance().setMaxBodyBytes(64);
         get(base + "/apps/frydle_kiyaku.html", answer);
       },
       answered,
       [] {
         HttpClient::instance().setMaxBodyBytes(HttpClient::kDefaultMaxBodyBytes);
         return expectFailure(*answer->response, 200, "response too large");
       }},
      {"a server that never answers times out",
       [] {
         HttpClient::instance().setTimeouts(std::chrono::milliseconds(300),
                                            std::chrono::milliseconds(500));
         get("http://127.0.0.1:" + std::to_string(silent_port()) + "/gettime", answer);
       },
       answered,
       [] {
         HttpClient::instance().setTimeouts(HttpClient::kDefaultConnectTimeout,
                                            HttpClient::kDefaultTotalTimeout);
         return expectFailure(*answer->response, 0, "timed out");
       }},
      {"an address that is not http or https is refused", [] { get("ftp://127.0.0.1/", answer); },
       answered,
       [] { return expectFailure(*answer->response, 0, "unsupported URL: ftp://127.0.0.1/"); }},
      {"the answer for an owner that is gone is dropped",
       [] {
         owner = std::make_shared<int>(1);
         get(base + "/gettime", answer, owner);
         owner.reset();
       },
       nothingInFlight,
       [] { return answered() ? std::string("answered a gone owner") : std::string(); }},
      {"cancelled requests never answer",
       [] {
         get(base + "/gettime", answer);
         get(base + "/apps/frydle_kiyaku.html", answer);
         HttpClient::instance().cancelAll();
       },
       nothingInFlight,
       [] { return answered() ? std::string("answered after cancelAll") : std::string(); }},
  };
}

std::vector<Case> all;
std::size_t current = 0;
bool started = false;
double startedAt = 0;
int failures = 0;

// Clearing `started` makes the next frame begin the next case. After a time-out check is skipped,
// because it may read a response that never came.
void finishCase(bool timedOut) {
  const Case& c = all[current];
  const std::string why = timedOut ? "no answer in time" : c.check();
  std::printf("%s: %s%s\n", why.empty() ? "ok" : "FAILED", c.name,
              why.empty() ? "" : (" (" + why + ")").c_str());
  if (!why.empty()) ++failures;
  ++current;
  started = false;
}

void frame() {
  if (current == all.size()) {
    std::printf("%d of %zu cases failed\n", failures, all.size());
    // The main loop would keep the program alive after the last case, so the exit is forced; its
    // code tells the caller whether any case failed.
    emscripten_force_exit(failures == 0 ? 0 : 1);
    return;
  }
  if (!started) {
    // No case starts before the silent server has its port; returning lets the event loop run the
    // listen callback.
    if (silent_port() == 0) return;
    answer = std::make_shared<Answer>();
    started = true;
    // emscripten_get_now() counts milliseconds, the limit seconds.
    startedAt = emscripten_get_now() / 1000;
    all[current].start();
  }
  draining = true;
  engine::MainThreadQueue::instance().drain();
  draining = false;
  // One more frame after "done", so that anything still queued would have been delivered.
  static bool sawDone = false;
  if (all[current].done()) {
    if (sawDone) {
      // The flag is static and so shared by all cases; left set, it would cost the next case its
      // extra frame.
      sawDone = false;
      finishCase(false);
    } else {
      sawDone = true;
    }
  } else if (emscripten_get_now() / 1000 - startedAt > kCaseSeconds) {
    // Reached only while done() is false, so an answer that comes in on the last frame still gets
    // its check.
    finishCase(true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: node http_client_fetch_test.js http://HOST:PORT\n");
    return 2;
  }
  base = argv[1];
  all = cases();
  start_silent_server();
  // Without the simulated endless loop this call returns and main ends, while frame() goes on
  // being called from the event loop, where fetch and the silent server do their work.
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
