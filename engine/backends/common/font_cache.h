#pragma once

#include "common/sdl_handles.h"

#include <map>
#include <string>
#include <utility>

namespace engine {

/// Open fonts by file and pixel size. A collection (.ttc) opens its first face, which is the
/// Japanese one in the system's CJK collections. A file that cannot be opened is logged once
/// and stays unopened.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font, or null when the file cannot be opened as one.
  TTF_Font* font(const std::string& path, int pixelSize);

 private:
  bool ready_ = false;
  std::map<std::pair<std::string, int>, FontPtr> fonts_;
};

}  // namespace engine
