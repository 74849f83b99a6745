#pragma once

#include <string>
#include <vector>

namespace desktop_host {

/// One call the game made to the host: the host method's name and its arguments as text, in
/// the order of the method's signature ("setAd" "-1").
struct HostCall {
  std::string name;
  std::vector<std::string> args;

  /// "setAd -1": the name and the arguments separated by single blanks.
  std::string text() const;
  friend bool operator==(const HostCall&, const HostCall&) = default;
};

/// Every call of this run, oldest first. Main thread only.
class HostCallRecord {
 public:
  void add(HostCall call) { calls_.push_back(std::move(call)); }
  const std::vector<HostCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }

 private:
  std::vector<HostCall> calls_;
};

}  // namespace desktop_host
