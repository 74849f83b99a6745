#include "fault_table.h"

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

bool FaultTable::waitWhileHung(const std::string& path) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return released_ || !hanging_.contains(path); });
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
