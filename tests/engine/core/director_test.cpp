/*
 * Drives the director frame by frame on a fake backend and checks scene changes, fades, touches,
 * frame order, backgrounding and reset. The tests push input into the backend, step whole frames
 * of 1/60 second, and then read three records: the journal the scenes write, the drawing calls of
 * the last frame, and the calls their own callbacks note. The director is one shared instance, so
 * the fixture resets it before and after each test. Expected values rest on frame counts, which
 * makes a fade of 0.5 seconds last 30 frames.
 */
#include "engine/director.h"

#include "engine/image_button.h"
#include "engine/main_thread_queue.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::InputEvent;

constexpr float kFrame = 1.0f / 60;

/// A scene that writes its life to a journal under its own name.
class JournalScene : public engine::Scene {
 public:
  // The journal is held by reference and written to even from the destructor, so it has to outlive
  // the scene.
  JournalScene(std::string name, std::vector<std::string>& journal) : journal_(journal) {
    setName(std::move(name));
  }
  ~JournalScene() override { journal_.push_back("gone " + name()); }
  void onEnter() override {
    Scene::onEnter();
    journal_.push_back("enter " + name());
  }
  void onExit() override {
    Scene::onExit();
    journal_.push_back("exit " + name());
  }

 private:
  std::vector<std::string>& journal_;
};

// An application that stops the animation in the background and starts it again in the foreground,
// noting each call. The director has to go on polling events while stopped, or the return to the
// foreground would not be noticed.
class Lifecycle : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    Director::instance().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    Director::instance().startAnimation();
  }
  std::vector<std::string> calls;
};

class DirectorTest : public ::testing::Test {
 protected:
  std::unique_ptr<JournalScene> scene(const std::string& name) {
    return std::make_unique<JournalScene>(name, journal);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().stepFrame(kFrame);
  }
  std::string running() const {
    // There may be no running scene, for instance after a reset, and that reads as an empty name.
    auto* s = Director::instance().runningScene();
    return s != nullptr ? s->name() : "";
  }
  /// Darkness of the fade veil in the last drawn frame, or -1 when there was none.
  int veilAlpha() {
    // The backend clears the drawing calls when a frame begins, so these belong to the last frame
    // drawn. The first fill is taken for the veil, which holds as long as the test's scenes fill
    // no rectangles of their own.
    for (const auto& d : fixture.backend.fakeRenderer.draws) {
      if (d.kind == engine_test::DrawCall::Kind::Fill) return d.tint.a;
    }
    return -1;
  }

  std::vector<std::string> journal;  // outlives the scenes the fixture destroys
  engine_test::DirectorFixture fixture;
  Director& director = Director::instance();
};

TEST_F(DirectorTest, ReplaceWithoutFadeTakesOverOnTheNextFrame) {
  director.runWithScene(scene("first"));
  EXPECT_EQ(journal, (std::vector<std::string>{"enter first"}));

  director.replaceScene(scene("second"));
  // The request alone changes nothing yet: the old scene runs on until the next frame makes the
  // swap.
  EXPECT_EQ(running(), "first");
  EXPECT_TRUE(director.isTransitioning());
  frames(1);
  EXPECT_EQ(running(), "second");
  EXPECT_FALSE(director.isTransitioning());
  // The old scene leaves before the new one enters, and it is destroyed last, once the new one is
  // in place.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"enter first", "exit first", "enter second", "gone first"}));
}

