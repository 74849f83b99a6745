/*
 * Drives the one process-wide host through the game's ConnectNative calls, on a clock the tests
 * move by hand, and checks what comes back. Results for a Screen wait in the main thread queue
 * until a test drains it. Video and notification tests tick the host with pass(); ad tests call
 * startDirector() first, then frames(), and look for panels in the running scene. Host, queue,
 * director and clock outlive a test, so SetUp and TearDown put them back.
 */
#include "desktop_host.h"

#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/headless_backend.h"
#include "engine/layer_color.h"
#include "engine/main_thread_queue.h"
#include "engine/scene.h"
#include "native/connect_native.h"
#include "scratch_folder.h"
#include "silent_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace desktop_host {
namespace {

using namespace std::chrono_literals;

// Whole seconds; steps of 0.25 added to it stay exact in a double, so a moment ten seconds later
// is met exactly.
constexpr double kStart = 1700000000;

/// A screen registered with the bridge, noting each result and the thread it came on.
class Screen : public ConnectNativeDelegate {
 public:
  Screen() : bridge_(this) {}
  void shareResult(int result) override { received.push_back("share " + std::to_string(result)); }
  void videoResult(int code, int amount) override {
    received.push_back("video " + std::to_string(code) + " " + std::to_string(amount));
    // Once false it stays false, so one look at the end still shows a video result that came on
    // another thread. Share results are not checked for this.
    onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
  }
  std::vector<std::string> received;
  bool onMainThread = true;

 private:
  // Taken at construction, so a Screen must be made on the thread that will drain the queue.
  std::thread::id mainThread = std::this_thread::get_id();
  // Declared last, so the members a result writes to exist before the bridge gets this screen and
  // outlive the bridge.
  ConnectNative bridge_;
};

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Results an earlier test queued but never drained would otherwise run during this one.
    engine::MainThreadQueue::instance().clear();
    // The lambda holds this fixture, so TearDown has to bring back the system clock before the
    // fixture is gone.
    engine::DeviceClock::setSource([this] { return now; });
    DesktopHostSettings settings;
    settings.dataFolder = scratch.path() / "data";
    settings.picturesFolder = scratch.path() / "Pictures";
    host().configure(settings);
    host().recordCalls();
    // A test may end with the override set to true; those that expect the network to be off need
    // it gone.
    host().setNetworkOverride(std::nullopt);
  }
  void TearDown() override {
    host().detach();
    engine::Director::instance().reset();
    engine::DeviceClock::useSystemClock();
  }

  static DesktopHost& host() { return DesktopHost::instance(); }
  // Changes a copy of the current settings, because configure() takes a whole set: a new one would
  // lose the scratch folders from SetUp.
  static void showAdPlaceholders() {
    DesktopHostSettings settings = host().settings();
    settings.showAdPlaceholders = true;
    host().configure(settings);
  }

  /// Host ticks of `step` seconds until `seconds` have passed.
  void pass(double seconds, double step = 0.25) {
    // The slack absorbs rounding: ten steps of 0.1 add up to just under 1, so without it pass(1,
    // 0.1) would tick an eleventh time. The clock moves before the tick, so pass(0.75) ticks at
    // 0.25, 0.5 and 0.75 but not at 0.
    for (double gone = 0; gone < seconds - 1e-9; gone += step) {
      now += step;
      host().tick(now);
    }
  }

  std::vector<std::string> recorded() const {
    std::vector<std::string> texts;
    for (const auto& call : host().calls()) texts.push_back(call.text());
    return texts;
  }

  void startDirector() {
    auto& director = engine::Director::instance();
    director.setBackend(&backend);
    director.setDesignSize({640, 1136});
    director.runWithScene(engine::Scene::create());
    host().attach();
  }
  // Moves the fake clock and the director by the same sixtieth of a second. It never calls tick(),
  // so the host takes part only through attach().
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      now += 1.0 / 60;
      engine::Director::instance().stepFrame(1.0f / 60);
    }
  }
  // Needs startDirector() first, since the running scene is used without a null check.
  static bool inScene(const char* name) {
    return engine::Director::instance().runningScene()->getChildByName(name) != nullptr;
  }

  ScratchFolder scratch;
  double now = kStart;
  engine::HeadlessBackend backend{{640, 1136}};
};

