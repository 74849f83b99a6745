/*
 * Runs a time fetch from request to listener call. getRealDate() sends the request,
 * onHttpGetRealDate() sorts the answer, and either the game clock is anchored or retryLater() asks
 * again after a pause, until the listener hears success or failure. A failed request ends the
 * fetch at once; only an answer that arrived but cannot be used is retried. The request and retry
 * callbacks carry a weak reference to alive_ and the fetch number, so a late one neither touches a
 * destroyed object nor disturbs a newer fetch.
 */
#include "state/server_time.h"

#include "engine/device_clock.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "engine/node.h"
#include "state/clock_rewind.h"
#include "state/game_clock.h"
#include "state/login_days.h"
#include "state/server_time_body.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kLogTag = "fryer";
constexpr float kFirstRetryDelay = 1.0f;
constexpr float kLongestRetryDelay = 8.0f;
constexpr const char* kRetryScheduleKey = "server_time_retry";

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

ServerTime::ServerTime(std::string baseUrl, ServerTimeListener& listener, DelayRunner delay)
    : url_(timeUrl(baseUrl)), listener_(listener), delay_(std::move(delay)) {}

ServerTime::~ServerTime() = default;

ServerTime::DelayRunner ServerTime::delayOn(engine::Node& node) {
  return [&node](float seconds, std::function<void()> task) {
    node.scheduleOnce([task = std::move(task)](float) { task(); }, seconds, kRetryScheduleKey);
  };
}

std::string ServerTime::timeUrl(const std::string& baseUrl) {
  std::string_view base = baseUrl;
  std::size_t scheme = startsWith(base, "http://") ? 7 : startsWith(base, "https://") ? 8 : 0;
  if (scheme == 0) return {};
  // The address comes from a settings file: no blanks or control characters may reach the
  // request line.
  bool clean = std::all_of(base.begin(), base.end(), [](char c) { return c > ' ' && c != 0x7f; });
  while (base.size() > scheme && base.back() == '/') base.remove_suffix(1);
  if (!clean || base.size() == scheme) return {};
  return std::string(base) + "/gettime";
}

float ServerTime::retryDelay(int unusableAnswers) {
  float delay = kFirstRetryDelay;
  // Gives 1, 2, 4 and 8 s after one to four unusable answers and 8 s from then on. Ten in a row
  // thus spend 1 + 2 + 4 + 6 * 8 = 55 s waiting, as no pause follows the tenth.
  for (int i = 1; i < unusableAnswers && delay < kLongestRetryDelay; ++i) delay *= 2;
  return std::min(delay, kLongestRetryDelay);
}

void ServerTime::getRealDate() {
  ++fetch_;
  unusableAnswers_ = 0;
  sendRequest();
}

void ServerTime::sendRequest() {
  if (url_.empty()) {
    engine::log(kLogTag, "====the time server's address is not an http or https URL");
    fail();
    return;
  }
  std::weak_ptr<int> alive = alive_;
  unsigned fetch = fetch_;
  engine::HttpClient::instance().send(
      engine::HttpRequest{url_, {}, ""},
      [this, alive, fetch](const engine::HttpResponse& response) {
        // The order matters: fetch_ may be read only once alive shows that the object still
        // exists.
        if (alive.expired() || fetch != fetch_) return;
        onHttpGetRealDate(&response);
      },
      alive_);
}

void ServerTime::onHttpGetRealDate(const engine::HttpResponse* response) {
  if (response == nullptr || !response->succeeded) {
    if (response != nullptr) {
      engine::log(kLogTag, "response failed");
      engine::log(kLogTag, "error buffer: " + response->error);
    }
    fail();
    return;
  }
  std::string body(response->body.begin(), response->body.end());
  ServerTimeBody answer = parseServerTimeBody(body);
  if (!answer.usable) {
    retryLater();
    return;
  }
  // Read before anchorTo() moves the clock, since believe() and the rewind test below both need
  // the old time. With the old clock at 1700000100, an answer of 1700000000 is 100 s behind, more
  // than kAgreeSeconds, and is passed on as a rewind.
  const long gameBefore = GameClock::now();
  if (!believe(answer.seconds, gameBefore, long(engine::DeviceClock::now()))) {
    retryLater();
    return;
  }
  unusableAnswers_ = 0;
  std::string dateText = LoginDays::dateTextOf(answer.seconds);
  GameClock::anchorTo(answer.seconds);
  ClockRewind::bringBack(answer.seconds, dateText, answer.seconds < gameBefore - kAgreeSeconds);
  char line[96];
  std::snprintf(line, sizeof line, "=======tt=%ld, numberInString ", answer.seconds);
  engine::log(kLogTag, line + answer.numberText + ", buffer=" + body);
  bool luckyDay = LoginDays::countDay(dateText);
  listener_.onServerTimeReceived(luckyDay);
}

bool ServerTime::believe(long serverTime, long gameNow, long deviceNow) {
  const auto distance = [](int64_t a, int64_t b) { return std::abs(a - b); };
  if (distance(serverTime, gameNow) <= kFarSeconds ||
      distance(serverTime, deviceNow) <= kFarSeconds) {
    farAnswer_.reset();
    return true;
  }
  // A second answer should have moved on as far as the device clock did. If the first said
  // 1900000000 at device second 1700000000 and the next comes at 1700000002, it must lie within 30
  // s of 1900000002. The sum is made in 64 bits so that it cannot overflow a 32-bit long.
  if (farAnswer_ && distance(serverTime, int64_t{farAnswer_->serverTime} + deviceNow -
                                             farAnswer_->deviceTime) <= kAgreeSeconds) {
    farAnswer_.reset();
    return true;
  }
  char line[160];
  std::snprintf(line, sizeof line,
                "====getRealDate: answer %ld is far from the game clock %ld and the device's "
                "%ld; waiting for a second answer to agree",
                serverTime, gameNow, deviceNow);
  engine::log(kLogTag, line);
  // Replaces an earlier unconfirmed answer, so only the latest can be confirmed; a new
  // getRealDate() does not clear it.
  farAnswer_ = FarAnswer{serverTime, deviceNow};
  return false;
}

void ServerTime::retryLater() {
  ++unusableAnswers_;
  if (unusableAnswers_ >= kMaxUnusableAnswers) {
    engine::log(kLogTag, "====getRealDate: " + std::to_string(unusableAnswers_) +
                             " unusable answers in a row, giving up");
    fail();
    return;
  }
  float delay = retryDelay(unusableAnswers_);
  char line[96];
  std::snprintf(line, sizeof line, "====getRealDate: unusable answer %d, asking again in %.0f s",
                unusableAnswers_, delay);
  engine::log(kLogTag, line);
  std::weak_ptr<int> alive = alive_;
  unsigned fetch = fetch_;
  delay_(delay, [this, alive, fetch] {
    if (alive.expired() || fetch != fetch_) return;
    sendRequest();
  });
}

void ServerTime::fail() {
  unusableAnswers_ = 0;
  listener_.onServerTimeFailed();
}
