#pragma once

#include "engine/data_folder_lock.h"
#include "engine/store_problem.h"

#include <memory>
#include <optional>
#include <string>

/// The store of one launch: the data folder's lock first, so that one game at a time plays on
/// it, then the store's file. Whatever stands in the way is reported and never papered over
/// with a new game in memory: the file stays as it is until the player asks to start anew,
/// and even then it is kept, set aside under a dated name. Main thread only.
class StoreOpening {
 public:
  /// Takes the lock of the file's folder (held until this object goes) and opens the store of
  /// the application at `storePath`; the problem when either fails.
  std::optional<engine::StoreProblem> open(const std::string& storePath);
  /// Sets whatever stands at `storePath` aside, with its journal files, under its name, `why`
  /// and the device's date and time (`setAsideName`), then opens a new store there.
  std::optional<engine::StoreProblem> startAnew(const std::string& storePath,
                                                const char* why = kUnusable);
  /// "UserDefault.sqlite.unusable-20231114-221320" for "UserDefault.sqlite" at that moment.
  static std::string setAsideName(const std::string& fileName, int64_t deviceTime,
                                  const char* why = kUnusable);
  /// Why a store is set aside: it cannot be used, or its game has moved to another device.
  static constexpr const char* kUnusable = "unusable";
  static constexpr const char* kMoved = "moved";

 private:
  std::unique_ptr<engine::DataFolderLock> lock_;
};
