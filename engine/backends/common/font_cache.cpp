/*
 * Finds or opens a font for a path and pixel size and keeps the outcome as long as the cache
 * lives. A request tries the table of open fonts, then the named file's mapped bytes, then the
 * system fallbacks; the overload taking a text also checks its characters and may repeat the
 * request with the full edition's path. The cache owns the fonts it returns, so callers must
 * neither close them nor use them after it is gone.
 */
#include "common/font_cache.h"

#include "common/fallback_fonts.h"
#include "common/utf8.h"
#include "engine/file_utils.h"
#include "engine/log.h"

#include <climits>
#include <filesystem>

namespace engine {

FontCache::FontCache() {
  ready_ = TTF_Init() == 0;
  if (!ready_) log("Renderer", std::string("cannot start the font library: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // Members are destroyed only after this body, which would close the fonts after TTF_Quit, so
  // they are closed here first.
  fonts_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* FontCache::font(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  FontPtr opened = open(path, pixelSize);
  if (!opened) opened = openFallback(path, pixelSize);
  TTF_Font* result = opened.get();
  // A null is stored too, so a font that failed is not tried again at that size.
  fonts_.emplace(std::move(key), std::move(opened));
  return result;
}

namespace {

bool drawsAll(TTF_Font& font, std::string_view text) {
  for (std::size_t at = 0; at < text.size(); at = nextCodePoint(text, at)) {
    const char32_t c = codePointAt(text, at);
    // Control characters such as a line feed are passed over and never count as missing.
    if (c >= U' ' && !TTF_GlyphIsProvided32(&font, c)) return false;
  }
  return true;
}

}  // namespace

TTF_Font* FontCache::font(const std::string& path, int pixelSize, std::string_view text) {
  TTF_Font* chosen = font(path, pixelSize);
  if (chosen == nullptr || drawsAll(*chosen, text)) return chosen;
  const std::string& full = fullEdition(path);
  return full.empty() ? chosen : font(full, pixelSize);
}

// For "fonts/a.ttf" this looks up "fonts/full/a.ttf"; an empty result means none was found.
const std::string& FontCache::fullEdition(const std::string& path) {
  if (auto it = fullEditions_.find(path); it != fullEditions_.end()) return it->second;
  const std::filesystem::path file(path);
  const std::string full = FileUtils::instance().fullPathForFilename(
      (file.parent_path() / "full" / file.filename()).string());
  // A full edition not there is not remembered as missing: the browser's may be on its way.
  static const std::string kNone;
  if (full.empty()) return kNone;
  log("Renderer", "a text needs the full edition of \"" + path + "\"");
  return fullEditions_.emplace(path, full).first->second;
}

FontPtr FontCache::open(const std::string& path, int pixelSize) {
  if (!ready_) return nullptr;
  const MappedFile& file = mapped(path);
  if (file.data() == nullptr || file.size() > INT_MAX) {
    return FontPtr(TTF_OpenFontIndex(path.c_str(), pixelSize, 0));
  }
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The 1 makes SDL_ttf close the stream, while the bytes under it still belong to the mapping.
  return FontPtr(bytes != nullptr ? TTF_OpenFontIndexRW(bytes, 1, pixelSize, 0) : nullptr);
}

const MappedFile& FontCache::mapped(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) it = files_.emplace(path, std::make_unique<MappedFile>(path)).first;
  return *it->second;
}

FontPtr FontCache::openFallback(const std::string& path, int pixelSize) {
  // Taken before the loop, because a fallback that fails replaces the error text.
  std::string why = ready_ ? TTF_GetError() : "no font library";
  for (const char* fallback : kFallbackFonts) {
    if (FontPtr opened = open(fallback, pixelSize)) {
      logOnce("font:" + path, "Renderer",
              "cannot open font \"" + path + "\" (" + why + "); using \"" + fallback + "\"");
      return opened;
    }
  }
  logOnce("font:" + path, "Renderer",
          "cannot open font \"" + path + "\" (" + why + "); no fallback font, text not shown");
  return nullptr;
}

}  // namespace engine
