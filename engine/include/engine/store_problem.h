#pragma once

#include <string>

namespace engine {

/// Why the store's file cannot be opened or written: what is wrong, where, and the system's
/// own words for it.
struct StoreProblem {
  enum class Kind {
    Damaged,      ///< the file is not a readable store: damaged, or no database at all
    ForeignData,  ///< a database, but not one of the store's shape
    NotAFile,     ///< a folder or another special file stands in the file's place
    ReadOnly,     ///< the file or its folder cannot be written
    DiskFull,     ///< no room left for the file to grow
    Busy,         ///< another program holds the file's write lock
    InUse,        ///< another copy of the application runs on the same data folder
    Failed,       ///< any other error of the system
  };

  Kind kind = Kind::Failed;
  /// The file (or, for `InUse`, the data folder) concerned.
  std::string path;
  std::string detail;

  /// True when what stands in the file's place can never be used as it is, so only setting it
  /// aside and starting a new store helps; the other problems may pass by themselves.
  bool needsNewStore() const;
  /// One line for the log: "/data/UserDefault.sqlite: damaged (file is not a database)".
  std::string describe() const;
};

}  // namespace engine
