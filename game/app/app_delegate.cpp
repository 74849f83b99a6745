#include "app/app_delegate.h"

#include "app/stand_in_scene.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/kv_store.h"
#include "state/store_keys.h"

#include <array>
#include <filesystem>

namespace {

constexpr engine::Size kDesignSize{640, 1136};
constexpr double kFrameInterval = 1.0 / 60.0;

constexpr std::array<const char*, 17> kResourceFolders = {
    "misc",         "S-100 Title",     "S-130 Wall",      "fonts",
    "sound",        "alert",           "minigame",        "set_up",
    "S-131 Wall A", "S-113 Setting-H", "S-111 Setting-N", "S-120 Staff",
    "S-160 Shop",   "S-140 Collect",   "S-141 Collect-D", "S-300 Main",
    "S-310 Item"};

const AppDelegate* livingDelegate = nullptr;

}  // namespace

AppDelegate::AppDelegate(InstallSettings settings) : settings_(std::move(settings)) {
  livingDelegate = this;
}

AppDelegate::~AppDelegate() {
  if (commitObserver_) engine::Director::instance().removeFrameEndObserver(*commitObserver_);
  engine::KvStore::shared().close();
  if (livingDelegate == this) livingDelegate = nullptr;
}

std::string AppDelegate::storePath() {
  return (std::filesystem::path(engine::FileUtils::instance().writableDataPath()) / kStoreFileName)
      .string();
}

const InstallSettings& AppDelegate::installSettings() {
  static const InstallSettings defaults;
  return livingDelegate != nullptr ? livingDelegate->settings_ : defaults;
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  director.setAnimationInterval(kFrameInterval);
  director.setDesignSize(kDesignSize);
  engine::FileUtils::instance().setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});

  // Without a store file the game still runs, in memory; the open has logged why.
  engine::KvStore::shared().open(storePath());
  commitObserver_ = director.addFrameEndObserver([] { engine::KvStore::shared().commit(); });
  applyStoredVolume();

  director.runWithScene(StandInScene::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
  engine::audio().setMusicVolume(0);
  engine::audio().setEffectsVolume(0);
  engine::KvStore::shared().commit();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
  applyStoredVolume();
  engine::Director::instance().eventDispatcher().dispatchCustomEvent(kEnterForegroundEvent);
}

void AppDelegate::applyStoredVolume() {
  const float volume = engine::KvStore::shared().getFloat(StoreKey::kVolume, 1.0f);
  engine::audio().setMusicVolume(volume);
  engine::audio().setEffectsVolume(volume);
}
