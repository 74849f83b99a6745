#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace desktop_host {

/// True when a connection to the server of `url` (scheme, host and port; for https also the
/// TLS handshake) can be made within `timeoutMs`. Blocks the caller for at most that long.
bool serverReachable(const std::string& url, long timeoutMs);

/// Runs a reachability check away from the game's thread (on the desktop a thread of its own;
/// the page, whose check is the browser's own online flag, runs it at once).
void checkInBackground(std::function<void()> check);

/// The network state as a phone's system keeps it: asking never waits for the network. The
/// last answer is given at once and, once it is a few seconds old, a fresh check starts in the
/// background; until a first answer arrives the network counts as off.
class CachedReachability {
 public:
  using Check = std::function<bool(const std::string& url, long timeoutMs)>;
  using Runner = std::function<void(std::function<void()>)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit CachedReachability(Check check = serverReachable, Runner runner = checkInBackground,
                              Clock clock = std::chrono::steady_clock::now,
                              std::chrono::milliseconds freshFor = std::chrono::seconds(5));

  /// The latest answer for `url`; starts a fresh check when it is stale or missing.
  bool reachable(const std::string& url, long timeoutMs);
  /// Starts a check when the answer for `url` is stale or missing, and returns at once.
  void refresh(const std::string& url, long timeoutMs);
  /// Answers are no longer trusted: the next question checks again, and a check in flight
  /// reports nothing.
  void forget();
  /// When set, a question waits for the check it started (the harness, which must stay
  /// frame-exact, and tests); the game's own programs never wait.
  void setWaitsForCheck(bool waits) { waits_ = waits; }

 private:
  struct Answer {
    std::string url;
    bool reachable = false;
    std::chrono::steady_clock::time_point at;
  };
  /// What the checks in flight share with the game's thread; it outlives this object so that a
  /// check still connecting when the program ends touches nothing freed.
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Answer> last;
    bool inFlight = false;
    uint64_t generation = 0;
  };

  bool isFresh(const Shared& shared, const std::string& url) const;
  void startCheck(std::unique_lock<std::mutex>& lock, const std::string& url, long timeoutMs);

  Check check_;
  Runner runner_;
  Clock clock_;
  std::chrono::milliseconds freshFor_;
  bool waits_ = false;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace desktop_host
