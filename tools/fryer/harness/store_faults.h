#pragma once

#include <csignal>
#include <string>
#include <sys/resource.h>

struct sqlite3;

namespace harness {

/// Faults a scenario can put on the store from outside the game: a disk that is full, as a
/// file-size limit of 0 for this process (every write to a file fails while it lasts), and
/// another program holding the store file's write lock, as a connection of its own with a
/// transaction left open. Both are lifted when this object goes. Main thread only.
class StoreFaults {
 public:
  StoreFaults() = default;
  ~StoreFaults();
  StoreFaults(const StoreFaults&) = delete;
  StoreFaults& operator=(const StoreFaults&) = delete;

  /// False with `why` when the system refuses the limit.
  bool setDiskFull(bool full, std::string& why);
  /// Holds or lets go of the write lock of the store file at `path`; false with `why` when
  /// it cannot be taken.
  bool holdStore(bool hold, const std::string& path, std::string& why);
  void liftAll();

 private:
  bool diskFull_ = false;
  rlimit freeLimit_{};
  struct sigaction freeAction_ {};
  sqlite3* holder_ = nullptr;
};

}  // namespace harness
