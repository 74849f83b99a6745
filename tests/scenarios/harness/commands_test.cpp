/*
 * Feeds single command lines to a session and checks whether each one is Held, Failed or Error.
 * Between the lines a test plays the game's part through engine and ConnectNative calls, so that
 * the session has something to record and the next expectation something to find. Many
 * expectations use up what they match, along with whatever was recorded before it, so the order of
 * lines inside a test is itself under test. Listeners are locals of their tests and are detached
 * before those tests return.
 */
#include "command_line_fixture.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/purchase_service.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/touch_dispatcher.h"
#include "native/connect_native.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace harness {
namespace {

/// Runs single lines of the language against a session, with the game's side played by the
/// test: it makes host calls, plays sounds, opens URLs and buys directly.
class CommandsTest : public CommandLineTest {
 protected:
  // The session is opened but not launched. Tests that need the application running launch it
  // themselves, and ProcessCommandsNeedARunningApplication depends on finding it not yet running.
  CommandsTest() : CommandLineTest(Start::Opened) {}

  // Held and Failed are the two answers of a line that could be carried out. A line that could not
  // be gives Error, which the tests read from run().kind.
  void expectHeld(const std::string& line) { expectKind(line, Outcome::Kind::Held); }
  void expectFailed(const std::string& line) { expectKind(line, Outcome::Kind::Failed); }

