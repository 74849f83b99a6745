// One frame's update of a screen-sized tree: 200 nodes, 50 of them running actions of the
// kinds the game uses (moves, scale pulses, blinks, rocking, delayed calls).
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace engine {
namespace {

constexpr int kNodes = 200;
constexpr int kAnimated = 50;
constexpr float kFrame = 1 / 60.0f;

// The remainder of i picks one of five kinds, so 50 actions give ten of each. Every kind repeats
// for ever, which keeps the load steady however many frames are run. The delayed call keeps a
// reference to calls, so that counter must outlive the action.
std::unique_ptr<Action> actionFor(int i, int& calls) {
  switch (i % 5) {
    case 0:
      // The second move undoes the first, so the node swings between two places and does not drift
      // away over a long run.
      return RepeatForever::create(
          Sequence::create(MoveBy::create(0.8f, {30, 0}), MoveBy::create(0.8f, {-30, 0})));
    case 1:
      return RepeatForever::create(
          Sequence::create(EaseSineIn::create(ScaleTo::create(0.5f, 0.8f)),
                           EaseSineOut::create(ScaleTo::create(0.5f, 0.99f))));
    case 2:
      return RepeatForever::create(Blink::create(10, 20));
    case 3:
      return RepeatForever::create(
          Sequence::create(EaseSineInOut::create(RotateTo::create(0.3f, -10)),
                           EaseSineInOut::create(RotateTo::create(0.3f, 10))));
    default:
      return RepeatForever::create(
          Sequence::create(DelayTime::create(1.0f), CallFunc::create([&calls] { ++calls; })));
  }
}

/// 20 groups of 10 nodes under the scene; every fourth node animated.
void buildTree(Scene& scene, int& calls) {
  // Counts the actions handed out, and also serves as the i that picks the next kind.
  int animated = 0;
  for (int g = 0; g < kNodes / 10; ++g) {
    Node& group = scene.add(Node::create());
    for (int k = 0; k < 9; ++k) {
      Node& leaf = group.add(Node::create());
      const int index = g * 10 + k;
      // Group 0 animates its leaves 0, 4 and 8, group 1 its leaves 2 and 6 (index 12 and 16), and
      // each group then takes one itself: seven actions a pair. The fiftieth falls on the first
      // leaf of group 14, and later nodes stay still.
      if (index % 4 == 0 && animated < kAnimated) leaf.runAction(actionFor(animated++, calls));
    }
    if (animated < kAnimated) group.runAction(actionFor(animated++, calls));
  }
}

void BM_FrameUpdate200Nodes50Actions(benchmark::State& state) {
  Director& director = Director::instance();
  director.reset();
  director.runWithScene(Scene::create());
  int calls = 0;
  buildTree(*director.runningScene(), calls);
  for (auto _ : state) director.stepFrame(kFrame);
  // Tallied from the tree after the timed loop, so the counter shows the actions still running and
  // not just the number planned.
  std::size_t running = 0;
  for (Node* group : director.runningScene()->children()) {
    running += group->numberOfRunningActions();
    for (Node* leaf : group->children()) running += leaf->numberOfRunningActions();
  }
  state.counters["actions"] = static_cast<double>(running);
  state.counters["nodes"] = kNodes;
  benchmark::DoNotOptimize(calls);
  // Takes the tree down while calls still exists, as the delayed calls refer to it.
  director.reset();
}
BENCHMARK(BM_FrameUpdate200Nodes50Actions);

}  // namespace
}  // namespace engine
