// The two mini-games on the headless backend with the game's pictures and font; argument 0 is
// spot-the-difference, 1 pairs.
//   BM_BuildScreen    - a new screen: header, 25 cells, the tutorial dialog.
//   BM_NextBoard      - the next board after a right move, which must show in the same frame.
//   BM_PlayingFrame   - one whole painted frame of play, the timer running.
#include "dialogs/alert_dialog.h"
#include "engine/director.h"
#include "headless_game_bench.h"
#include "minigames/mini_game_frame.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class MiniGameBench : public bench_common::HeadlessGameBench {
 protected:
  static std::unique_ptr<engine::Scene> createScene(const benchmark::State& state) {
    return state.range(0) == 0 ? MiniGameSpotDiff::createScene() : MiniGamePair::createScene();
  }
  // The game of the state's argument running, its board live.
  static MiniGameFrame& startGame(const benchmark::State& state) {
    auto scene = createScene(state);
    MiniGameFrame* game = nullptr;
    for (engine::Node* child : scene->children()) game = dynamic_cast<MiniGameFrame*>(child);
    director().runWithScene(std::move(scene));
    director().stepFrame(1.0f / 60);
    AlertDialog::close(*game, MiniGameFrame::kTutorialTag);
    game->startGame();
    return *game;
  }
};

BENCHMARK_DEFINE_F(MiniGameBench, BM_BuildScreen)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(createScene(state));
}
BENCHMARK_REGISTER_F(MiniGameBench, BM_BuildScreen)->Arg(0)->Arg(1);

BENCHMARK_DEFINE_F(MiniGameBench, BM_NextBoard)(benchmark::State& state) {
  MiniGameFrame& game = startGame(state);
  for (auto _ : state) game.reloadCurrentBoard();
}
BENCHMARK_REGISTER_F(MiniGameBench, BM_NextBoard)->Arg(0)->Arg(1);

BENCHMARK_DEFINE_F(MiniGameBench, BM_PlayingFrame)(benchmark::State& state) {
  MiniGameFrame* game = &startGame(state);
  for (auto _ : state) {
    // A new game before the time runs out, so every frame is one of play.
    if (game->timeLeft() < 1.0f) {
      state.PauseTiming();
      director().reset();
      game = &startGame(state);
      state.ResumeTiming();
    }
    director().stepFrame(1.0f / 60);
  }
}
BENCHMARK_REGISTER_F(MiniGameBench, BM_PlayingFrame)->Arg(0)->Arg(1);

}  // namespace
