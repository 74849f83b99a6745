/*
 * Runs a thread that wakes at short intervals, compares the time since the last beat with the
 * limit and aborts the process once it is exceeded. Destruction sets the stop flag under the
 * mutex, wakes the thread and joins it, so the thread never outlives the members it reads.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Also the extra delay a hang can see: the abort comes up to about this long after the limit has
// passed.
constexpr auto kLook = std::chrono::milliseconds(250);

}  // namespace

Watchdog::Watchdog(std::chrono::seconds limit, std::string message)
    : limit_(limit),
      message_(std::move(message)),
      lastBeat_(Clock::now().time_since_epoch().count()) {
  // Started in the constructor body, when all members are initialised, because watch() uses them
  // straight away.
  thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::beat() { lastBeat_ = Clock::now().time_since_epoch().count(); }

void Watchdog::watch() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kLook, [this] { return stopping_; })) {
    const Clock::time_point last{Clock::duration(lastBeat_.load())};
    if (Clock::now() - last > limit_) {
      std::fprintf(stderr, "%s\n", message_.c_str());
      std::fflush(stderr);
      std::abort();
    }
  }
}
