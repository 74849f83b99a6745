#pragma once

#include "engine/sdl_backend.h"

#include <string>

namespace engine {

/// The browser page around the game, in the web build. The page's animation frames drive the
/// director's frames; a hidden page is the background (its frames stop) and a shown one the
/// foreground. The store's folder lives on IndexedDB: every commit that wrote something is
/// written on to it, and so is the store when the page goes hidden or away. The page's script
/// mounts that folder and fills it from IndexedDB before `main` runs. Main thread only.
class WebPage {
 public:
  /// Starts the frames on `backend` (the page's canvas, which must outlive the page) and
  /// returns at once: from then on the browser calls back. The director's application and
  /// backend must be set.
  static void run(SdlBackend& backend);
  /// "scheme://host[:port]" of the page; "" for a page opened from a file.
  static std::string origin();
};

}  // namespace engine