  /// A running scene of class `screen` with one label, put in place at once.
  void showScreen(const std::string& text, float fadeSeconds) {
    // The class exists for its className(), the text that "expect scene ProbeScreen" is compared
    // with.
    class Screen : public engine::Layer {
     public:
      std::string className() const override { return "ProbeScreen"; }
    };
    auto scene = engine::Scene::create();
    auto& screen = scene->add(std::make_unique<Screen>());
    screen.add(engine::Label::createWithTTF(text, "Gen Jyuu Gothic P.ttf", 20), 0, "probe_label");
    engine::Director::instance().replaceScene(std::move(scene), fadeSeconds);
  }
};

TEST_F(CommandsTest, ARandomDeviceSeedRepeatsTheDevicesValuesUntilTheSessionEnds) {
  // Two draws make a chance match with the expected pair practically impossible, which the
  // EXPECT_NE at the end relies on. A braced list is evaluated left to right, so the values stand
  // in the order they were drawn.
  const auto firstTwo = [] {
    return std::vector<uint32_t>{engine::systemRandom(), engine::systemRandom()};
  };
  // The standard fixes the output of mt19937 for a given seed, so these two values are the same on
  // every platform.
  std::mt19937 seeded(42);
  const std::vector<uint32_t> expected = {static_cast<uint32_t>(seeded()),
                                          static_cast<uint32_t>(seeded())};
  expectHeld("random device 42");
  EXPECT_EQ(firstTwo(), expected);
  // Giving the seed again restarts the sequence. Without the restart, the next two draws would be
  // the third and fourth values and would not match.
  expectHeld("random device 42");
  EXPECT_EQ(firstTwo(), expected);
  // Destroying the session must also end the seeding, or later users of systemRandom would go on
  // drawing predictable values.
  session_.reset();
  EXPECT_NE(firstTwo(), expected);
}

TEST_F(CommandsTest, FingersTouchBesideTheFingerOfTheTouchCommands) {
  ASSERT_TRUE(session_->launch().isHeld());
  std::vector<std::string> heard;
  const auto record = [&heard](const char* phase) {
    // The returned lambda outlives the call to record, so it copies the phase pointer, which
    // points to a string literal. It may refer to `heard`, which lives until the test ends.
    return [&heard, phase](const engine::Touch& touch) {
      heard.push_back(std::string(phase) + " " + std::to_string(touch.id) + " " +
                      std::to_string(static_cast<int>(touch.location.x)));
    };
  };
  engine::TouchListener listener;
  // This callback must return a bool, which the recorder does not, so the recorder is built and
  // called inside it.
  listener.onTouchBegan = [&](const engine::Touch& touch) {
    record("began")(touch);
    return true;
  };
  listener.onTouchMoved = record("moved");
  listener.onTouchEnded = record("ended");
  listener.onTouchCancelled = record("cancelled");
  auto& touches = engine::Director::instance().touchDispatcher();
  const engine::ListenerId id = touches.addWithFixedPriority(listener, -1000);
  expectHeld("touch down 100 500");
  expectHeld("finger 2 down 300 500");
  expectHeld("finger 2 move 310 500");
  // "touch down" uses finger 1, so this line ends the touch that began at x 100 while finger 2 is
  // still down.
  expectHeld("finger 1 up 100 500");
  expectHeld("finger 2 cancel 320 500");
  // The callbacks write into `heard`, a local, so the listener must be gone before the test
  // returns.
  touches.remove(id);
  EXPECT_EQ(heard, (std::vector<std::string>{"began 1 100", "began 2 300", "moved 2 310",
                                             "ended 1 100", "cancelled 2 320"}));
}

TEST_F(CommandsTest, ABridgeCallAndEveryOneBeforeItAreCheckedOnce) {
  ConnectNative::setAd(-1);
  ConnectNative::registerNotification(1700001650);
  ConnectNative::setAd(2);
  // Matching the second recorded call also passes over the first, setAd -1, which can then no
  // longer be found. The later setAd 2 is still waiting.
  expectHeld("expect bridge registerNotification 1700001650");
  expectFailed("expect bridge setAd -1");  // it came before a checked call
  expectHeld("expect bridge setAd 2");
  // Only the name is given here. It holds because both setAd calls have been matched or passed
  // over by now.
  expectHeld("expect nobridge setAd");
  expectFailed("expect bridge setAd 3");
  ConnectNative::setAd(3);
  // The call just made is still unchecked, so this fails. Neither this failure nor the next uses
  // the call up: the last line still finds it.
  expectFailed("expect nobridge setAd");
  expectFailed("expect bridge setAd");  // the arguments must match too
  expectHeld("expect bridge setAd 3");
}

TEST_F(CommandsTest, SoundsAreEffectsAndMusicStartedAndCheckedOnce) {
  engine::audio().preloadEffect("click.wav");
  engine::audio().playEffect("click.wav");
  engine::audio().playMusic("title.wav", true);
  // Music counts as a sound too. Checking title.wav passes over the earlier click.wav, which is
  // why the next line fails.
  expectHeld("expect sound title.wav");
  expectFailed("expect sound click.wav");
  expectHeld("expect nosound click.wav");
  // This looks at the music now playing, so it holds although the start of title.wav was already
  // checked as a sound.
  expectHeld("expect music title.wav");
  engine::audio().stopMusic();
  expectHeld("expect music none");
  engine::audio().setMusicVolume(0.4f);
  engine::audio().setEffectsVolume(0.0f);
  expectHeld("expect volume 0.4 0");
  // Small rounding differences are allowed: 0.0004 and 0.0009 off still hold, while 0.002 off
  // fails on the next line.
  expectHeld("expect volume 0.4004 0.0009");
  expectFailed("expect volume 0.4 0.002");
}

TEST_F(CommandsTest, LogLinesAreLookedForSinceTheLastExpectLog) {
  engine::log("Probe", "first line");
  // A logged line reads as its tag, a colon and the text, here "Probe: first line", and any part
  // of it is enough for a match.
  expectHeld("expect log \"Probe: first\"");
  expectHeld("expect nolog \"first line\"");
  engine::log("Probe", "second line");
  expectFailed("expect nolog second");
  expectFailed("expect log \"first line\"");
  // A failed expect log moves the window on as well.
  expectFailed("expect log \"second line\"");
}

TEST_F(CommandsTest, TheBrowserTheVibratorAndThePurchasesAreRecorded) {
  engine::Device::openURL("https://example.org/news");
  engine::Device::openURL("javascript:alert(1)");
  expectHeld("expect url https://example.org/news");
  // With the https address checked, nothing is left to find, even though the javascript address
  // was passed to openURL after it.
  expectHeld("expect nourl");
  expectFailed("expect url https://example.org/news");

  engine::Device::vibrate(0.5f);
  expectHeld("expect vibrate");
  expectHeld("expect novibrate");
  expectFailed("expect vibrate");

  engine::purchases().initialize();
  engine::purchases().purchase("400apoint");
  // No frame has run since the purchase call, so what is checked is the request itself and not the
  // store's answer.
  expectHeld("expect purchase 400apoint");
  expectFailed("expect purchase 400apoint");
}

TEST_F(CommandsTest, TheTestStoreGivesTheToldAnswerToTheNextPurchaseOnly) {
  struct Listener : engine::PurchaseListener {
    std::string heard;
    void onSuccess(const engine::Purchase& paid) override {
      heard += "success " + paid.productId + ";";
    }
    void onFailure(const std::string& name, const std::string&) override {
      heard += "fail " + name + ";";
    }
    void onCanceled(const std::string& name) override { heard += "cancel " + name + ";"; }
  } listener;
  engine::purchases().initialize();
  engine::purchases().setListener(&listener);
  expectHeld("iap cancel");
  engine::purchases().purchase("2xspeedup");
  // The answer reaches the listener during a frame, so the cancel has to be delivered before the
  // second purchase is made.
  expectHeld("frames 1");
  engine::purchases().purchase("5xspeedup");
  expectHeld("frames 1");
  // A cancel reports the name that was asked for, while a success carries the store's product id,
  // "local.test." followed by the name. The second purchase succeeds because "iap cancel" was used
  // up by the first.
  EXPECT_EQ(listener.heard, "cancel 2xspeedup;success local.test.5xspeedup;");
  // The listener is on the stack, so the purchase service must let go of it before the test
  // returns.
  engine::purchases().setListener(nullptr);
}

// The moments of a purchase a kill test aims at: asked, paid and not heard, heard and not
// finished.
TEST_F(CommandsTest, TheTestStoreHoldsPurchasesAndLosesFinishesWhenTold) {
  struct Listener : engine::PurchaseListener {
    std::vector<std::string> orders;
    // The order id is kept because finishPurchase needs it later.
    void onSuccess(const engine::Purchase& paid) override { orders.push_back(paid.orderId); }
    void onFailure(const std::string&, const std::string&) override {}
    void onCanceled(const std::string&) override {}
  } listener;
  engine::purchases().initialize();
  engine::purchases().setListener(&listener);
  expectHeld("iap hold");
  engine::purchases().purchase("400apoint");
  expectHeld("frames 1");
  EXPECT_TRUE(listener.orders.empty());
  expectHeld("expect iap unfinished 0");
  expectHeld("iap answer");
  // The answer makes the purchase paid at once, but the listener hears of it only in the next
  // frame. Between the two it counts as unfinished.
  expectHeld("expect iap unfinished 1");
  expectHeld("frames 1");
  // An assertion that stops the test, since orders[0] is read below.
  ASSERT_EQ(listener.orders.size(), 1u);
  expectHeld("iap lose finishes");
  engine::purchases().finishPurchase(listener.orders[0]);
  // The finish was asked for and lost, so the count stays at 1 instead of going back to 0.
  expectHeld("expect iap unfinished 1");
  expectFailed("expect iap unfinished 0");
  // The ledger is in the data folder, where the next process's store finds it.
  EXPECT_TRUE(
      std::filesystem::exists(session_->dataFolder() / engine::SimulatedStore::kLedgerFileName));
  engine::purchases().setListener(nullptr);
}

TEST_F(CommandsTest, SleepHoldsStillWithoutFramesOrClock) {
  const double before = session_->clock().now();
  const auto frames = engine::Director::instance().frameCount();
  expectHeld("sleep 0.01");
  // The comparison of doubles is meant to be exact: the session's clock may not move at all while
  // real time passes.
  EXPECT_EQ(session_->clock().now(), before);
  EXPECT_EQ(engine::Director::instance().frameCount(), frames);
}

TEST_F(CommandsTest, StoreExpectationsMatchTheWholeText) {
  expectHeld("store set K long 1700000123");
  // The pattern after the tilde must cover the whole of "1700000123". The next two lines fail
  // because ~17 matches only its start and ~0123 only its end.
  expectHeld("expect store K ~17[0-9]+");
  expectFailed("expect store K ~17");
  expectFailed("expect store K ~0123");
  // The pattern .* would match even an empty text, so this failure shows that a missing key is not
  // treated as an empty value.
  expectFailed("expect store MISSING ~.*");
  expectHeld("expect store MISSING absent");
  expectHeld("store set B bool false");
  expectHeld("expect store B ~false|true");
}

TEST_F(CommandsTest, SceneExpectationWaitsForAFadeToFinish) {
  ASSERT_TRUE(session_->launch().isHeld());
  showScreen("ようこそ", 0.75f);
  // No frames are run between starting the 0.75 second fade and this line, so the expectation
  // itself has to wait the fade out.
  expectHeld("expect scene ProbeScreen");
  expectHeld("expect anytext ようこそ");
  expectHeld("expect node probe_label visible");
  expectHeld("expect text probe_label ようこそ");
  expectFailed("expect text probe_label ようこ");
  expectFailed("expect node probe_label absent");
  // Hiding the label keeps it in the tree: from here it is "hidden" and not "absent", and anytext
  // no longer counts it.
  engine::Director::instance().runningScene()->findByName("probe_label")->setVisible(false);
  expectHeld("expect node probe_label hidden");
  expectFailed("expect anytext ようこそ");
  expectHeld("expect node nothing_here absent");
  expectFailed("expect node nothing_here hidden");
}

TEST_F(CommandsTest, ProcessCommandsNeedARunningApplication) {
  // "tap x" is not a well-formed tap either, so it is an Error with or without an application.
  for (const char* line : {"quit", "kill", "background", "tap 1 2", "tap x", "demo"}) {
    EXPECT_EQ(run(line).kind, Outcome::Kind::Error) << line;
  }
  expectHeld("launch");
  EXPECT_EQ(run("launch").kind, Outcome::Kind::Error);
  expectHeld("background");
  // In the background both volumes read as 0.
  expectHeld("expect volume 0 0");
  expectHeld("foreground");
  expectHeld("kill");
}

}  // namespace
}  // namespace harness
