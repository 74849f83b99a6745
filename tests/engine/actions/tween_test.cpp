/*
 * Runs number tweens on nodes through whole director frames and records what their callbacks
 * receive: one test checks the order, count and exact last value, the other that the callback
 * falls silent once its node is removed.
 */
#include "action_fixture.h"
#include "engine/action_tween.h"
#include "engine/actions.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::testing {
namespace {

class TweenTest : public ActionFixture {};

TEST_F(TweenTest, CountsFromStartToEndAndHandsOverTheEndExactly) {
  struct Case {
    const char* name;
    double from;
    double to;
    bool eased;
  };
  const Case cases[] = {
      {"up", 1'200, 1'375, false},
      {"down", 500, 478, false},
      {"eased up", 0, 150, true},
      {"still", 88, 88, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = addNode();
    std::vector<double> seen;
    auto tween = Tween::create(0.4f, c.from, c.to, [&](Node& on, double value) {
      EXPECT_EQ(&on, &node);
      seen.push_back(value);
    });
    if (c.eased) {
      node.runAction(EaseSineOut::create(std::move(tween)));
    } else {
      node.runAction(std::move(tween));
    }
    // Thirty frames make 0.5 s, enough to finish the 0.4 s tween, which takes about 24 of them. It
    // has to finish within this pass, since its callback refers to `seen` and `node`, which are
    // local to it.
    frames(30, 1.0f / 60);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), c.to);
    // About 0.4 s of frames, every value between the two ends and none going back.
    EXPECT_GE(seen.size(), 23u);
    EXPECT_LE(seen.size(), 26u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
      if (c.to >= c.from) {
        EXPECT_GE(seen[i], seen[i - 1]);
      } else {
        EXPECT_LE(seen[i], seen[i - 1]);
      }
    }
    EXPECT_EQ(node.numberOfRunningActions(), 0u);
  }
}

TEST_F(TweenTest, StopsTalkingToANodeThatIsGone) {
  int calls = 0;
  Node& node = addNode();
  node.runAction(Tween::create(1.0f, 0, 10, [&](Node&, double) { ++calls; }));
  frames(3, 1.0f / 60);
  const int before = calls;
  node.removeFromParent();
  // By the end only 13 of the tween's 60 or so frames have passed, so a tween still running would
  // raise the count.
  frames(10, 1.0f / 60);
  EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace engine::testing