// No result is awaited, so the bridge has no delegate. The record uses the host's own method names
// and argument order: openShare(4, text) is noted with the text first.
TEST_F(DesktopHostTest, RecordsEachCallByHostMethodWithItsArguments) {
  ConnectNative bridge(nullptr);
  bridge.openShare(4, "揚げたて");
  ConnectNative::setAd(-1);
  ConnectNative::registerNotification(1700001650);
  ConnectNative::checkNetworkAvailable();
  ConnectNative::shareFB();
  ConnectNative::rateApp();
  ConnectNative::clearAllNotification();
  EXPECT_EQ(recorded(),
            (std::vector<std::string>{"openShare 揚げたて 4", "setAd -1",
                                      "registerNotification 1700001650", "isNetworkAvailable",
                                      "postStatusFacebook", "doRateApp", "clearAllNotification"}));
  EXPECT_EQ(host().calls()[0].args, (std::vector<std::string>{"揚げたて", "4"}));
}

TEST_F(DesktopHostTest, AVideoIsReadyAfterLoadingAndPaysItsAmountWhenWatched) {
  Screen screen;
  ConnectNative bridge(&screen);
  // Gives the host the current time before the load begins, so that loading is measured from here.
  host().tick(now);
  bridge.setVideo(1);
  pass(0.75);
  // Three quarter-second ticks are not enough; the fourth, at one second, completes the load and
  // queues the result.
  EXPECT_EQ(engine::MainThreadQueue::instance().pending(), 0u);
  pass(0.25);
  engine::MainThreadQueue::instance().drain();
  EXPECT_EQ(screen.received, std::vector<std::string>{"video 0 50"});
}

TEST_F(DesktopHostTest, VideoOutcomesReachTheScreenOnlyWhenTheQueueDrains) {
  struct Case {
    const char* what;
    // Also the expected answer to whether the video panel opens: with nothing loaded there is no
    // panel, only the result "video 2 0".
    bool loadFirst;
    int amount;
    std::vector<std::string> received;
  };
  const Case cases[] = {
      {"watched", true, 50, {"video 0 50", "video 1 50"}},
      {"watched, amount from the settings", true, 80, {"video 0 80", "video 1 80"}},
      {"nothing loaded", false, 50, {"video 2 0"}},
  };
  // The host and the clock carry over from case to case, while the screen is new; draining at the
  // end of a case keeps its results out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DesktopHostSettings settings = host().settings();
    settings.videoAmount = c.amount;
    host().configure(settings);
    host().tick(now);
    Screen screen;
    ConnectNative bridge(&screen);
    if (c.loadFirst) {
      bridge.setVideo(1);
      // Long enough to load. That result stays in the queue, which is why "video 0" comes before
      // "video 1" once it is drained.
      pass(1.0);
    }
    bridge.setVideo(2);
    EXPECT_EQ(host().panels().isShown(Panel::Video), c.loadFirst);
    pass(3.0);
    EXPECT_FALSE(host().panels().isShown(Panel::Video));
    EXPECT_TRUE(screen.received.empty());

    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(screen.received, c.received);
    EXPECT_TRUE(screen.onMainThread);
  }
}

// Nothing arrives during the two deliver calls, and the drain keeps their order. The thread check
// covers the video result alone.
TEST_F(DesktopHostTest, HarnessResultsGoThroughTheGameThreadQueue) {
  Screen screen;
  host().deliverVideoResult(1, 30);
  host().deliverShareResult(2);
  EXPECT_TRUE(screen.received.empty());
  engine::MainThreadQueue::instance().drain();
  EXPECT_EQ(screen.received, (std::vector<std::string>{"video 1 30", "share 2"}));
  EXPECT_TRUE(screen.onMainThread);
}

