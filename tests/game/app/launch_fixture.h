#pragma once

#include "app/app_delegate.h"
#include "desktop_host.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless_backend.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/purchase_service.h"
#include "engine/random.h"
#include "server/maker_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// The game launched as the platform would, on the headless backend, in a data folder of its
// own, with recorded audio, the desktop host answering the bridge and an embedded maker's
// server answering the game's downloads.
class LaunchTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_app_" + std::to_string(::getpid()) + "_" + std::to_string(nextFolder()));
    std::filesystem::create_directories(folder_);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritableDataPath(folder_.string());
    files.setResourceRoot(FRYER_RESOURCE_DIR);
    files.setSearchPaths({});
    engine::LogCapture::setEchoToStderr(false);
    engine::LogCapture::clear();
    engine::seedSharedRandom(7);
    host().recordCalls();
    host().setNetworkOverride(true);
    engine::Director::instance().setBackend(&backend_);
    installFreshServices();
    // Values a test stores before launch are in the file the game opens.
    ASSERT_TRUE(store().open(AppDelegate::storePath()));
    ASSERT_TRUE(server_.start());
    settings_.useEmbeddedServer(server_.baseUrl());
  }

  void TearDown() override {
    quit();
    store().close();
    engine::Director::instance().setBackend(nullptr);
    host().setNetworkOverride(std::nullopt);
    engine::MainThreadQueue::instance().clear();
    engine::HttpClient::instance().cancelAll();
    server_.stop();
    std::filesystem::remove_all(folder_);
  }

  static desktop_host::DesktopHost& host() { return desktop_host::DesktopHost::instance(); }
  static engine::KvStore& store() { return engine::KvStore::shared(); }
  static engine::Director& director() { return engine::Director::instance(); }
  engine::RecordingAudio& audio() { return *audio_; }
  engine::SimulatedStore& purchases() { return *purchases_; }
  MakerServer& server() { return server_; }
  engine::HeadlessBackend& backend() { return backend_; }

  void launch() {
    app_ = std::make_unique<AppDelegate>(settings_);
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
  }
  // The process ends: the store is committed and closed, every screen goes.
  void quit() {
    if (!app_) return;
    app_.reset();
    director().reset();
  }
  // A new process on the same data folder.
  void relaunch() {
    quit();
    installFreshServices();
    launch();
  }

  void run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) director().stepFrame(kFrame);
  }
  // Frames until no screen change is under way (at most 10 s).
  void settle() {
    for (int i = 0; i < 600 && director().isTransitioning(); ++i) director().stepFrame(kFrame);
  }
  std::string screen() {
    settle();
    engine::Scene* running = director().runningScene();
    return running != nullptr ? running->className() : "";
  }
  // A finger down and up on the centre of the named node of the running scene.
  void tap(const std::string& name) {
    settle();
    engine::Node* node = director().runningScene()->findByName(name);
    ASSERT_NE(node, nullptr) << name;
    const engine::Size size = node->contentSize();
    const engine::Vec2 centre = node->convertToWorldSpace({size.width / 2, size.height / 2});
    backend_.inject({engine::InputEvent::Kind::TouchBegan, 0, centre});
    director().stepFrame(kFrame);
    backend_.inject({engine::InputEvent::Kind::TouchEnded, 0, centre});
    director().stepFrame(kFrame);
  }
  void sendToBackground() {
    backend_.inject({engine::InputEvent::Kind::EnterBackground, 0, {}});
    director().stepFrame(kFrame);
  }
  void bringToForeground() {
    backend_.inject({engine::InputEvent::Kind::EnterForeground, 0, {}});
    director().stepFrame(kFrame);
  }

  std::vector<std::string> bridgeCalls() const {
    std::vector<std::string> calls;
    for (const desktop_host::HostCall& call : host().calls()) calls.push_back(call.text());
    return calls;
  }
  static bool logged(const std::string& text) {
    for (const std::string& line : engine::LogCapture::lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  void installFreshServices() {
    auto audio = std::make_unique<engine::RecordingAudio>();
    audio_ = audio.get();
    engine::setAudio(std::move(audio));
    // The store's ledger, like a real store's, outlives the process.
    auto purchases = std::make_unique<engine::SimulatedStore>();
    purchases->keepLedgerAt((folder_ / engine::SimulatedStore::kLedgerFileName).string());
    purchases_ = purchases.get();
    engine::setPurchases(std::move(purchases));
  }
  static int nextFolder() {
    static int counter = 0;
    return ++counter;
  }

  std::filesystem::path folder_;
  MakerServer server_{FRYER_SERVER_CONTENT_DIR};
  InstallSettings settings_;
  engine::HeadlessBackend backend_{AppDelegate::kDesignSize};
  engine::RecordingAudio* audio_ = nullptr;
  engine::SimulatedStore* purchases_ = nullptr;
  std::unique_ptr<AppDelegate> app_;
};
