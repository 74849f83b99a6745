// Simulated play-days per wall second: the soak's player (tests/soak) plays days of four
// fryer visits each, with speed-ups, videos, packs and mini-games, on the virtual clock. The
// counters split the wall time between the game's frames, the store's commits at their end and
// the waits for the embedded server's answers.
#include "soak_run.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void playDays(benchmark::State& state, const std::filesystem::path& folder) {
  const auto run = SoakRun::start(state, folder);
  if (!run) return;
  SoakWorld& world = *run->world;
  const int daysPerRound = int(state.range(0));
  int day = 0;
  const SoakWorld::Spent before = world.spent();
  for (auto _ : state) {
    for (int i = 0; i < daysPerRound; ++i) run->player->playDay(day++);
  }
  run->reportProblems(state);
  const SoakWorld::Spent& spent = world.spent();
  const double frames = double(spent.frames - before.frames);
  state.counters["play_days_per_s"] = benchmark::Counter(double(day), benchmark::Counter::kIsRate);
  state.counters["frames_per_day"] = frames / day;
  state.counters["us_update_per_frame"] = 1e6 * (spent.updating - before.updating) / frames;
  state.counters["us_commit_per_frame"] = 1e6 * (spent.committing - before.committing) / frames;
  state.counters["committing_frames_per_day"] =
      double(spent.committingFrames - before.committingFrames) / day;
  state.counters["ms_http_wait_per_day"] = 1e3 * (spent.answering - before.answering) / day;
}
// The store and the host's files in memory (/dev/shm), then on the disk's temporary folder,
// where every notification the game registers is a file written and synced.
void BM_PlayDaysInMemory(benchmark::State& state) { playDays(state, SoakWorld::memoryFolder()); }
void BM_PlayDaysOnDisk(benchmark::State& state) {
  playDays(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_PlayDaysInMemory)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlayDaysOnDisk)->Arg(7)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
