#pragma once

#include "common/sdl_handles.h"

#include <map>
#include <string>
#include <utility>

namespace engine {

/// Open fonts by file and pixel size. A collection (.ttc) opens its first face, which is the
/// Japanese one in the system's CJK collections. A file that cannot be opened is logged once
/// and replaced by the first system Japanese font that opens.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font, a fallback for it, or null when neither can be opened.
  TTF_Font* font(const std::string& path, int pixelSize);

 private:
  FontPtr open(const std::string& path, int pixelSize) const;
  FontPtr openFallback(const std::string& path, int pixelSize) const;

  bool ready_ = false;
  std::map<std::pair<std::string, int>, FontPtr> fonts_;
};

}  // namespace engine
