// The collection book on the headless backend with the game's pictures and font.
//   BM_BuildOverview   - a new overview screen: header, 22 tiles with their covers and marks
//                        (state 0: nothing made, 1: half the book made and new).
//   BM_BuildDetail     - a new detail screen: 22 pages with their frames and locks.
//   BM_ScrollingFrame  - one whole painted frame of the overview while its grid flings.
#include "engine/scroll_view.h"
#include "galleries/collection.h"
#include "galleries/collection_detail.h"
#include "headless_game_bench.h"
#include "state/utils.h"

#include <benchmark/benchmark.h>

namespace {

class CollectionBench : public bench_common::HeadlessGameBench {
 public:
  void SetUp(benchmark::State& state) override {
    HeadlessGameBench::SetUp(state);
    keepEmptyTickerText();
    const bool halfMade = state.range(0) == 1;
    for (int n = 1; n <= 88; ++n) Utils::setCollectionStatus(n, halfMade && n % 2 == 0 ? 1 : 0);
    runEmptyScene();
  }
};

BENCHMARK_DEFINE_F(CollectionBench, BM_BuildOverview)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Collection::createScene());
}
BENCHMARK_REGISTER_F(CollectionBench, BM_BuildOverview)->Arg(0)->Arg(1);

BENCHMARK_DEFINE_F(CollectionBench, BM_BuildDetail)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CollectionDetail::createScene());
}
BENCHMARK_REGISTER_F(CollectionBench, BM_BuildDetail)->Arg(0)->Arg(1);

BENCHMARK_DEFINE_F(CollectionBench, BM_ScrollingFrame)(benchmark::State& state) {
  auto scene = Collection::createScene();
  Collection* book = nullptr;
  for (engine::Node* child : scene->children()) book = dynamic_cast<Collection*>(child);
  director().runWithScene(std::move(scene));
  director().stepFrame(1.0f / 60);
  bool down = true;
  for (auto _ : state) {
    if (!book->grid().isMoving()) {
      book->grid().scrollToPercent(down ? 100 : 0, 1.0f);
      down = !down;
    }
    director().stepFrame(1.0f / 60);
  }
}
BENCHMARK_REGISTER_F(CollectionBench, BM_ScrollingFrame)->Arg(1);

}  // namespace
