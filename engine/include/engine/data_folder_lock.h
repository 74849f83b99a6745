#pragma once

#include "engine/store_problem.h"

#include <memory>
#include <string>

namespace engine {

/// One copy of the application per data folder. The lock is held while the object lives and
/// let go when it is destroyed, or by the system however the process ends, so a crash never
/// leaves the folder locked. Desktop builds take an advisory lock on the folder itself, which
/// no file put in it, taken from it or deleted there can dodge; a browser build brings its own.
class DataFolderLock {
 public:
  /// The folder's lock; null with `problem` set when it cannot be taken (`InUse` when another
  /// process holds it).
  static std::unique_ptr<DataFolderLock> take(const std::string& folder, StoreProblem& problem);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int handle) : handle_(handle) {}

  /// The platform's handle of the held lock (a browser's lock is the page's and needs none).
  [[maybe_unused]] int handle_;
};

}  // namespace engine