TEST_F(DirectorTest, FadeSwapsAtHalfTimeAndDarkensThenBrightens) {
  director.runWithScene(scene("old"));
  director.replaceScene(scene("new"), 0.5f);  // 15 frames dark, 15 bright
  std::vector<int> alphas;
  std::vector<std::string> shown;
  // One frame more than the 30 of the fade. Index i holds the state after frame i + 1, so index 14
  // is the 15th frame.
  for (int i = 0; i < 31; ++i) {
    frames(1);
    alphas.push_back(veilAlpha());
    shown.push_back(running());
  }
  EXPECT_EQ(shown[13], "old");
  EXPECT_EQ(shown[14], "new") << "the 15th frame reaches half time";
  // The veil is fully opaque on the frame that swaps the scenes, which hides the change.
  EXPECT_EQ(alphas[14], 255);
  EXPECT_LT(alphas[0], alphas[7]);
  EXPECT_GT(alphas[20], alphas[25]);
  EXPECT_GT(alphas[28], 0);
  EXPECT_EQ(alphas[29], -1) << "the 30th frame ends the fade";
  EXPECT_FALSE(director.isTransitioning());
  EXPECT_EQ(journal, (std::vector<std::string>{"enter old", "exit old", "enter new", "gone old"}));
}

// The first number says for how many mostly hidden frames the fake renderer reports something left
// out, the second how many black frames are allowed. With 2 and 5, two frames stay black and the
// third is whole and shown. With 9 and 3 the limit comes first, so the fourth frame is shown
// although something is still missing.
TEST_F(DirectorTest, AnOpeningOnBlackLastsUntilTheSceneIsDrawnWholeOrItsFramesRunOut) {
  const struct {
    int framesLeavingOut;
    int maxFrames;
    std::string black;  // per frame: 'B' covered in black, '.' the scene as drawn
  } cases[] = {
      {0, 5, "......"},
      {2, 5, "BB...."},
      {9, 3, "BBB..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.framesLeavingOut);
    director.reset();
    engine_test::FakeRenderer& renderer = fixture.backend.fakeRenderer;
    renderer.hiddenFramesLeavingOut = c.framesLeavingOut;
    // The black opening is asked for before the scene starts, so that it covers the scene's very
    // first frame.
    director.openOnBlack(c.maxFrames);
    director.runWithScene(scene("first"));
    std::string black;
    for (int i = 0; i < 6; ++i) {
      frames(1);
      black += veilAlpha() == 255 ? 'B' : '.';
    }
    EXPECT_EQ(black, c.black);
    renderer.hiddenFramesLeavingOut = 0;
  }
}

TEST_F(DirectorTest, TouchesAreIgnoredWhileFadingAndCancelledWhenItStarts) {
  director.runWithScene(scene("old"));
  std::vector<std::string> log;
  auto& oldButton = director.runningScene()->add(
      engine::ImageButton::create("b.png", [&] { log.push_back("old pressed"); }));
  oldButton.setPosition(100, 100);
  engine::TouchListener cancelWatch;
  // Returning true claims the touch, and that is what entitles this listener to hear of its
  // cancellation.
  cancelWatch.onTouchBegan = [](const engine::Touch&) { return true; };
  cancelWatch.onTouchCancelled = [&](const engine::Touch&) { log.push_back("cancelled"); };
  director.touchDispatcher().addWithFixedPriority(cancelWatch, -1);

  fixture.backend.push(InputEvent::Kind::TouchBegan, {100, 100});
  frames(1);
  auto next = scene("new");
  auto& newButton =
      next->add(engine::ImageButton::create("b.png", [&] { log.push_back("new pressed"); }));
  newButton.setPosition(100, 100);
  director.replaceScene(std::move(next), 0.75f);
  // No frame has run since the request, so the cancellation comes from within replaceScene itself.
  EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));

  // A finger lifted and taps made during the fade reach nobody.
  fixture.backend.push(InputEvent::Kind::TouchEnded, {100, 100});
  // A fade of 0.75 seconds takes 45 frames, so 44 leave it one short of its end. Presses and lifts
  // alternate and the last one is a lift, so no finger is down when touches count again. Taps in
  // the second half fall on the new scene's button and must not press it either.
  for (int i = 0; i < 44; ++i) {
    fixture.backend.push(i % 2 == 0 ? InputEvent::Kind::TouchBegan : InputEvent::Kind::TouchEnded,
                         {100, 100});
    frames(1);
  }
  EXPECT_TRUE(director.isTransitioning());
  frames(1);
  EXPECT_FALSE(director.isTransitioning());
  EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));

  fixture.backend.push(InputEvent::Kind::TouchBegan, {100, 100});
  fixture.backend.push(InputEvent::Kind::TouchEnded, {100, 100});
  frames(1);
  EXPECT_EQ(log.back(), "new pressed");
}

