#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace desktop_host {

/// Calls off a check in flight from another thread. The check then ends at once and its
/// answer is not used.
class CheckCancel {
 public:
  void cancel();
  bool cancelled() const;
  /// While set, `cancel` also runs `wake`, which must make a check that waits on the network
  /// look at `cancelled` again at once. Cleared before what `wake` touches goes away.
  void setWake(std::function<void()> wake);

 private:
  mutable std::mutex mutex_;
  bool cancelled_ = false;
  std::function<void()> wake_;
};

/// True when a connection to the server of `url` (scheme, host and port; for https also the
/// TLS handshake) can be made within `timeoutMs`. Blocks the caller for at most that long, or
/// until `cancel` calls it off.
bool serverReachable(const std::string& url, long timeoutMs, CheckCancel& cancel);

/// Sets up what `serverReachable` needs, once. `CachedReachability`'s constructor calls it, so
/// that a static owner of checks is destroyed, and its checks joined, before that is torn down
/// at exit.
void prepareServerChecks();

/// Runs a reachability check away from the game's thread (on the desktop a thread of its own;
/// the page, whose check is the browser's own online flag, runs it at once). The future is
/// ready, and the thread joined, once the check has ended.
std::future<void> checkInBackground(std::function<void()> check);

/// The network state as a phone's system keeps it: asking never waits for the network. The
/// last answer is given at once and, once it is a few seconds old, a fresh check starts in the
/// background; until a first answer arrives the network counts as off. A check still in
/// flight is called off and joined when this is destroyed.
class CachedReachability {
 public:
  using Check = std::function<bool(const std::string& url, long timeoutMs, CheckCancel&)>;
  using Runner = std::function<std::future<void>(std::function<void()>)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit CachedReachability(Check check = serverReachable, Runner runner = checkInBackground,
                              Clock clock = std::chrono::steady_clock::now,
                              std::chrono::milliseconds freshFor = std::chrono::seconds(5));
  ~CachedReachability();
  CachedReachability(const CachedReachability&) = delete;
  CachedReachability& operator=(const CachedReachability&) = delete;

  /// The latest answer for `url`; starts a fresh check when it is stale or missing.
  bool reachable(const std::string& url, long timeoutMs);
  /// Starts a check when the answer for `url` is stale or missing, and returns at once.
  void refresh(const std::string& url, long timeoutMs);
  /// Answers are no longer trusted: the next question checks again, and a check in flight is
  /// called off.
  void forget();
  /// `forget`, then waits until every check started has ended.
  void stopChecking();
  /// When set, a question waits for the check it started (the harness, which must stay
  /// frame-exact, and tests); the game's own programs never wait.
  void setWaitsForCheck(bool waits) { waits_ = waits; }

 private:
  struct Answer {
    std::string url;
    bool reachable = false;
    std::chrono::steady_clock::time_point at;
  };
  /// What the checks share with the game's thread; a runner may hold a check beyond this
  /// object's life.
  struct Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Answer> last;
    /// The check whose answer is wanted, if one is in flight.
    std::shared_ptr<CheckCancel> inFlight;
  };

  bool isFresh(const Shared& shared, const std::string& url) const;
  void startCheck(std::unique_lock<std::mutex>& lock, const std::string& url, long timeoutMs);
  static void callOff(Shared& shared);

  Check check_;
  Runner runner_;
  Clock clock_;
  std::chrono::milliseconds freshFor_;
  bool waits_ = false;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  /// Every check started and not yet seen to end; the game's thread only.
  std::vector<std::future<void>> started_;
};

}  // namespace desktop_host
