/*
 * Runs the whole game inside the test process and drives it frame by frame from the test's own
 * thread. SetUp puts recorded or simulated services behind the engine's process-wide singletons,
 * starts the server and opens a fresh store, and TearDown detaches what points into the fixture. A
 * test stores its records first, then calls openFryer(), which builds the screen from them, and
 * then injects touches or calls the screen directly. Input, scene changes and server answers move
 * on through frame(), so nothing injected counts until a frame has run. Results are read from the
 * store, the recorders or the node tree.
 */
#pragma once

#include "app/app_delegate.h"
#include "app/resource_folders.h"
#include "desktop_host.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless_backend.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/purchase_service.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "fryer/main_screen.h"
#include "native/connect_native.h"
#include "server/maker_server.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// The fryer on the headless backend: a store of its own, a device clock that moves only with
// the frames or by hand, the maker's server on loopback answering with that clock, recorded
// audio, vibration and purchases, and the desktop host answering the bridge.
class FryerPlayTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int64_t kStart = 1700000000;

  void SetUp() override {
    // The process id keeps parallel test processes apart, and the counter keeps apart several
    // SetUp calls in one process, including a test that calls TearDown and SetUp itself to play
    // twice.
    folder_ = std::filesystem::temp_directory_path() /
              ("fryer_play_" + std::to_string(::getpid()) + "_" + std::to_string(nextFolder()));
    std::filesystem::create_directories(folder_);
    // The clock is published before it becomes the source, because now_ is 0 until then and the
    // first reader would see the year 1970.
    base_ = double(kStart);
    publishClock();
    engine::DeviceClock::setSource([this] { return now_.load(); });
    engine::DeviceClock::setTimeZone("UTC");
    engine::LogCapture::setEchoToStderr(false);
    engine::LogCapture::clear();
    // A fixed seed makes the shared random draws the same on each run.
    engine::seedSharedRandom(11);
    GameManager::getInstance()->restoreInitialValues();

    engine::FileUtils& files = engine::FileUtils::instance();
    files.setWritableDataPath(folder_.string());
    files.setResourceRoot(FRYER_RESOURCE_DIR);
    files.setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
    director().reset();
    director().setBackend(&backend_);
    director().setDesignSize({640, 1136});

    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards; the same
    // goes for the purchases and the device below.
    auto audio = std::make_unique<engine::RecordingAudio>();
    audio_ = audio.get();
    engine::setAudio(std::move(audio));
    auto purchases = std::make_unique<engine::SimulatedStore>();
    purchases_ = purchases.get();
    purchases_->keepLedgerAt((folder_ / engine::SimulatedStore::kLedgerFileName).string());
    purchases_->initialize();
    engine::setPurchases(std::move(purchases));
    auto device = std::make_unique<engine::RecordingDeviceSink>();
    device_ = device.get();
    engine::Device::setSink(std::move(device));

    // The server answers with the fixture's clock cut to whole seconds, so its time and the
    // device's differ by less than a second, even after advanceClock().
    server_ = std::make_unique<MakerServer>(FRYER_SERVER_CONTENT_DIR,
                                            [this] { return int64_t(now_.load()); });
    // A failed ASSERT here ends SetUp, and the test body is then skipped. The server has to be
    // running before its base URL goes into the settings below.
    ASSERT_TRUE(server_->start());
    InstallSettings settings;
    settings.useEmbeddedServer(server_->baseUrl());
    desktop_host::DesktopHostSettings hostSettings;
    hostSettings.timeServerUrl = settings.timeServerUrl();
    hostSettings.dataFolder = folder_;
    host().configure(hostSettings);
    // Reports a connection whatever the machine has; tests of the offline path switch it to false
    // after opening the screen.
    host().setNetworkOverride(true);
    host().recordCalls();
    app_ = std::make_unique<AppDelegate>(settings);

    ASSERT_TRUE(store().open((folder_ / "store.db").string()));
    Utils::initWallpapersStatus();
    Utils::initCollectionStatus();
    Utils::initFryerSlotStatus();
    store().setInt(StoreKey::kGrowPattern, 1);
    // Keeps the free speed-up offer from opening over the fryer; a test that wants it sets 1
    // before openFryer().
    store().setInt(StoreKey::kDialogSpeedup20, 0);
  }

  void TearDown() override {
    // Requests are cancelled and the scenes dropped before the queue is cleared, so that no late
    // answer reaches a screen that is gone. The store is closed before its folder is removed.
    engine::HttpClient::instance().cancelAll();
    director().reset();
    engine::MainThreadQueue::instance().clear();
    ConnectNative::setNullDelegate();
    app_.reset();
    store().close();
    server_->stop();
    host().setNetworkOverride(std::nullopt);
    engine::Device::setSink(nullptr);
    // The director holds a plain pointer to backend_, a member of this fixture, so it has to let
    // go before the fixture is destroyed.
    director().setBackend(nullptr);
    // The source set in SetUp captures this fixture, so leaving it in place would read a destroyed
    // object.
    engine::DeviceClock::useSystemClock();
    std::filesystem::remove_all(folder_);
  }

  static engine::Director& director() { return engine::Director::instance(); }
  static engine::KvStore& store() { return engine::KvStore::shared(); }
  static desktop_host::DesktopHost& host() { return desktop_host::DesktopHost::instance(); }

  // --- Time. -------------------------------------------------------------------------------
  int64_t deviceNow() const { return int64_t(now_.load()); }
  // Moves the device clock without running frames (the phone's clock, or time in the
  // background).
  void advanceClock(double seconds) {
    base_ += seconds;
    publishClock();
  }
  // While stopped, frames leave the device clock where it is, so a test can look at one
  // exact second for as many frames as it needs.
  void stopClock() { clockRuns_ = false; }
  // One frame: the device clock moves with it, answers of the time server are waited for.
  void frame() {
    // The clock moves before the step, so the code run by this frame already sees the new time.
    if (clockRuns_) {
      ++framesRun_;
      publishClock();
    }
    director().stepFrame(float(kFrame));
    // The limit is real time, not the game's clock: a request that never ends costs 5 seconds per
    // frame instead of hanging the test. A test that holds a request back on purpose raises
    // heldRequests_ to avoid that wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::HttpClient::instance().requestsInFlight() > heldRequests_ &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Rounded rather than cut, because the division may land just under a whole number: 1.2 s must
  // give 72 frames, not 71.
  void run(double seconds) { frames(int(std::lround(seconds / kFrame))); }

  // --- The fryer screen. -------------------------------------------------------------------
  // Opens the fryer screen and waits until its time fetch has rebuilt the characters.
  Main& openFryer() {
    // The scene running before is remembered because the new one may take some frames to replace
    // it; without the comparison, a second openFryer() could return the old screen.
    engine::Scene* before = director().runningScene();
    director().runWithScene(Main::createScene());
    for (int i = 0; i < 10 && director().runningScene() == before; ++i) frame();
    // Also stops when the fryer is no longer the running screen, for example after a failed time
    // fetch.
    for (int i = 0; i < 120 && fryerOrNull() != nullptr && isWaitingForTime(); ++i) frame();
    Main* fryer = fryerOrNull();
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a reference.
    EXPECT_NE(fryer, nullptr);
    EXPECT_FALSE(isWaitingForTime());
    return *fryer;
  }
  Main* fryerOrNull() const {
    engine::Scene* scene = director().runningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->children()) {
      if (auto* fryer = dynamic_cast<Main*>(child)) return fryer;
    }
    return nullptr;
  }
  bool isWaitingForTime() const {
    Main* fryer = fryerOrNull();
    // The overlay's presence in the node tree is the sign of waiting; without a running fryer the
    // answer is false.
    return fryer != nullptr && fryer->getChildByName("dialog_wait_for_get_real_time") != nullptr;
  }
  std::string runningScreen() {
    // Lets a transition finish first, for at most 120 frames (2 s of game time), so the name is
    // that of the screen arrived at.
    for (int i = 0; i < 120 && director().isTransitioning(); ++i) frame();
    engine::Scene* scene = director().runningScene();
    return scene != nullptr ? scene->className() : "";
  }

  // --- Fingers. ----------------------------------------------------------------------------
  void tap(engine::Vec2 at) {
    // Press and release get a frame each, so a tap takes two frames, and a running clock moves
    // 1/30 s.
    backend_.inject({engine::InputEvent::Kind::TouchBegan, 0, at});
    frame();
    backend_.inject({engine::InputEvent::Kind::TouchEnded, 0, at});
    frame();
  }
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
    backend_.inject({engine::InputEvent::Kind::TouchBegan, 0, from});
    frame();
    // Moves along a straight line in equal parts, the last one exactly at `to`. With the default
    // 20 steps a drag takes 22 frames; more steps put the points closer together.
    for (int i = 1; i <= steps; ++i) {
      float t = float(i) / float(steps);
      backend_.inject({engine::InputEvent::Kind::TouchMoved,
                       0,
                       {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
      frame();
    }
    backend_.inject({engine::InputEvent::Kind::TouchEnded, 0, to});
    frame();
  }
  void sendToBackground() {
    backend_.inject({engine::InputEvent::Kind::EnterBackground, 0, {}});
    frame();
  }
  void bringToForeground() {
    backend_.inject({engine::InputEvent::Kind::EnterForeground, 0, {}});
    frame();
  }

  // --- What happened. ----------------------------------------------------------------------
  int effectsPlayed(const std::string& file) const {
    int count = 0;
    for (const engine::AudioCall& call : audio_->calls()) {
      if (call.kind == engine::AudioCall::Kind::PlayEffect && call.file == file) ++count;
    }
    return count;
  }
  std::vector<std::string> bridgeCalls(const std::string& name) const {
    std::vector<std::string> found;
    for (const desktop_host::HostCall& call : host().calls()) {
      if (call.name == name) found.push_back(call.text());
    }
    return found;
  }
  static bool logged(const std::string& text) {
    for (const std::string& line : engine::LogCapture::lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static std::vector<uint8_t> slotBytes() {
    return store().getBytes(StoreKey::kFryerSlotInfo).value_or(std::vector<uint8_t>{});
  }
  // A record as the game writes it for a seed put at `start`.
  static void storeSlot(int slot, int character, long start, int duration,
                        SEEDTYPE seed = SEEDTYPE::Normal) {
    // Goes straight to the stored slots, so call it before openFryer(), which builds the
    // characters from them. The kind follows from the number: character 5 gets 5 % 4 = 1.
    SlotInfo record(slot, character, double(start), double(duration), true, seed);
    record.kind = character % 4;
    Utils::setFryerSlot(slot, record);
  }

  engine::HeadlessBackend backend_{AppDelegate::kDesignSize};
  // These three do not own anything: SetUp hands the objects to the engine and keeps the pointers
  // to read what was recorded.
  engine::RecordingAudio* audio_ = nullptr;
  engine::SimulatedStore* purchases_ = nullptr;
  engine::RecordingDeviceSink* device_ = nullptr;
  std::unique_ptr<MakerServer> server_;
  // How many requests may stay unanswered without frame() waiting for them.
  std::size_t heldRequests_ = 0;

 private:
  static int nextFolder() {
    static int counter = 0;
    return ++counter;
  }
  // Frames are counted rather than summed, so a long run does not drift off whole seconds.
  void publishClock() { now_ = base_ + double(framesRun_) / 60.0; }

  std::filesystem::path folder_;
  double base_ = 0;
  int64_t framesRun_ = 0;
  bool clockRuns_ = true;
  // Atomic because the server's clock callback reads it too, possibly while the test thread is
  // publishing a new time.
  std::atomic<double> now_{0};
  std::unique_ptr<AppDelegate> app_;
};
