#pragma once

#include "common/mapped_file.h"
#include "common/sdl_handles.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Open fonts by file and pixel size. A collection (.ttc) opens its first face, which is the
/// Japanese one in the system's CJK collections. A file that cannot be opened is logged once
/// and replaced by the first system Japanese font that opens.
///
/// A font may be shipped cut down to the characters its texts usually need, with its full
/// edition under the same name in a folder "full" beside it (the browser's packs do so, and
/// fetch that folder only when it is asked for): a text with a character the font cannot draw
/// is drawn with the full edition when there is one.
///
/// A font file is mapped into memory once and shared by all its sizes: read through a file
/// stream instead, every glyph the font loads would cost a seek and a read of the file.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// The font, a fallback for it, or null when neither can be opened.
  TTF_Font* font(const std::string& path, int pixelSize);
  /// The font for `text`: as above, or its full edition when `text` needs it.
  TTF_Font* font(const std::string& path, int pixelSize, std::string_view text);

 private:
  const std::string& fullEdition(const std::string& path);
  FontPtr open(const std::string& path, int pixelSize);
  FontPtr openFallback(const std::string& path, int pixelSize);
  const MappedFile& mapped(const std::string& path);

  bool ready_ = false;
  // Declared before the fonts, so they are closed before their bytes are unmapped.
  std::map<std::string, std::unique_ptr<MappedFile>> files_;
  std::map<std::pair<std::string, int>, FontPtr> fonts_;
  std::map<std::string, std::string> fullEditions_;  ///< path -> its full edition found
};

}  // namespace engine
