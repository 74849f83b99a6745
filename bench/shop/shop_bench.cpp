// The point shop and the wallpaper gallery on the headless backend with the game's pictures.
//   BM_BuildGallery  - a new gallery screen: header and 20 tiles (state 0: all locked,
//                      1: all unlocked and new, each with its blinking mark).
//   BM_OpenShop      - a shop built over a screen and taken down again: its veil, buttons,
//                      price labels and balance.
#include "engine/kv_store.h"
#include "engine/layer.h"
#include "galleries/wallpaper.h"
#include "headless_game_bench.h"
#include "shop/point_shop.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class ShopBench : public bench_common::HeadlessGameBench {
 public:
  void SetUp(benchmark::State& state) override {
    HeadlessGameBench::SetUp(state);
    keepEmptyTickerText();
    engine::KvStore::shared().setInt(StoreKey::kAPoint, 1'234'567);
    const int32_t wallpaperState = state.range(0) == 1 ? 1 : 0;
    Utils::setIntArrayForKey(StoreKey::kWallpapersStatus,
                             std::vector<int32_t>(Utils::kWallpaperCount, wallpaperState));
    runEmptyScene();
  }
};

BENCHMARK_DEFINE_F(ShopBench, BM_BuildGallery)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Wallpaper::createScene());
}
BENCHMARK_REGISTER_F(ShopBench, BM_BuildGallery)->Arg(0)->Arg(1);

BENCHMARK_DEFINE_F(ShopBench, BM_OpenShop)(benchmark::State& state) {
  engine::Node& owner = director().runningScene()->add(engine::Layer::create());
  for (auto _ : state) {
    PointShop& shop = PointShop::openOver(owner, true);
    benchmark::DoNotOptimize(&shop);
    owner.removeChild(shop);
  }
}
BENCHMARK_REGISTER_F(ShopBench, BM_OpenShop)->Arg(0);

}  // namespace
