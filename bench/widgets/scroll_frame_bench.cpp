// One frame of a flinging scroll view holding the collection book's 22 tiles: its motion,
// the frame update and the headless draw.
#include "engine/director.h"
#include "engine/headless_backend.h"
#include "engine/image_button.h"
#include "engine/scroll_view.h"

#include <benchmark/benchmark.h>

namespace {

// Frames are timed while the view is in motion; once it has come to rest, an untimed flick sets it
// going again.
void BM_FlingingGridFrame(benchmark::State& state) {
  engine::HeadlessBackend backend{{640, 1136}};
  engine::Director& director = engine::Director::instance();
  director.reset();
  director.setBackend(&backend);
  director.setDesignSize({640, 1136});
  director.runWithScene(engine::Scene::create());
  auto& view = director.runningScene()->add(engine::ScrollView::create({640, 741}));
  view.setPosition(0, 200);
  view.setInnerContainerSize({640, 1812});
  for (int g = 0; g < 22; ++g) {
    auto& tile = view.innerContainer().add(engine::ImageButton::create("tile.png", [] {}));
    // Three columns at x 110, 320 and 530; the last tile, 21, lands in row 7 at y 1685 - 1568 =
    // 117.
    tile.setPosition(110.0f + 210.0f * static_cast<float>(g % 3),
                     1685.0f - 224.0f * static_cast<float>(g / 3));
  }
  director.stepFrame(1.0f / 60);

  bool down = true;
  for (auto _ : state) {
    if (!view.isMoving()) {
      // A flick of 1200 points a second, one way then the other.
      state.PauseTiming();
      // Ten moves of 20 go from 400 to 600, and the next flick runs from 600 back to 400, so both
      // cover the same stretch.
      const float from = down ? 400.0f : 600.0f;
      const float step = down ? 20.0f : -20.0f;
      backend.inject({engine::InputEvent::Kind::TouchBegan, 0, {320, from}});
      director.stepFrame(1.0f / 60);
      for (int i = 1; i <= 10; ++i) {
        backend.inject({engine::InputEvent::Kind::TouchMoved, 0, {320, from + step * i}});
        director.stepFrame(1.0f / 60);
      }
      // No frame is stepped here after the release, so the timed step below is the first to follow
      // it.
      backend.inject({engine::InputEvent::Kind::TouchEnded, 0, {320, from + step * 10}});
      down = !down;
      state.ResumeTiming();
    }
    director.stepFrame(1.0f / 60);
  }
  director.reset();
  // The director outlives this function while the backend is a local, so its pointer must be
  // dropped before returning.
  director.setBackend(nullptr);
}
BENCHMARK(BM_FlingingGridFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
