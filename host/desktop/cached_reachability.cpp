/*
 * Answers repeated checks of one address from the single last result, online or offline alike,
 * until that result is `freshFor_` old.
 */
#include "network_probe.h"

#include <utility>

namespace desktop_host {

CachedReachability::CachedReachability(Check check, Clock clock, std::chrono::milliseconds freshFor)
    : check_(std::move(check)), clock_(std::move(clock)), freshFor_(freshFor) {}

bool CachedReachability::reachable(const std::string& url, long timeoutMs) {
  const auto now = clock_();
  if (last_ && last_->url == url && now - last_->at < freshFor_) return last_->reachable;
  // Stamped with the time before the check, so the seconds spent blocking already count towards
  // its age.
  last_ = Answer{url, check_(url, timeoutMs), now};
  return last_->reachable;
}

}  // namespace desktop_host
