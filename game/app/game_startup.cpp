/*
 * Puts a platform's pieces into the engine and runs the game's process on them. The constructor
 * installs the folders, purchases, device, audio, log keeping and backend; `launch` then builds
 * the application and `end` takes it down while the platform's pieces stay, so the two can
 * alternate. A set `app_` is the one mark of a running process, and the destructor ends such a
 * process before it empties the engine.
 */
#include "app/game_startup.h"

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/panel_store.h"
#include "native/connect_native.h"
#include "shop/application_id.h"

PlatformPieces playerPieces(std::unique_ptr<engine::Backend> backend, HostSide* host) {
  PlatformPieces pieces;
  pieces.backend = std::move(backend);
  pieces.makeAudio = [] { return engine::makeSdlMixerAudio(); };
  // Purchases are asked for in the test store's own panel.
  pieces.makePurchases = [](const std::string& ledgerPath) {
    auto store = std::make_unique<engine::PanelStore>("Gen Jyuu Gothic P.ttf", kApplicationId);
    store->keepLedgerAt(ledgerPath);
    return store;
  };
  pieces.host = host;
  return pieces;
}

GameStartup::GameStartup(StartOptions options, PlatformPieces pieces)
    : options_(std::move(options)), pieces_(std::move(pieces)) {
  engine::FileUtils& files = engine::FileUtils::instance();
  files.setResourceRoot(options_.resourceFolder.string());
  files.setWritableDataPath(options_.dataFolder.string());
  const std::string ledger =
      (options_.dataFolder / engine::SimulatedStore::kLedgerFileName).string();
  if (pieces_.makePurchases) engine::setPurchases(pieces_.makePurchases(ledger));
  engine::Device::setSink(std::move(pieces_.device));
  engine::setAudio(pieces_.makeAudio ? pieces_.makeAudio() : nullptr);
  engine::LogCapture::setKeeping(pieces_.keepsLog);
  engine::Director::instance().setBackend(pieces_.backend.get());
}

GameStartup::~GameStartup() {
  if (isRunning()) end(true);
  engine::HttpClient::instance().shutdown();
  engine::Director& director = engine::Director::instance();
  // The screens' pictures belong to the backend's renderer: they go first.
  director.reset();
  // The backend dies with `pieces_` after this body, so the director has to let go of it first.
  // Another backend set in the meantime is left in place.
  if (director.backend() == pieces_.backend.get()) director.setBackend(nullptr);
  engine::KvStore::shared().close();
  engine::setPurchases(nullptr);
  engine::Device::setSink(nullptr);
  engine::setAudio(nullptr);
  engine::LogCapture::setKeeping(true);
}

HostStart GameStartup::hostStart() const {
  HostStart start;
  start.videoAmount = options_.settings.videoRewardAmount();
  start.showAdPlaceholders = options_.settings.showsAdPlaceholders();
  start.timeServerUrl = options_.settings.timeServerUrl();
  start.dataFolder = options_.dataFolder;
  return start;
}

bool GameStartup::launch() {
  if (isRunning()) return true;
  engine::LogCapture::resetOnce();
  engine::setAudio(pieces_.makeAudio ? pieces_.makeAudio() : nullptr);
  engine::Director::instance().setBackend(pieces_.backend.get());
  if (pieces_.host != nullptr) pieces_.host->start(hostStart());
  // Set before the launch is tried, so that after a failure `end` sees a running process and
  // undoes the start, the host included.
  app_ = std::make_unique<AppDelegate>(options_.settings);
  engine::Director::instance().setApplication(app_.get());
  if (app_->applicationDidFinishLaunching()) return true;
  end(true);
  return false;
}

// The order matters: requests are cancelled, then the director is reset while the application and
// the store still exist, then the main thread's queue is emptied. With `commitStore` false,
// pending writes are dropped twice: a value set before the call goes at the first discard, one
// written during the teardown at the second, which has to come before the application's destructor
// closes the store.
void GameStartup::end(bool commitStore) {
  if (!isRunning()) return;
  engine::KvStore& store = engine::KvStore::shared();
  if (commitStore) {
    store.commit();
  } else {
    store.discardPending();
  }
  engine::HttpClient::instance().cancelAll();
  if (pieces_.host != nullptr) pieces_.host->stop();
  engine::Director::instance().reset();
  engine::MainThreadQueue::instance().clear();
  ConnectNative::setNullDelegate();
  engine::purchases().setListener(nullptr);
  // What the game writes while it is being destroyed is lost in a crash as well.
  if (!commitStore) store.discardPending();
  app_.reset();
  store.close();
}