TEST_F(DirectorTest, RequestsDuringAFadeReplaceTheIncomingOrFollowIt) {
  director.runWithScene(scene("a"));
  director.replaceScene(scene("b"), 1.0f);
  frames(10);
  // The new request does not restart the fade: 10 frames are gone, and the swap still comes at
  // frame 30 of 60. Scene b is destroyed without having entered, so the journal has "gone b" and
  // no "enter b".
  director.replaceScene(scene("c"), 1.0f);  // dark half: c comes in instead of b
  frames(30);
  EXPECT_EQ(running(), "c");
  director.replaceScene(scene("d"));  // bright half: d follows once the fade is over
  // 10 + 30 + 19 = 59 of the fade's 60 frames, so c is still running. Two more finish the fade and
  // bring in d.
  frames(19);
  EXPECT_EQ(running(), "c");
  frames(2);
  EXPECT_EQ(running(), "d");
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "gone b", "exit a", "enter c", "gone a",
                                               "exit c", "enter d", "gone c"}));
}

TEST_F(DirectorTest, ASceneMayReplaceItselfFromItsOwnButton) {
  director.runWithScene(scene("menu"));
  auto& button = director.runningScene()->add(engine::ImageButton::create("b.png", [&] {
    director.replaceScene(scene("next"));
    // The swap waits for a later frame, so the running scene is still the menu. Removing its
    // children takes away the very button whose callback is running, and handling the press has to
    // survive that.
    director.runningScene()->removeAllChildren();
  }));
  button.setPosition(50, 50);
  fixture.backend.push(InputEvent::Kind::TouchBegan, {50, 50});
  fixture.backend.push(InputEvent::Kind::TouchEnded, {50, 50});
  frames(2);
  EXPECT_EQ(running(), "next");
}

TEST_F(DirectorTest, FrameRunsQueuedWorkFirstAndObserversLast) {
  std::vector<std::string> order;
  director.runWithScene(scene("s"));
  director.runningScene()->schedule([&](float) { order.push_back("schedule"); }, 0, "tick");
  engine::MainThreadQueue::instance().post([&] { order.push_back("queued"); });
  // The observer's number is known only after it has been added, so the callback reads it through
  // a reference when the frame ends.
  uint64_t once = 0;
  once = director.addFrameEndObserver([&] {
    order.push_back("observer");
    // An observer may remove itself while the observers are being called, and the next one must
    // still get its turn in the same frame.
    director.removeFrameEndObserver(once);
  });
  director.addFrameEndObserver([&] { order.push_back("second observer"); });
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"queued", "schedule", "observer", "second observer"}));
  EXPECT_EQ(fixture.backend.framesEnded, 1);
  frames(1);
  EXPECT_EQ(order.back(), "second observer");
  EXPECT_EQ(std::count(order.begin(), order.end(), "observer"), 1);
}

