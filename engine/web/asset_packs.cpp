#include "engine/asset_packs.h"

#include "engine/file_utils.h"

// The browser's side, in asset_packs.js.
extern "C" int engine_assets_fetch(const char* name);

namespace engine {

void fetchAssetPacksWhenNeeded() {
  FileUtils::instance().setOnDemandSource(
      [](const std::string& name) { return engine_assets_fetch(name.c_str()) != 0; });
}

}  // namespace engine
