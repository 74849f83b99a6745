#include "common/font_cache.h"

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
  FontPtr opened;
  if (ready_) opened.reset(TTF_OpenFontIndex(path.c_str(), pixelSize, 0));
  if (!opened) {
    logOnce("font:" + path, "Renderer",
            "cannot open font \"" + path + "\": " + (ready_ ? TTF_GetError() : "no font library"));
  }
  TTF_Font* result = opened.get();
  fonts_.emplace(std::move(key), std::move(opened));
  return result;
}

}  // namespace engine
