#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Node;
struct HttpResponse;
}  // namespace engine

/// Hears how a time fetch ended. Called on the main thread.
class ServerTimeListener {
 public:
  virtual ~ServerTimeListener() = default;
  /// The game clock now reads the server's time and the login day is counted; `luckyDay`
  /// when the count of login days has just become a multiple of 7.
  virtual void onServerTimeReceived(bool luckyDay) = 0;
  /// No usable time: the network or the server failed, or it kept giving unusable answers.
  /// Nothing was stored.
  virtual void onServerTimeFailed() = 0;
};

/// Fetches the time server's clock ("/gettime"), anchors the game clock to it and counts the
/// login day. An unusable answer is asked again after a pause that doubles from 1 s up to 8 s;
/// the tenth unusable answer in a row counts as a failure.
///
/// One answer far from both the game clock and the device's clock is not believed on its
/// own: it counts as unusable until a second answer agrees with it, so one glitch of a server
/// cannot carry the clock years ahead. When an answer shows the server's clock gone back,
/// what was stored ahead of the game clock is brought back to it (ClockRewind).
class ServerTime {
 public:
  /// Runs `task` once after `seconds` on the main thread (the fryer screen's scheduler); a
  /// task that outlives this object does nothing.
  using DelayRunner = std::function<void(float seconds, std::function<void()> task)>;

  static constexpr int kMaxUnusableAnswers = 10;
  /// An answer this far from both the game clock and the device's clock needs a second one.
  static constexpr long kFarSeconds = 86400;
  /// How closely a second answer must agree with the first, the seconds between them counted.
  static constexpr long kAgreeSeconds = 30;

  /// Waits on `node`'s schedule (one pending retry at a time; it goes with the node).
  static DelayRunner delayOn(engine::Node& node);

  /// `baseUrl`: the time server's address, "http://host[:port]" or "https://...".
  ServerTime(std::string baseUrl, ServerTimeListener& listener, DelayRunner delay);
  ~ServerTime();
  ServerTime(const ServerTime&) = delete;
  ServerTime& operator=(const ServerTime&) = delete;

  /// Starts a fetch; a retry still waiting from an earlier fetch is dropped.
  void getRealDate();
  /// The answer to a fetch; null when no response exists at all.
  void onHttpGetRealDate(const engine::HttpResponse* response);

  /// The request address: `baseUrl` without trailing slashes, then "/gettime". Empty when the
  /// address is not an http or https URL.
  static std::string timeUrl(const std::string& baseUrl);
  /// Pause before asking again after the given number of unusable answers in a row.
  static float retryDelay(int unusableAnswers);

 private:
  void sendRequest();
  void retryLater();
  void fail();
  /// False for an answer far from both clocks that no earlier answer confirms (it is kept to
  /// be confirmed by the next).
  bool believe(long serverTime, long gameNow, long deviceNow);

  /// An answer far from both clocks, waiting for a second: its time and the device's second.
  struct FarAnswer {
    long serverTime;
    long deviceTime;
  };

  std::string url_;
  ServerTimeListener& listener_;
  DelayRunner delay_;
  int unusableAnswers_ = 0;
  std::optional<FarAnswer> farAnswer_;
  /// Bumped by every new fetch, so stale retries and answers are ignored.
  unsigned fetch_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
