/*
 * Follows results from the host back into the game. A host thread calls the FromHost functions,
 * which leave work in the main thread queue, and the test's own thread plays the game thread by
 * draining it. The delegate is looked up when the work runs and not when it is queued, so the
 * tests vary which screen is registered between those two moments.
 */
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "native/connect_native.h"
#include "native/host_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

/// A screen as the game has them: it owns its bridge and is the bridge's delegate.
class Screen : public ConnectNativeDelegate {
 public:
  // Constructing the bridge registers this screen as the delegate, so a Screen can receive results
  // as soon as it exists.
  Screen() : bridge_(this) {}

  void shareResult(int result) override { received.push_back("share " + std::to_string(result)); }
  void videoResult(int code, int amount) override {
    received.push_back("video " + std::to_string(code) + " " + std::to_string(amount));
    // Only video results note their thread, so this list can be shorter than the received one.
    threads.push_back(std::this_thread::get_id());
  }

  std::vector<std::string> received;
  std::vector<std::thread::id> threads;

 private:
  ConnectNative bridge_;
};

// The join means everything the host thread posts is in the queue before the test goes on; no
// waiting or polling is needed.
void fromHostThread(void (*deliver)()) { std::thread(deliver).join(); }

std::ptrdiff_t timesLogged(const std::string& line) {
  auto lines = engine::LogCapture::lines();
  return std::count(lines.begin(), lines.end(), line);
}

class HostResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnectNative::setNullDelegate();
    // The queue is a singleton, so work left undrained by one test would otherwise run in the
    // next.
    engine::MainThreadQueue::instance().clear();
    engine::LogCapture::clear();
  }
  std::size_t drain() { return engine::MainThreadQueue::instance().drain(); }
};

TEST_F(HostResultsTest, ResultsFromAHostThreadWaitForTheGameThreadsDrain) {
  Screen screen;
  fromHostThread([] {
    videoResultFromHost(0, 0);
    videoResultFromHost(1, 50);
    shareResultFromHost(7);
  });
  // The host thread has finished by now, so an empty list shows the results were queued and not
  // delivered directly.
  EXPECT_TRUE(screen.received.empty());

  EXPECT_EQ(drain(), 3u);
  EXPECT_EQ(screen.received, (std::vector<std::string>{"video 0 0", "video 1 50", "share 7"}));
  // Two ids for three results, since the share result records none.
  EXPECT_EQ(screen.threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
  EXPECT_EQ(timesLogged("ConnectNative: ==================delegate NOT NULL===========1"), 1);
}

TEST_F(HostResultsTest, ResultBetweenClearingAndTheNextScreenIsDroppedWithItsLogLine) {
  auto leaving = std::make_unique<Screen>();
  fromHostThread([] { videoResultFromHost(1, 50); });
  // The screen leaves before the game thread gets to the result; ASan would report a call
  // into it after it is freed.
  ConnectNative::setNullDelegate();
  // Safe only because the queued work holds no pointer to the screen it was meant for.
  leaving.reset();
  fromHostThread([] {
    videoResultFromHost(2, 0);
    shareResultFromHost(1);
  });

  EXPECT_EQ(drain(), 3u);
  // All three queued results run without a delegate, but only two of them log this line.
  EXPECT_EQ(timesLogged("ConnectNative: ==================delegate is NULL==========="), 2);

  // Registered after the queue was emptied: dropped results are not kept for a later screen.
  Screen next;
  drain();
  EXPECT_TRUE(next.received.empty());
}

TEST_F(HostResultsTest, ResultGoesToTheScreenRegisteredWhenTheGameThreadRunsIt) {
  auto first = std::make_unique<Screen>();
  fromHostThread([] { videoResultFromHost(0, 0); });
  ConnectNative::setNullDelegate();
  first.reset();
  Screen second;

  drain();
  EXPECT_EQ(second.received, std::vector<std::string>{"video 0 0"});
}

TEST_F(HostResultsTest, DestroyingAnOlderBridgeKeepsTheNewerRegistration) {
  auto older = std::make_unique<Screen>();
  Screen newer;
  // The older bridge goes while the newer one is registered, so its destructor must leave a
  // registration that is not its own.
  older.reset();

  fromHostThread([] { videoResultFromHost(1, 30); });
  drain();
  EXPECT_EQ(newer.received, std::vector<std::string>{"video 1 30"});
}

TEST_F(HostResultsTest, DestroyingTheRegisteredBridgeClearsTheRegistration) {
  auto only = std::make_unique<Screen>();
  // No setNullDelegate here: the destructor alone has to clear the registration, or the drain
  // would call into a freed screen.
  only.reset();

  fromHostThread([] { videoResultFromHost(1, 30); });
  drain();
  EXPECT_EQ(timesLogged("ConnectNative: ==================delegate is NULL==========="), 1);
}

}  // namespace
