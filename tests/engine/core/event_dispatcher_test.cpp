/*
 * Checks how named events reach their listeners: in what order, with what data, and what happens
 * when nodes pause or leave or when callbacks change the listener list. Listeners built by the
 * fixture write "who:event" to a shared journal, which the tests compare with the expected
 * sequence. Dispatching also returns a count, which has to match the number of callbacks that ran.
 */
#include "engine/event_dispatcher.h"

#include "engine/scene.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::CustomEvent;
using engine::EventDispatcher;
using engine::ListenerId;

class CustomEvents : public ::testing::Test {
 protected:
  CustomEvents() { scene.onEnter(); }
  ~CustomEvents() override { scene.onExit(); }

  EventDispatcher::Callback note(const std::string& who) {
    return [this, who](const CustomEvent& e) { journal.push_back(who + ":" + e.name); };
  }

  // Declared first, so the director is set up before the scene exists and reset after the scene is
  // destroyed.
  engine_test::DirectorFixture fixture;
  engine::Scene scene;
  EventDispatcher events;
  std::vector<std::string> journal;
};

TEST_F(CustomEvents, ListenersRunByPriorityThenRegistrationAndOnlyForTheirName) {
  auto& node = scene.addChild(engine::Node::create());
  events.addCustomEventListener("go", note("p5"), 5);
  events.addCustomEventListener("go", note("p1"));
  events.addCustomEventListener("go", note("node"), node);
  events.addCustomEventListener("go", note("p-3"), -3);
  events.addCustomEventListener("go", note("p1 later"), 1);
  events.addCustomEventListener("other", note("other"));

  // The node's listener comes between the negative and the positive priorities. "p1", given no
  // priority, runs ahead of "p1 later" at 1 because it was registered first.
  EXPECT_EQ(events.dispatchCustomEvent("go"), 5);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p-3:go", "node:go", "p1:go", "p1 later:go", "p5:go"}));
  EXPECT_EQ(events.dispatchCustomEvent("nobody"), 0);
}

TEST_F(CustomEvents, UserDataReachesTheListener) {
  int payload = 42;
  void* seen = nullptr;
  events.addCustomEventListener("data", [&](const CustomEvent& e) { seen = e.userData; });
  events.dispatchCustomEvent("data", &payload);
  EXPECT_EQ(seen, &payload);
}

TEST_F(CustomEvents, NodeListenersFollowTheNodesLifeAndPause) {
  auto& node = scene.addChild(engine::Node::create());
  ListenerId id = events.addCustomEventListener("ping", note("node"), node);
  auto loose = engine::Node::create();
  events.addCustomEventListener("ping", note("loose"), *loose);

  node.pause();
  events.dispatchCustomEvent("ping");
  EXPECT_TRUE(journal.empty()) << "paused and detached nodes hear nothing";

  node.resume();
  events.dispatchCustomEvent("ping");
  EXPECT_EQ(journal, (std::vector<std::string>{"node:ping"}));

  node.removeFromParent();
  EXPECT_FALSE(events.contains(id));
  journal.clear();
  events.dispatchCustomEvent("ping");
  EXPECT_TRUE(journal.empty());
}

TEST_F(CustomEvents, CallbacksMayRemoveAndAddListenersMidDispatch) {
  ListenerId second = 0;
  ListenerId self = 0;
  // Captures by reference because `self` and `second` receive their ids after this lambda is
  // built.
  self = events.addCustomEventListener("tick", [&](const CustomEvent&) {
    journal.push_back("first");
    events.removeListener(self);
    events.removeListener(second);
    events.addCustomEventListener("tick", note("added"));
  });
  second = events.addCustomEventListener("tick", note("second"));

  // `second` is removed before its turn and the added listener has to wait for the next dispatch,
  // so one callback runs in each round.
  EXPECT_EQ(events.dispatchCustomEvent("tick"), 1);
  EXPECT_EQ(events.dispatchCustomEvent("tick"), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "added:tick"}));

  events.removeCustomEventListeners("tick");
  EXPECT_EQ(events.dispatchCustomEvent("tick"), 0);
}

}  // namespace
