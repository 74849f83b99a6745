// The game in a browser page: the SDL backend on the page's canvas, the store and the host's
// files in a folder kept on IndexedDB, the maker's server at the page's own origin, and the
// desktop host's placeholder panels and test store for ads, videos and purchases.
#include "app/app_delegate.h"
#include "desktop_host.h"
#include "engine/asset_packs.h"
#include "engine/audio.h"
#include "engine/browser_storage.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/panel_store.h"
#include "engine/sdl_backend.h"
#include "engine/web_page.h"
#include "shop/application_id.h"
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

void configureHost(const InstallSettings& settings) {
  desktop_host::DesktopHostSettings host;
  host.videoAmount = settings.videoRewardAmount();
  host.showAdPlaceholders = settings.showsAdPlaceholders();
  host.timeServerUrl = settings.timeServerUrl();
  host.dataFolder = kSaveFolder;
  host.picturesFolder = kDownloadsName;
  desktop_host::DesktopHost::instance().configure(std::move(host));
  desktop_host::DesktopHost::instance().attach();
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
  engine::FileUtils::instance().setResourceRoot(kResourceFolder);
  engine::fetchAssetPacksWhenNeeded();
  engine::FileUtils::instance().setWritableDataPath(kSaveFolder);
  std::string whyNot;
  // The page lives on after main returns: what it runs on is never destroyed.
  static std::unique_ptr<engine::SdlBackend> backend =
      engine::SdlBackend::create(AppDelegate::kWindowTitle, AppDelegate::kDesignSize, &whyNot);
  if (!backend) {
    engine::log("fryer", "the page cannot draw: " + whyNot);
    return 1;
  }
  engine::setAudio(std::make_unique<engine::RecordingAudio>(engine::makeSdlMixerAudio()));
  auto purchases = std::make_unique<engine::PanelStore>("Gen Jyuu Gothic P.ttf", kApplicationId);
  purchases->keepLedgerAt(std::string(kSaveFolder) + "/" + engine::SimulatedStore::kLedgerFileName);
  engine::setPurchases(std::move(purchases));
  static InstallSettings settings = pageSettings();
  configureHost(settings);

  engine::Director& director = engine::Director::instance();
  director.setBackend(backend.get());
  static AppDelegate app(settings);
  director.setApplication(&app);
  if (!app.applicationDidFinishLaunching()) return 1;
  keepTheSaveOnceAgreed();
  engine::WebPage::run(*backend);
  return 0;
}
