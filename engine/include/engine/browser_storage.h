#pragma once

#include "engine/store_problem.h"

#include <optional>
#include <string>

namespace engine {

/// The page's folders kept on the browser's IndexedDB (the web build). A folder is read whole
/// before the program starts; a write sends the files changed since the last one in one
/// transaction started at once, so it is on its way even when the page goes away right
/// after. A write that does not arrive keeps the files in memory and is made again, whole,
/// on a database opened anew, until one arrives.
class BrowserStorage {
 public:
  /// Writes the changed files of the page's IndexedDB-backed folders on to IndexedDB.
  static void flush();
  /// True while a write is in flight or one is to be made again.
  static bool isFlushing();
  /// Why the folders could not be read at start, for the store at `storePath`: the save is
  /// never written over then (the page tries reading again by itself).
  static std::optional<StoreProblem> readProblem(const std::string& storePath);
  /// Why the last write did not reach IndexedDB, for the store at `storePath`; nothing once a
  /// write has arrived again.
  static std::optional<StoreProblem> writeProblem(const std::string& storePath);
  /// Asks the browser to keep the folders for good instead of clearing them when it needs
  /// room; the answer goes to the log.
  static void keepForGood();
};

}  // namespace engine
