/*
 * Keeps failing and hanging paths in two sets under one mutex; setting either fault removes the
 * other, so a path is in at most one. A hung worker sleeps on the condition variable until its
 * path leaves the hanging set or the table is released.
 */
#include "fault_table.h"

#include <chrono>

namespace {

// How often a hung worker looks whether its client is still waiting.
constexpr std::chrono::milliseconds kAbandonCheck{100};

}  // namespace

void FaultTable::fail(const std::string& path) {
  std::lock_guard lock(mutex_);
  hanging_.erase(path);
  failing_.insert(path);
  changed_.notify_all();
}

void FaultTable::hang(const std::string& path) {
  std::lock_guard lock(mutex_);
  failing_.erase(path);
  hanging_.insert(path);
}

void FaultTable::clear(const std::string& path) {
  std::lock_guard lock(mutex_);
  failing_.erase(path);
  hanging_.erase(path);
  changed_.notify_all();
}

FaultTable::Fault FaultTable::faultFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  if (failing_.contains(path)) return Fault::Fail;
  if (hanging_.contains(path)) return Fault::Hang;
  return Fault::None;
}

bool FaultTable::waitWhileHung(const std::string& path, const std::function<bool()>& abandoned) {
  std::unique_lock lock(mutex_);
  // False here means 100 ms passed with the path still hung. The callback then runs with the mutex
  // held, so it must not call back into this table.
  while (!changed_.wait_for(lock, kAbandonCheck,
                            [&] { return released_ || !hanging_.contains(path); })) {
    if (abandoned()) return false;
  }
  return !released_;
}

void FaultTable::releaseAll() {
  std::lock_guard lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

void FaultTable::rearm() {
  std::lock_guard lock(mutex_);
  released_ = false;
}
