#include "engine/asset_packs.h"

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/renderer.h"

#include <emscripten/emscripten.h>

// The browser's side, in asset_packs.js.
extern "C" int engine_assets_fetch(const char* name);

namespace engine {

void fetchAssetPacksWhenNeeded() {
  FileUtils::instance().setOnDemandSource(
      [](const std::string& name) { return engine_assets_fetch(name.c_str()) != 0; });
}

}  // namespace engine

// A pack that was awaited has come: its pictures, shown as clear stand-ins until now, are read
// again where they are shown.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_assets_replaced(const char* fullPath) {
  if (engine::Renderer* renderer = engine::Director::instance().renderer()) {
    renderer->reloadPicture(fullPath);
  }
}
