// The game's network question while the time server hangs: a loopback port that takes the
// connection but never says a word, so the https handshake waits out a 10 s time-out. The
// question must be answered in microseconds all the same, as it comes inside a frame; and
// the host, stopped at the game's end, must call the check off rather than wait it out.
#include "desktop_host.h"
#include "silent_server.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

desktop_host::DesktopHostSettings hangingServer(const test_net::SilentServer& server) {
  desktop_host::DesktopHostSettings settings;
  settings.timeServerUrl = server.url("https");
  settings.networkTimeoutMs = 10000;
  return settings;
}

void BM_NetworkQuestionWhileTheServerHangs(benchmark::State& state) {
  test_net::SilentServer server;
  auto& host = desktop_host::DesktopHost::instance();
  host.configure(hangingServer(server));
  for (auto _ : state) benchmark::DoNotOptimize(host.isNetworkAvailable());
}
BENCHMARK(BM_NetworkQuestionWhileTheServerHangs)->Unit(benchmark::kMicrosecond);

// From the check inside its handshake to the host stopped, its thread joined: the argument is
// how long the check has waited for the server's answer (at 0 its TLS library is still setting
// up the handshake, which nothing interrupts).
void BM_HostStopWhileTheCheckHangs(benchmark::State& state) {
  test_net::SilentServer server;
  auto& host = desktop_host::DesktopHost::instance();
  for (auto _ : state) {
    state.PauseTiming();
    host.configure(hangingServer(server));
    if (server.takeGreetingConnection(10s) < 0) {
      state.SkipWithError("the check never reached the server");
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    state.ResumeTiming();
    host.stop();
    state.PauseTiming();
    server.dropConnections();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HostStopWhileTheCheckHangs)
    ->Arg(0)
    ->Arg(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
