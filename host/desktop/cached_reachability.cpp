#include "network_probe.h"

#include <algorithm>
#include <utility>

namespace desktop_host {

CachedReachability::CachedReachability(Check check, Runner runner, Clock clock,
                                       std::chrono::milliseconds freshFor)
    : check_(std::move(check)),
      runner_(std::move(runner)),
      clock_(std::move(clock)),
      freshFor_(freshFor) {
  prepareServerChecks();
}

CachedReachability::~CachedReachability() { stopChecking(); }

bool CachedReachability::isFresh(const Shared& shared, const std::string& url) const {
  return shared.last && shared.last->url == url && clock_() - shared.last->at < freshFor_;
}

// The lock is released while the runner starts the check: a runner that checks at once
// reports under the same mutex.
void CachedReachability::startCheck(std::unique_lock<std::mutex>& lock, const std::string& url,
                                    long timeoutMs) {
  auto cancel = std::make_shared<CheckCancel>();
  shared_->inFlight = cancel;
  const auto at = clock_();
  lock.unlock();
  started_.erase(std::remove_if(started_.begin(), started_.end(),
                                [](const std::future<void>& check) {
                                  return check.wait_for(std::chrono::seconds(0)) ==
                                         std::future_status::ready;
                                }),
                 started_.end());
  started_.push_back(runner_([shared = shared_, check = check_, cancel, url, timeoutMs, at] {
    const bool reachable = check(url, timeoutMs, *cancel);
    std::lock_guard<std::mutex> reported(shared->mutex);
    if (shared->inFlight != cancel) return;  // called off: nobody waits for this answer
    shared->last = Answer{url, reachable, at};
    shared->inFlight.reset();
    shared->done.notify_all();
  }));
  lock.lock();
}

void CachedReachability::refresh(const std::string& url, long timeoutMs) {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  if (!isFresh(*shared_, url) && !shared_->inFlight) startCheck(lock, url, timeoutMs);
}

bool CachedReachability::reachable(const std::string& url, long timeoutMs) {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  const auto settled = [this] { return !shared_->inFlight; };
  if (!isFresh(*shared_, url)) {
    // A waiting caller lets a check in flight end first: it may be for another server.
    if (waits_) shared_->done.wait(lock, settled);
    if (!isFresh(*shared_, url) && !shared_->inFlight) {
      startCheck(lock, url, timeoutMs);
      if (waits_) shared_->done.wait(lock, settled);
    }
  }
  const auto& last = shared_->last;
  return last && last->url == url && last->reachable;
}

void CachedReachability::callOff(Shared& shared) {
  if (!shared.inFlight) return;
  shared.inFlight->cancel();
  shared.inFlight.reset();
  shared.done.notify_all();
}

void CachedReachability::forget() {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->last.reset();
  callOff(*shared_);
}

void CachedReachability::stopChecking() {
  forget();
  for (auto& check : started_) check.wait();
  started_.clear();
}

}  // namespace desktop_host