TEST_F(DirectorTest, BackgroundStopsUpdatesAndDrawingUntilForeground) {
  Lifecycle app;
  director.setApplication(&app);
  director.runWithScene(scene("s"));
  int ticks = 0;
  director.runningScene()->schedule([&](float) { ++ticks; }, 0, "tick");
  frames(1);

  fixture.backend.push(InputEvent::Kind::EnterBackground);
  // These five frames neither tick nor draw, so both counts stay at the 1 reached before.
  frames(5);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(fixture.backend.framesEnded, 1);

  fixture.backend.push(InputEvent::Kind::EnterForeground);
  // The event is handled ahead of the updates, so the frame that brings the foreground back
  // already ticks.
  frames(1);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
  EXPECT_EQ(ticks, 2);

  fixture.backend.push(InputEvent::Kind::Quit);
  frames(1);
  EXPECT_TRUE(director.hasEnded());
  director.runMainLoop();  // already ended: returns at once and lets the scene go
  EXPECT_EQ(director.runningScene(), nullptr);
  EXPECT_EQ(journal.back(), "gone s");
}

TEST_F(DirectorTest, OverlayOutlivesSceneChangesAndLiesOverEverything) {
  director.runWithScene(scene("first"));
  std::vector<std::string> log;
  auto& underneath = director.runningScene()->add(
      engine::ImageButton::create("b.png", [&] { log.push_back("scene button"); }));
  underneath.setPosition(100, 100);
  auto& panel = director.overlay().add(
      engine::ImageButton::create("panel.png", [&] { log.push_back("overlay button"); }));
  panel.setPosition(100, 100);

  // Both buttons lie under this point, and the overlay's takes the touch, so the scene's button
  // hears nothing.
  fixture.backend.push(InputEvent::Kind::TouchBegan, {100, 100});
  fixture.backend.push(InputEvent::Kind::TouchEnded, {100, 100});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"overlay button"}));

  director.replaceScene(scene("second"), 0.5f);
  // Five of 30 frames in, the veil is being drawn. The 30 that follow carry the test past the end
  // of the fade.
  frames(5);
  const auto& draws = fixture.backend.fakeRenderer.draws;
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().source, "panel.png") << "drawn after the fade's veil";
  frames(30);
  EXPECT_EQ(running(), "second");
  EXPECT_EQ(fixture.backend.fakeRenderer.draws.back().source, "panel.png");

  // The overlay belongs to the director and not to a scene, so it takes a reset to empty it.
  director.reset();
  EXPECT_EQ(director.overlay().childCount(), 0u);
}

TEST_F(DirectorTest, ResetDestroysScenesAndForgetsListeners) {
  director.runWithScene(scene("s"));
  director.replaceScene(scene("incoming"), 1.0f);
  // Three of 60 frames keep the fade in its dark half. The incoming scene has not entered yet, so
  // the director holds two scenes, and the reset must destroy each exactly once.
  frames(3);
  director.eventDispatcher().addCustomEventListener("e", [](const engine::CustomEvent&) {});
  director.touchDispatcher().addWithFixedPriority({}, 1);
  director.reset();
  EXPECT_EQ(director.runningScene(), nullptr);
  EXPECT_FALSE(director.isTransitioning());
  EXPECT_EQ(director.eventDispatcher().dispatchCustomEvent("e"), 0);
  EXPECT_EQ(director.touchDispatcher().listenerCount(), 0u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone s"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "gone incoming"), 1);
}

TEST_F(DirectorTest, SchedulesOfANodeWaitUntilItIsInTheRunningScene) {
  director.runWithScene(scene("s"));
  auto node = engine::Node::create();
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 0.5f, "half");
  frames(60);
  EXPECT_EQ(calls, 0) << "detached nodes keep their clocks stopped";

  engine::Node& attached = director.runningScene()->addChild(std::move(node));
  // 60 frames are one second, which is two turns of the half-second schedule. The second spent
  // detached must not count, or there would be more calls.
  frames(60);
  EXPECT_EQ(calls, 2);

  attached.pause();
  frames(60);
  EXPECT_EQ(calls, 2);
  attached.resume();
  frames(30);
  EXPECT_EQ(calls, 3);

  // The scene took ownership of the node in addChild, so the reference must not be used after this
  // call.
  attached.removeFromParent();
  frames(60);
  EXPECT_EQ(calls, 3);
}

}  // namespace
