// The game in a browser page: the SDL backend on the page's canvas, the store and the host's
// files in a folder kept on IndexedDB, the maker's server at the page's own origin, and the
// desktop host's placeholder panels and test store for ads, videos and purchases.
#include "app/app_delegate.h"
#include "app/game_startup.h"
#include "desktop_host.h"
#include "engine/asset_packs.h"
#include "engine/browser_storage.h"
#include "engine/director.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/sdl_backend.h"
#include "engine/web_page.h"
#include "state/install_settings.h"
#include "state/store_keys.h"

#include <cstdint>
#include <memory>

namespace {

// Folders of the page's file system; the page's script (page/page.js) mounts the save folder
// on IndexedDB and fills it before main, and the build packs the resources.
constexpr const char* kResourceFolder = "/resources";
constexpr const char* kSaveFolder = "/save";
// Where downloads go is the browser's business; the host only needs a name for its log.
constexpr const char* kDownloadsName = "downloads";

InstallSettings pageSettings() {
  InstallSettings settings;
  // The page comes from the maker's server: the time, the pages and the ticker share its origin.
  const std::string origin = engine::WebPage::origin();
  if (!origin.empty()) settings.useEmbeddedServer(origin);
  return settings;
}

// A browser may clear an idle page's storage to make room, and an idle game is played by
// leaving it for days: once the player has agreed to the terms, the save is asked to be kept.
void keepTheSaveOnceAgreed() {
  static uint64_t watch = 0;
  watch = engine::Director::instance().addFrameEndObserver([] {
    if (!engine::KvStore::shared().getBool(StoreKey::kAgreeUser, false)) return;
    engine::BrowserStorage::keepForGood();
    engine::Director::instance().removeFrameEndObserver(watch);
  });
}

}  // namespace

int main() {
  engine::fetchAssetPacksWhenNeeded();
  std::string whyNot;
  std::unique_ptr<engine::SdlBackend> canvas =
      engine::SdlBackend::create(AppDelegate::kWindowTitle, AppDelegate::kDesignSize, &whyNot);
  if (!canvas) {
    engine::log("fryer", "the page cannot draw: " + whyNot);
    return 1;
  }
  engine::SdlBackend& page = *canvas;
  desktop_host::DesktopHostSettings host;
  host.picturesFolder = kDownloadsName;
  desktop_host::DesktopHost::instance().configure(std::move(host));

  StartOptions start;
  start.resourceFolder = kResourceFolder;
  start.dataFolder = kSaveFolder;
  start.settings = pageSettings();
  // The page lives on after main returns: the game it runs is never ended.
  static GameStartup game(std::move(start),
                          playerPieces(std::move(canvas), &desktop_host::DesktopHost::instance()));
  if (!game.launch()) return 1;
  keepTheSaveOnceAgreed();
  engine::WebPage::run(page);
  return 0;
}
