// One tap (touch began and ended) on a screen-sized tree: 200 nodes in 20 groups, 50 of them
// listening with scene-graph priority the way buttons do (hit test, claim, swallow).
#include "engine/scene.h"
#include "engine/touch_dispatcher.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace engine {
namespace {

constexpr int kGroups = 20;
constexpr int kPerGroup = 10;

void buildTree(Scene& scene, TouchDispatcher& touches, int& presses) {
  for (int g = 0; g < kGroups; ++g) {
    Node& group = scene.addChild(Node::create(), g % 3);
    group.setPosition(static_cast<float>(g % 4) * 160, static_cast<float>(g / 4) * 220);
    for (int i = 0; i < kPerGroup; ++i) {
      Node& node = group.addChild(Node::create(), i % 2);
      node.setContentSize({60, 40});
      node.setPosition(static_cast<float>(i % 2) * 70, static_cast<float>(i / 2) * 44);
      if ((g * kPerGroup + i) % 4 != 0) continue;
      TouchListener listener;
      listener.swallowTouches = true;
      Node* self = &node;
      listener.onTouchBegan = [self](const Touch& t) { return self->hitTest(t.location); };
      listener.onTouchEnded = [&presses](const Touch&) { ++presses; };
      touches.addWithSceneGraphPriority(listener, node);
    }
  }
}

void BM_TapOnTreeOf200Nodes(benchmark::State& state) {
  Scene scene;
  scene.setContentSize({640, 1136});
  TouchDispatcher touches;
  int presses = 0;
  buildTree(scene, touches, presses);
  scene.onEnter();
  const Vec2 onAButton{180, 280};  // the third node of group 5, a listening one
  for (auto _ : state) {
    touches.touchBegan(0, onAButton, &scene);
    touches.touchEnded(0, onAButton);
  }
  state.counters["presses_per_tap"] =
      static_cast<double>(presses) / static_cast<double>(state.iterations());
  scene.onExit();
}
BENCHMARK(BM_TapOnTreeOf200Nodes);

}  // namespace
}  // namespace engine
