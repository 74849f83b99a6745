/*
 * Carries the game from launch to quit around one shared store. The launch opens the store and
 * prepares the director, then begins the game or shows the store's problem; the choices on that
 * screen and a move to another device come back through `whenStoreOpens`, which begins the game or
 * shows the next problem. `hasStore_` turns true as the game begins and decides whether going to
 * the background or quitting has anything to save.
 */
#include "app/app_delegate.h"

#include "app/preloaded_sounds.h"
#include "app/resource_folders.h"
#include "app/screen_list.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "native/connect_native.h"
#include "screen_kit/app_events.h"
#include "screen_kit/app_requests.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "screen_kit/stored_volume.h"
#include "screens/store_problem_scene.h"
#include "shop/purchase_credits.h"
#include "state/game_manager.h"
#include "state/key_catalogue.h"
#include "state/running_settings.h"
#include "state/store_keys.h"
#include "state/store_snapshot.h"
#include "state/utils.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kTag = "AppDelegate";
/// Sent at launch: no banner until a screen asks for one.
constexpr int kStartUpAdCode = -2;

AppDelegate* livingDelegate = nullptr;

}  // namespace

const char* const AppDelegate::kWindowTitle = FRYER_WINDOW_NAME;

AppDelegate::AppDelegate(InstallSettings settings) : settings_(std::move(settings)) {
  livingDelegate = this;
  // The pointer is to the member, not to the constructor's argument, so it has to be taken back
  // before this object dies.
  running_settings::set(&settings_);
  app_requests::answerStartAnewAfterMove([] { startAnewAfterMove(); });
  engine::Director::instance().setApplication(this);
  listGameScreens(ScreenRegistry::instance());
}

AppDelegate::~AppDelegate() {
  engine::Director& director = engine::Director::instance();
  // The saver is detached before the store it saves is closed. The identity checks matter when a
  // newer delegate was built before this one is destroyed: the newer one's registrations then
  // stay.
  saver_.detach();
  if (director.application() == this) director.setApplication(nullptr);
  engine::KvStore::shared().close();
  if (livingDelegate == this) {
    livingDelegate = nullptr;
    running_settings::set(nullptr);
    app_requests::answerStartAnewAfterMove({});
  }
}

std::string AppDelegate::storePath() {
  return (std::filesystem::path(engine::FileUtils::instance().writableDataPath()) / kStoreFileName)
      .string();
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  director.setApplication(this);
  GameManager::getInstance()->restoreInitialValues();
  // A problem is only kept here, because showing it needs the window, design size and resource
  // folders that are settled below.
  const std::optional<engine::StoreProblem> problem = storeOpening_.open(storePath());
  if (!hasWindow()) return false;
  director.setAnimationInterval(kFrameInterval);
  director.setDesignSize(kDesignSize);
  addResourceFolders();
  preloadSounds();
  ConnectNative::setAd(kStartUpAdCode);
  StoredVolume::apply();
  // Nothing is decoded before the first screen: its first frames show black, not a stall.
  director.openOnBlack(kOpeningBlackFrames);
  if (problem) {
    showStoreProblem(*problem);
  } else {
    startGame();
  }
  return true;
}

// Reached from the launch and from `whenStoreOpens`, so it can run more than once in a process. It
// needs an open store: the pattern and the arrays are prepared there before the splash screen is
// built.
void AppDelegate::startGame() {
  hasStore_ = true;
  saver_.attach();
  drawGrowPatternOnce();
  createStoredArrays();
  engine::Director::instance().runWithScene(
      ScreenRegistry::instance().create(ScreenName::kSplashScene));
  PurchaseCredits::instance().start();
  // The start's own writes are kept at once; the store's first commit also starts its journal
  // with a sync to the disk, which is better paid here than in the first frame.
  saver_.save();
}

void AppDelegate::startAnewAfterMove() {
  AppDelegate* app = livingDelegate;
  // Ignored while no game is running on an open store, which also covers a second request after a
  // new start has failed.
  if (app == nullptr || !app->hasStore_) return;
  engine::KvStore& store = engine::KvStore::shared();
  std::vector<std::pair<std::string, std::string>> deviceValues;
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    // Read before the old store is set aside. A key the store lacks is skipped, so it stays absent
    // from the new store instead of turning into an empty text.
    const bool kept = store_snapshot::staysWithDevice(entry.key) && store.has(entry.key);
    if (kept) deviceValues.emplace_back(entry.key, store.getString(entry.key, ""));
  }
  app->saver_.detach();
  app->hasStore_ = false;
  engine::audio().stopMusic();
  auto problem = app->storeOpening_.startAnew(storePath(), StoreOpening::kMoved);
  // Every value that stays with the device is text (long values and the ledger).
  if (!problem) {
    // Written before `startGame` runs, whose closing save then covers them along with the new
    // game's first values.
    for (const auto& [key, value] : deviceValues) store.setString(key, value);
  }
  app->whenStoreOpens(std::move(problem));
}

void AppDelegate::showStoreProblem(const engine::StoreProblem& problem) {
  StoreProblemScene::Choices choices;
  // Both choices hold `this`, so the screen must go before the delegate does. An attempt that
  // fails leads back to this method with the new problem, as often as the player tries.
  choices.startAnew = [this] { whenStoreOpens(storeOpening_.startAnew(storePath())); };
  choices.retry = [this] { whenStoreOpens(storeOpening_.open(storePath())); };
  engine::Director::instance().runWithScene(
      StoreProblemScene::createScene(problem, std::move(choices)));
}

void AppDelegate::whenStoreOpens(std::optional<engine::StoreProblem> problem) {
  if (problem) {
    showStoreProblem(*problem);
    return;
  }
  StoredVolume::apply();
  startGame();
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance().stopAnimation();
  StoredVolume::silence();
  if (hasStore_) saver_.save();
}

// Without a game on an open store there is nothing to save, so the problem screen can be quit at
// once.
bool AppDelegate::applicationShouldQuit() { return !hasStore_ || saver_.saveBeforeQuitting(); }

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::instance().startAnimation();
  StoredVolume::apply();
  engine::Director::instance().eventDispatcher().dispatchCustomEvent(AppEvent::kEnterForeground);
}

bool AppDelegate::hasWindow() {
  if (engine::Director::instance().backend() != nullptr) return true;
  engine::log(kTag, "no window to draw in: the platform gave none");
  return false;
}

void AppDelegate::addResourceFolders() {
  engine::FileUtils& files = engine::FileUtils::instance();
  const std::vector<std::string> present = files.searchPaths();
  for (const char* folder : kResourceFolders) {
    // A game launched again in the same process (the harness) finds its folders there.
    if (std::find(present.begin(), present.end(), folder) == present.end()) {
      files.addSearchPath(folder);
    }
  }
}

void AppDelegate::preloadSounds() {
  for (const char* music : kPreloadedMusic) engine::audio().preloadMusic(music);
  for (const char* effect : kPreloadedEffects) engine::audio().preloadEffect(effect);
}

void AppDelegate::drawGrowPatternOnce() {
  engine::KvStore& store = engine::KvStore::shared();
  // 0 means not drawn yet, whether the key is missing or holds 0. With 2 stored, say, the method
  // returns here and the pattern stays as it is.
  if (store.getInt(StoreKey::kGrowPattern, 0) != 0) return;
  store.setInt(StoreKey::kGrowPattern, Utils::drawGrowPattern());
}

void AppDelegate::createStoredArrays() {
  Utils::initWallpapersStatus();
  Utils::initCollectionStatus();
  Utils::initFryerSlotStatus();
}
