#pragma once

#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/main_thread_queue.h"
#include "server/maker_server.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace screen_test {

/// Steps frames of `frame` seconds until `done` holds, a millisecond of real time apart so that
/// answers from other threads can come in; false once 10 s of real time have passed.
inline bool framesUntil(float frame, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Director::instance().stepFrame(frame);
  }
  return true;
}

/// No request on its way and no answer waiting for the main thread.
inline bool everyAnswerDelivered() {
  return engine::HttpClient::instance().requestsInFlight() == 0 &&
         engine::MainThreadQueue::instance().pending() == 0;
}

/// `server` has been asked for `path` at least `requests` times and the game has every answer.
inline bool answered(const MakerServer& server, const std::string& path, int requests) {
  return server.requestCount(path) >= requests && everyAnswerDelivered();
}

}  // namespace screen_test
