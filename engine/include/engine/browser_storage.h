#pragma once

namespace engine {

/// The page's folders kept on the browser's IndexedDB (the web build). A write takes a while
/// and ends on its own; at most one is in flight, and one asked for meanwhile follows it, so
/// that every change up to the last ask is written.
class BrowserStorage {
 public:
  /// Writes the page's IndexedDB-backed folders on to IndexedDB.
  static void flush();
  /// True while a write is in flight or waiting for one.
  static bool isFlushing();
};

}  // namespace engine
