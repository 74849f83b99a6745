// The news ticker on the headless backend with the game's font and pictures.
//   BM_ReadShippedTickerFile - the shipped ticker file read into captions.
//   BM_EmptyFrame            - one whole frame of an empty screen, the baseline of the next.
//   BM_TickerFrame           - one whole frame of a screen holding only a scrolling ticker:
//                              its move step and the strip drawn (the per-frame cost is the
//                              difference to the baseline).
//   BM_NextCaption           - the change to the next caption: drawn at random, its Japanese
//                              text laid out in the font, its move started (once per caption).
#include "app/resource_folders.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/headless_backend.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "screens/telop.h"
#include "screens/telop_file.h"
#include "state/store_keys.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string shippedTickerFile() {
  std::ifstream in(TELOP_SHIPPED_FILE);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_ReadShippedTickerFile(benchmark::State& state) {
  const std::string file = shippedTickerFile();
  for (auto _ : state) benchmark::DoNotOptimize(parseTelopCaptions(file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadShippedTickerFile);

class TickerBench : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    engine::LogCapture::setEchoToStderr(false);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(FRYER_RESOURCE_DIR);
    files.setSearchPaths({kResourceFolders.begin(), kResourceFolders.end()});
    // A store in memory only: the ticker reads its kept text from it.
    engine::KvStore::shared().setString(StoreKey::kXmlContent, shippedTickerFile());
    backend_ = std::make_unique<engine::HeadlessBackend>();
    director().setBackend(backend_.get());
    director().setDesignSize({640, 1136});
    director().runWithScene(engine::Scene::create());
  }

  void showTicker() {
    auto scene = engine::Scene::create();
    telop_ = &scene->add(Telop::create());
    director().runWithScene(std::move(scene));
    director().stepFrame(0);
    telop_->showTelop();
  }

  void TearDown(benchmark::State&) override {
    director().reset();
    director().setBackend(nullptr);
    backend_.reset();
    engine::KvStore::shared().remove(StoreKey::kXmlContent);
  }

 protected:
  static engine::Director& director() { return engine::Director::instance(); }

  std::unique_ptr<engine::HeadlessBackend> backend_;
  Telop* telop_ = nullptr;
};

BENCHMARK_F(TickerBench, BM_EmptyFrame)(benchmark::State& state) {
  for (auto _ : state) director().stepFrame(1.0f / 60.0f);
}

BENCHMARK_F(TickerBench, BM_TickerFrame)(benchmark::State& state) {
  showTicker();
  for (auto _ : state) director().stepFrame(1.0f / 60.0f);
}

BENCHMARK_F(TickerBench, BM_NextCaption)(benchmark::State& state) {
  showTicker();
  for (auto _ : state) telop_->showTelop();
  state.counters["caption_width"] = telop_->label().contentSize().width;
}

}  // namespace
