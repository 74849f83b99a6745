// The resident memory of a long run of play: the soak's player (tests/soak) plays days of
// fryer visits, harvests, sounds, host calls, speed-ups and mini-games on the virtual clock,
// once with the harness's recorders (what the shipping programs used to keep) and once with
// none, as the window program and the page run now. Memory kept per played day should be
// about nothing without them.
#include "soak_run.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

/// This process's resident memory, KiB (VmRSS of /proc/self/status); 0 when unknown.
double residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string field;
  while (status >> field) {
    if (field == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

void BM_ResidentMemoryOverDaysOfPlay(benchmark::State& state) {
  const bool records = state.range(1) != 0;
  const auto run = SoakRun::start(state, SoakWorld::memoryFolder(), records);
  if (!run) return;
  // The first month opens most screens and loads their pictures and sounds once; what the
  // months after add is what play keeps.
  const int days = int(state.range(0));
  const int settled = days / 4;
  double atSettled = 0;
  double atHalf = 0;
  for (auto _ : state) {
    for (int day = 0; day < days; ++day) {
      run->player->playDay(day);
      if (day + 1 == settled) atSettled = residentKiB();
      if (day + 1 == days / 2) atHalf = residentKiB();
    }
  }
  run->reportProblems(state);
  const double atEnd = residentKiB();
  state.counters["rss_MiB_quarter"] = atSettled / 1024;
  state.counters["rss_MiB_half"] = atHalf / 1024;
  state.counters["rss_MiB_end"] = atEnd / 1024;
  state.counters["KiB_per_day_after_quarter"] = (atEnd - atSettled) / (days - settled);
  state.counters["KiB_per_day_after_half"] = (atEnd - atHalf) / (days - days / 2);
  state.counters["harvests"] = double(run->ledger.harvests);
}
BENCHMARK(BM_ResidentMemoryOverDaysOfPlay)
    ->ArgNames({"days", "records"})
    ->Args({365, 1})
    ->Args({365, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