TEST_F(DesktopHostTest, AdCallsAreOnlyRecordedUnlessPlaceholdersAreAskedFor) {
  startDirector();
  for (int code : {1, 2, 3}) ConnectNative::setAd(code);
  // One frame gives a panel the chance to appear, so its absence means something.
  frames(1);
  for (const char* panel : {"host_ad_banner", "host_ad_icons", "host_ad_interstitial"}) {
    EXPECT_FALSE(inScene(panel)) << panel;
  }
  ASSERT_EQ(host().calls().size(), 3u);
  EXPECT_EQ(host().calls()[2].text(), "setAd 3");
}

// Codes 1 and 2 put up the banner and the icons; the negative of a code takes down that panel and
// leaves the other standing.
TEST_F(DesktopHostTest, AdPanelsFollowTheCodesAndTheRunningScene) {
  showAdPlaceholders();
  startDirector();
  ConnectNative::setAd(1);
  ConnectNative::setAd(2);
  frames(1);
  EXPECT_TRUE(inScene("host_ad_banner"));
  EXPECT_TRUE(inScene("host_ad_icons"));

  // The banner was added to the old scene, so finding it afterwards shows that it was put into the
  // new one as well.
  engine::Director::instance().replaceScene(engine::Scene::create());
  frames(2);
  EXPECT_TRUE(inScene("host_ad_banner"));

  ConnectNative::setAd(-1);
  frames(1);
  EXPECT_FALSE(inScene("host_ad_banner"));
  EXPECT_TRUE(inScene("host_ad_icons"));
  ConnectNative::setAd(-2);
  frames(1);
  EXPECT_FALSE(inScene("host_ad_icons"));
}

// The ticker's caption line and the screen's own bottom strip show through; the bands at the
// edges are tinted, yet let the screen under them show too.
TEST_F(DesktopHostTest, BannerAndIconPanelsAreSeeThroughBandsAtTheEdges) {
  showAdPlaceholders();
  startDirector();
  const engine::Color4B white{255, 255, 255, 255};
  // A white layer over the whole design size makes a change of colour at a sampled point the work
  // of a panel.
  engine::Director::instance().runningScene()->addChild(
      engine::LayerColor::create(white, {640, 1136}));
  ConnectNative::setAd(1);
  ConnectNative::setAd(2);
  frames(2);
  for (engine::Vec2 uncovered : {engine::Vec2{320, 1098}, engine::Vec2{20, 1100},
                                 engine::Vec2{320, 60}, engine::Vec2{600, 150}}) {
    EXPECT_EQ(backend.pixelAt(uncovered), white) << uncovered.x << ", " << uncovered.y;
  }
  // Points six units from either edge must be tinted but not opaque: over white, a half-strength
  // black tint leaves a red of about 127 and passes, while solid black leaves 0.
  for (engine::Vec2 band : {engine::Vec2{6, 6}, engine::Vec2{6, 1130}}) {
    const engine::Color4B seen = backend.pixelAt(band);
    EXPECT_NE(seen, white) << band.y;
    EXPECT_GT(seen.r, 100) << "the screen under the band shows through at " << band.y;
  }
}

TEST_F(DesktopHostTest, AnInterstitialGoesAwayByItself) {
  DesktopHostSettings settings = host().settings();
  settings.interstitialSeconds = 0.5;
  settings.showAdPlaceholders = true;
  host().configure(settings);
  startDirector();
  ConnectNative::setAd(3);
  // Half a second is 30 frames of a sixtieth: the panel still stands after the 30th and is gone
  // after the 31st.
  frames(30);
  EXPECT_TRUE(inScene("host_ad_interstitial"));
  frames(1);
  EXPECT_FALSE(inScene("host_ad_interstitial"));
}

