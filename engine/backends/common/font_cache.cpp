#include "common/font_cache.h"

#include "common/fallback_fonts.h"
#include "engine/log.h"

namespace engine {

FontCache::FontCache() {
  ready_ = TTF_Init() == 0;
  if (!ready_) log("Renderer", std::string("cannot start the font library: ") + TTF_GetError());
}

FontCache::~FontCache() {
  fonts_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* FontCache::font(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  FontPtr opened = open(path, pixelSize);
  if (!opened) opened = openFallback(path, pixelSize);
  TTF_Font* result = opened.get();
  fonts_.emplace(std::move(key), std::move(opened));
  return result;
}

FontPtr FontCache::open(const std::string& path, int pixelSize) const {
  return FontPtr(ready_ ? TTF_OpenFontIndex(path.c_str(), pixelSize, 0) : nullptr);
}

FontPtr FontCache::openFallback(const std::string& path, int pixelSize) const {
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
