#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace desktop_host {

/// True when a connection to the server of `url` (scheme, host and port; for https also the
/// TLS handshake) can be made within `timeoutMs`. Blocks the caller for at most that long.
bool serverReachable(const std::string& url, long timeoutMs);

/// Remembers the last answer of a reachability check for a few seconds, so a burst of checks
/// (a swipe putting seeds into fifteen slots) blocks the main thread once, not fifteen times.
class CachedReachability {
 public:
  using Check = std::function<bool(const std::string& url, long timeoutMs)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit CachedReachability(Check check = serverReachable,
                              Clock clock = std::chrono::steady_clock::now,
                              std::chrono::milliseconds freshFor = std::chrono::seconds(5));

  bool reachable(const std::string& url, long timeoutMs);
  void forget() { last_.reset(); }

 private:
  struct Answer {
    std::string url;
    bool reachable = false;
    std::chrono::steady_clock::time_point at;
  };

  Check check_;
  Clock clock_;
  std::chrono::milliseconds freshFor_;
  std::optional<Answer> last_;
};

}  // namespace desktop_host
