#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// Work handed to the main thread from any thread (HTTP responses, host results, simulated
/// purchases). The director drains it once per frame.
class MainThreadQueue {
 public:
  /// The queue the director drains.
  static MainThreadQueue& instance();

  /// Thread-safe; `task` runs on the next `drain()`.
  void post(std::function<void()> task);
  /// Runs, in order, every task posted before this call, on the calling thread. Tasks that
  /// tasks post wait for the next drain. Returns how many ran.
  std::size_t drain();
  std::size_t pending() const;
  /// Drops every task not yet run (a process ending without running them).
  void clear();

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace engine
