#include "network_probe.h"

#include <utility>

namespace desktop_host {

// The wake runs under the lock, so `setWake` cannot clear it while it is running.
void CheckCancel::cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  if (wake_) wake_();
}

bool CheckCancel::cancelled() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancelled_;
}

void CheckCancel::setWake(std::function<void()> wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace desktop_host
