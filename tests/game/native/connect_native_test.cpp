/*
 * Checks the game-to-host direction of ConnectNative. Calls on the bridge end in the recording
 * host, which keeps each one as a line of text, and the tests compare those lines, the returned
 * network state and the captured log with what they expect. The delegate registration and the
 * recorded calls are shared by all tests, so the fixture resets both before each one.
 */
#include "native/connect_native.h"

#include "engine/log.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Forwarding {
  std::function<void()> call;
  // The whole line the recording host must hold after the call, name and arguments included.
  std::string recorded;
};

class ConnectNativeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnectNative::setNullDelegate();
    recording_host::calls().clear();
  }
};

// Gives the bridge a delegate to hold; no results are delivered in these tests, so the handlers
// stay empty.
class NoopDelegate : public ConnectNativeDelegate {
 public:
  void shareResult(int) override {}
  void videoResult(int, int) override {}
};

TEST_F(ConnectNativeTest, EachOperationReachesItsHostCallWithItsArguments) {
  // Declared before the bridge so that it is destroyed after it, and the bridge never holds a
  // dangling delegate.
  NoopDelegate screen;
  ConnectNative bridge(&screen);
  // The first two operations need a bridge object, captured by reference; the rest are static. The
  // share row expects the text before the kind, the reverse of the argument order, because the
  // recorder writes it that way.
  const std::vector<Forwarding> table = {
      {[&] { bridge.openShare(4, "シェア text"); }, "openShare シェア text 4"},
      {[&] { bridge.setVideo(2); }, "setVideo 2"},
      {[] { ConnectNative::openReview(); }, "openReview"},
      {[] { ConnectNative::setAd(-2); }, "setAd -2"},
      {[] { ConnectNative::postHighScore(1234); }, "postHighScore 1234"},
      {[] { ConnectNative::showHighScore(); }, "showHighScore"},
      {[] { ConnectNative::checkNetworkAvailable(); }, "isNetworkAvailable"},
      {[] { ConnectNative::shareFB(); }, "postStatusFacebook"},
      {[] { ConnectNative::rateApp(); }, "doRateApp"},
      {[] { ConnectNative::openFacebook(); }, "openFacebook"},
      {[] { ConnectNative::saveImageToDevice("/res/wp_03.png"); },
       "saveImageToDevice /res/wp_03.png"},
      // Beyond 2^31: a trigger moment must not be squeezed into an int on its way.
      {[] { ConnectNative::registerNotification(4102444800); }, "registerNotification 4102444800"},
      {[] { ConnectNative::clearAllNotification(); }, "clearAllNotification"},
  };
  for (const auto& row : table) {
    recording_host::calls().clear();
    row.call();
    // Comparing the whole list, not just its last line, also fails when an operation reaches the
    // host twice or makes a further call.
    EXPECT_EQ(recording_host::calls(), std::vector<std::string>{row.recorded});
  }
}

TEST_F(ConnectNativeTest, NetworkStateIsTheHostsAnswer) {
  // Both answers are tried, so a constant return value cannot pass.
  for (bool online : {true, false}) {
    recording_host::setNetworkAnswer(online);
    EXPECT_EQ(ConnectNative::checkNetworkAvailable(), online);
  }
}

TEST_F(ConnectNativeTest, NotificationCallsAreLoggedAroundTheHostCall) {
  engine::LogCapture::clear();
  ConnectNative::registerNotification(1700001650);
  ConnectNative::clearAllNotification();
  // Each call logs two lines, numbered 1 and 2, then 3 and 4. The first prints the moment twice,
  // as an integer and with six decimals, so both forms must keep the full value.
  EXPECT_EQ(engine::LogCapture::lines(),
            (std::vector<std::string>{
                "ConnectNative: ==================1 1700001650, 1700001650.000000",
                "ConnectNative: ==================2", "ConnectNative: ==================3",
                "ConnectNative: ==================4"}));
}

TEST_F(ConnectNativeTest, DestroyingABridgeLogsItsFarewell) {
  engine::LogCapture::clear();
  { ConnectNative bridge(nullptr); }
  // The inner scope has already ended here, so the destructor has run and its line is the only one
  // since the clear.
  EXPECT_EQ(engine::LogCapture::lines(),
            std::vector<std::string>{"====ConnectNative: ~ConnectNative()"});
}

}  // namespace
