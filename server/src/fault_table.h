#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>

// Which request paths should fail or hang, shared between the control thread and the
// server's worker threads.
class FaultTable {
 public:
  enum class Fault { None, Fail, Hang };

  void fail(const std::string& path);
  void hang(const std::string& path);
  void clear(const std::string& path);

  Fault faultFor(const std::string& path) const;

  /// Blocks the calling worker while `path` is set to hang; returns true when the hang was
  /// lifted by `clear`, false when `releaseAll` ended it or `abandoned` turned true.
  bool waitWhileHung(const std::string& path, const std::function<bool()>& abandoned);

  /// Wakes every hung worker for good; later hangs return at once.
  void releaseAll();
  /// Makes the table usable again after `releaseAll` (for a server started anew).
  void rearm();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::set<std::string> failing_;
  std::set<std::string> hanging_;
  bool released_ = false;
};
