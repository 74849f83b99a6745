// Player-days per second of the balance simulator (tools/balance): a year of play for a group
// of players of each style on one thread, each beside the floor of that style's work (the
// reference: its draws and harvest rewards only), then the casual style's players shared out
// over 1, 2, 4 ... threads up to every core.
#include "play_style.h"
#include "population.h"
#include "reference_play.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kDays = 365;
constexpr int kPlayersPerThread = 32;
constexpr uint64_t kSeed = 1;

void report(benchmark::State& state, int players) {
  state.counters["player_days_per_s"] =
      benchmark::Counter(double(state.iterations()) * players * kDays, benchmark::Counter::kIsRate);
}

/// Player-days per second of the reference play of `style`, timed for at least `minSeconds`.
double referenceRate(const balance::PlayStyle& style, double minSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  int64_t runs = 0;
  double seconds = 0;
  do {
    benchmark::DoNotOptimize(balance::playReference(style, 0, kPlayersPerThread, kDays, kSeed));
    ++runs;
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  } while (seconds < minSeconds);
  return double(runs) * kPlayersPerThread * kDays / seconds;
}

void BM_OneCore(benchmark::State& state) {
  const balance::PlayStyle& style = balance::playStyles()[std::size_t(state.range(0))];
  state.SetLabel(style.name);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(balance::playOnly(style, 0, kPlayersPerThread, kDays, kSeed));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  report(state, kPlayersPerThread);
  // The same thread, straight after: the share of the floor the simulator reaches.
  const double simulated = double(state.iterations()) * kPlayersPerThread * kDays / seconds;
  const double reference = referenceRate(style, std::min(seconds, 0.5));
  state.counters["reference_days_per_s"] = reference;
  state.counters["of_reference"] = simulated / reference;
}
BENCHMARK(BM_OneCore)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Threads(benchmark::State& state) {
  const balance::PlayStyle& style = balance::playStyles().front();
  const int threads = int(state.range(0));
  std::vector<int64_t> sums(static_cast<std::size_t>(threads));
  for (auto _ : state) {
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        sums[std::size_t(t)] =
            balance::playOnly(style, t * kPlayersPerThread, kPlayersPerThread, kDays, kSeed);
      });
    }
    for (std::thread& worker : workers) worker.join();
    benchmark::DoNotOptimize(sums.data());
  }
  report(state, threads * kPlayersPerThread);
}

void threadCounts(benchmark::internal::Benchmark* bench) {
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  for (int threads = 1; threads < cores; threads *= 2) bench->Arg(threads);
  bench->Arg(cores);
}
BENCHMARK(BM_Threads)->Apply(threadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
