#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

/// Ends the process with `message` on stderr when `beat` has not been called for `limit`: a
/// game that hangs inside a frame would otherwise only meet the test runner's time-out, with
/// nothing said about where it hung.
class Watchdog {
 public:
  Watchdog(std::chrono::seconds limit, std::string message);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void beat();

 private:
  using Clock = std::chrono::steady_clock;
  void watch();

  const Clock::duration limit_;
  const std::string message_;
  std::atomic<Clock::rep> lastBeat_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};