TEST_F(DesktopHostTest, ANotificationIsShownWhenItsMomentComes) {
  host().tick(now);
  ConnectNative::registerNotification(static_cast<int64_t>(kStart) + 10);
  pass(9.5);
  EXPECT_TRUE(host().shownNotifications().empty());
  pass(0.5);
  ASSERT_EQ(host().shownNotifications().size(), 1u);
  EXPECT_NE(host().shownNotifications()[0].find("1700000010"), std::string::npos);
  // Ticking on well past the moment shows that a notification already shown does not come again.
  pass(20);
  EXPECT_EQ(host().shownNotifications().size(), 1u);
}

TEST_F(DesktopHostTest, TheNetworkIsOnWhileTheTimeServerAcceptsConnections) {
  test_net::SilentServer server;
  DesktopHostSettings settings = host().settings();
  settings.timeServerUrl = server.url("http");
  // Each question waits for its own connection here; the game's programs do not wait.
  settings.networkCheckWaits = true;
  host().configure(settings);
  EXPECT_TRUE(ConnectNative::checkNetworkAvailable());

  // The override wins over the server in both directions: off while it still accepts connections
  // here, and on after it has closed below.
  host().setNetworkOverride(false);
  EXPECT_FALSE(ConnectNative::checkNetworkAvailable());
  host().setNetworkOverride(std::nullopt);

  server.close();
  EXPECT_FALSE(ConnectNative::checkNetworkAvailable());
  host().setNetworkOverride(true);
  EXPECT_TRUE(ConnectNative::checkNetworkAvailable());
}

// A server that takes the connection and never answers its TLS handshake: the check waits out
// its time-out (ten minutes here) unless the host calls it off when it goes.
class HungCheckTest : public DesktopHostTest {
 protected:
  /// False when the check never reached the server.
  bool startHungCheck() {
    DesktopHostSettings settings = host().settings();
    settings.timeServerUrl = server.url("https");
    settings.networkTimeoutMs = 600000;
    // Configuring alone starts the check; no question has been asked yet. Questions do not wait
    // here, so this returns while the handshake hangs.
    host().configure(settings);
    connection = server.takeGreetingConnection(30s);
    return connection >= 0;
  }
  test_net::SilentServer server;
  int connection = -1;
};

TEST_F(HungCheckTest, StoppingTheHostCallsOffACheckThatHangs) {
  ASSERT_TRUE(startHungCheck());
  EXPECT_FALSE(ConnectNative::checkNetworkAvailable()) << "nothing known yet counts as off";
  // Runs on another thread so that the wait for stop() can be limited to 30 seconds, far below the
  // check's ten minutes.
  auto stopping = std::async(std::launch::async, [] { host().stop(); });
  ASSERT_EQ(stopping.wait_for(30s), std::future_status::ready) << "stop() waited for the check";
  EXPECT_TRUE(test_net::SilentServer::clientHungUp(connection, 5s));
  EXPECT_FALSE(ConnectNative::checkNetworkAvailable()) << "a called-off check answers nothing";
}

// The host is a static: the process ends, and its libraries are torn down, with the check
// still inside its handshake.
TEST_F(HungCheckTest, TheProcessEndsCleanlyWhileACheckHangs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style runs the test anew in a child process, with its own server and check.
  // std::exit runs static destructors but not TearDown, so the host is still attached to its
  // check. Exit code 1 means the check never connected, which keeps the test from passing without
  // a hang.
  EXPECT_EXIT(std::exit(startHungCheck() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Depends on SetUp, which configures no time server and clears the override.
TEST_F(DesktopHostTest, WithoutATimeServerTheNetworkIsOff) {
  EXPECT_FALSE(ConnectNative::checkNetworkAvailable());
}

}  // namespace
}  // namespace desktop_host
