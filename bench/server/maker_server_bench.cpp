// Round trips to the embedded maker's server over loopback: what one fetch of the game costs
// on the server's side.
#include "server/maker_server.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

namespace {

void fetchRepeatedly(benchmark::State& state, const char* path) {
  MakerServer server(FRYER_SERVER_CONTENT_DIR, [] { return int64_t{1700000000}; });
  if (!server.start()) {
    state.SkipWithError("the server cannot start");
    return;
  }
  // A fresh connection each time, as the server closes it after one answer.
  for (auto _ : state) {
    httplib::Client client(server.baseUrl());
    const auto result = client.Get(path);
    if (!result || result->status != 200) {
      state.SkipWithError("no answer");
      break;
    }
    benchmark::DoNotOptimize(result->body.data());
  }
  server.stop();
}

void BM_Gettime(benchmark::State& state) { fetchRepeatedly(state, "/gettime"); }
void BM_NewsMarkerPage(benchmark::State& state) {
  fetchRepeatedly(state, "/apps/frydle_news.html");
}
void BM_TickerFile(benchmark::State& state) { fetchRepeatedly(state, "/telop_android.txt"); }

BENCHMARK(BM_Gettime)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsMarkerPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickerFile)->Unit(benchmark::kMicrosecond);

}  // namespace
