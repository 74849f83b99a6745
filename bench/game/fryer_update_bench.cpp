// The fryer screen with 15 growing characters, a twofold speed-up counting down and the news
// ticker running, on the headless backend (target: the update within 1% of a 60 fps frame,
// 167 us).
//   BM_FryerUpdate     - one frame's game update: every action (ticker, jumps), then every
//                        schedule (growth tests, the indicator), each second's work spread
//                        over its 60 frames as it comes.
//   BM_FryerSecondTick - the work of the frame on which every second's tests fall: the 15
//                        growth tests and the indicator update.
//   BM_FryerFrame      - a whole frame, drawing into the software canvas included (for
//                        comparison; drawing is the backend's cost, not the game's).
#include "app/app_delegate.h"
#include "app/resource_folders.h"
#include "desktop_host.h"
#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless_backend.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "file_text.h"
#include "fryer/main_screen.h"
#include "native/connect_native.h"
#include "server/maker_server.h"
#include "state/game_clock.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr double kStart = 1700000000;
constexpr float kFrame = 1.0f / 60.0f;
/// Long enough that no character finishes while the benchmark runs.
constexpr int kGrowthSeconds = 80000;

std::string shippedTickerFile() { return bench_common::fileText(TELOP_SHIPPED_FILE); }

class FryerBench : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    engine::LogCapture::setEchoToStderr(false);
    engine::DeviceClock::setSource([this] { return now_.load(); });
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(FRYER_RESOURCE_DIR);
    files.setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
    director().reset();
    director().setBackend(&backend_);
    director().setDesignSize({640, 1136});

    server_ = std::make_unique<MakerServer>(FRYER_SERVER_CONTENT_DIR,
                                            [this] { return int64_t(now_.load()); });
    server_->start();
    InstallSettings settings;
    settings.useEmbeddedServer(server_->baseUrl());
    desktop_host::DesktopHostSettings host;
    host.timeServerUrl = settings.timeServerUrl();
    desktop_host::DesktopHost::instance().configure(host);
    desktop_host::DesktopHost::instance().setNetworkOverride(true);
    app_ = std::make_unique<AppDelegate>(settings);

    fillStore();
    director().runWithScene(Main::createScene());
    waitForTheTime();
  }

  void TearDown(benchmark::State&) override {
    engine::HttpClient::instance().cancelAll();
    director().reset();
    engine::MainThreadQueue::instance().clear();
    ConnectNative::setNullDelegate();
    app_.reset();
    server_->stop();
    director().setBackend(nullptr);
    engine::DeviceClock::useSystemClock();
  }

 protected:
  static engine::Director& director() { return engine::Director::instance(); }

  void tick() { now_ = now_.load() + kFrame; }

  Main& fryer() const {
    for (engine::Node* child : director().runningScene()->children()) {
      if (auto* screen = dynamic_cast<Main*>(child)) return *screen;
    }
    std::abort();
  }

 private:
  static void fillStore() {
    engine::KvStore& store = engine::KvStore::shared();
    store.setString(StoreKey::kXmlContent, shippedTickerFile());
    store.setInt(StoreKey::kDialogSpeedup20, 0);
    store.setInt(StoreKey::kSpeedUp, 2);
    Utils::setLongForKey(StoreKey::kServerBoostStartTime, long(kStart));
    Utils::initCollectionStatus();
    SlotRecords::Slots slots;
    for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
      int character = 1 + slot * 5;
      slots[std::size_t(slot)] = SlotInfo(slot, character, kStart - slot * 600, kGrowthSeconds,
                                          true, SEEDTYPE(1 + slot % 3));
      slots[std::size_t(slot)].kind = character % 4;
    }
    Utils::setFryerSlots(slots);
  }

  void waitForTheTime() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fryer().getChildByName("dialog_wait_for_get_real_time") != nullptr &&
           std::chrono::steady_clock::now() < deadline) {
      tick();
      director().stepFrame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  engine::HeadlessBackend backend_{AppDelegate::kDesignSize};
  std::unique_ptr<MakerServer> server_;
  std::unique_ptr<AppDelegate> app_;
  std::atomic<double> now_{kStart};
};

BENCHMARK_F(FryerBench, BM_FryerUpdate)(benchmark::State& state) {
  engine::Director& director = FryerBench::director();
  for (auto _ : state) {
    tick();
    director.actionManager().update(kFrame);
    director.scheduler().update(kFrame);
  }
  state.counters["characters"] = double(fryer().characters().size());
}

BENCHMARK_F(FryerBench, BM_FryerSecondTick)(benchmark::State& state) {
  Main& screen = fryer();
  for (auto _ : state) {
    tick();
    for (Character* character : screen.characters()) character->customUpdate(1.0f);
    screen.updateBoostTimeUI(1.0f);
  }
}

BENCHMARK_F(FryerBench, BM_FryerFrame)(benchmark::State& state) {
  engine::Director& director = FryerBench::director();
  for (auto _ : state) {
    tick();
    director.stepFrame(kFrame);
  }
}

}  // namespace
