// The news ticker on the headless backend with the game's font and pictures.
//   BM_ReadShippedTickerFile - the shipped ticker file read into captions.
//   BM_EmptyFrame            - one whole frame of an empty screen, the baseline of the next.
//   BM_TickerFrame           - one whole frame of a screen holding only a scrolling ticker:
//                              its move step and the strip drawn (the per-frame cost is the
//                              difference to the baseline).
//   BM_NextCaption           - the change to the next caption: drawn at random, its Japanese
//                              text laid out in the font, its move started (once per caption).
#include "engine/kv_store.h"
#include "engine/scene.h"
#include "file_text.h"
#include "headless_game_bench.h"
#include "state/store_keys.h"
#include "ticker/telop.h"
#include "ticker/telop_file.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string shippedTickerFile() { return bench_common::fileText(TELOP_SHIPPED_FILE); }

void BM_ReadShippedTickerFile(benchmark::State& state) {
  const std::string file = shippedTickerFile();
  for (auto _ : state) benchmark::DoNotOptimize(parseTelopCaptions(file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadShippedTickerFile);

class TickerBench : public bench_common::HeadlessGameBench {
 public:
  void SetUp(benchmark::State& state) override {
    HeadlessGameBench::SetUp(state);
    // The ticker reads its kept text from the store.
    engine::KvStore::shared().setString(StoreKey::kXmlContent, shippedTickerFile());
    director().runWithScene(engine::Scene::create());
  }

  void showTicker() {
    auto scene = engine::Scene::create();
    telop_ = &scene->add(Telop::create());
    director().runWithScene(std::move(scene));
    director().stepFrame(0);
    telop_->showTelop();
  }

  void TearDown(benchmark::State& state) override {
    HeadlessGameBench::TearDown(state);
    engine::KvStore::shared().remove(StoreKey::kXmlContent);
  }

 protected:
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
