// A second of scenario time (60 frames) on the harness's demo screen: `wait 1`, which paints
// only its last frame, against 60 one-frame commands, each painted.
#include "demo_scene.h"
#include "engine/director.h"
#include "session.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<harness::Session> demoSession(benchmark::State& state) {
  std::string why;
  auto session = harness::Session::open({}, why);
  if (!session || !session->launch().isHeld()) {
    state.SkipWithError(("no session: " + why).c_str());
    return nullptr;
  }
  engine::Director::instance().replaceScene(harness::DemoScene::createScene());
  session->runFrames(1);
  return session;
}

void BM_WaitOneSecond(benchmark::State& state) {
  auto session = demoSession(state);
  if (!session) return;
  for (auto _ : state) session->runFor(1.0);
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_WaitOneSecond)->Unit(benchmark::kMillisecond);

void BM_SixtyPaintedFrames(benchmark::State& state) {
  auto session = demoSession(state);
  if (!session) return;
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) session->runFrames(1);
  }
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_SixtyPaintedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
