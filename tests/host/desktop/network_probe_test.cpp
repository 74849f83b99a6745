/*
 * Tests the cached network answer with a fake check, a fake launcher and a clock moved by hand.
 * The launcher only stores a check in held_; finishChecks() later runs it on the test's own
 * thread, so a test decides what is asked before and after an answer arrives. The last test uses
 * the waiting mode instead, where a question returns with its own check's result.
 */
#include "network_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace desktop_host {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

// Checks are held until the test lets them end, as a connection to a server that does not
// answer is: a question must be answered while its check is still connecting.
class CachedReachabilityTest : public ::testing::Test {
 protected:
  // Takes the list out first, so a check started by a running one lands in held_ for the next call
  // instead of changing the list being walked.
  void finishChecks() {
    auto held = std::move(held_);
    held_.clear();
    for (auto& check : held) check();
  }

  // The lambdas use members declared below, which are built after the cache, so they may run only
  // once the fixture is complete.
  CachedReachability cache{[this](const std::string& url, long, CheckCancel&) {
                             checked.push_back(url);
                             // Read when the held check runs, not when the question was asked.
                             return answer;
                           },
                           [this](std::function<void()> check) {
                             held_.push_back(check);
                             std::promise<void> started;
                             started.set_value();
                             // Already finished, so waiting on it never blocks, even though the
                             // check itself has not run.
                             return started.get_future();
                           },
                           [this] { return now; }, seconds(5)};
  std::vector<std::string> checked;
  bool answer = true;
  steady_clock::time_point now{};
  std::vector<std::function<void()>> held_;
};

TEST_F(CachedReachabilityTest, AQuestionIsAnsweredWhileItsCheckStillConnects) {
  EXPECT_FALSE(cache.reachable("http://a:1", 1500)) << "nothing known yet counts as off";
  EXPECT_EQ(held_.size(), 1u);
  finishChecks();
  EXPECT_TRUE(cache.reachable("http://a:1", 1500));
  answer = false;
  // An answer exactly five seconds old already counts as stale.
  now += seconds(5);
  EXPECT_TRUE(cache.reachable("http://a:1", 1500)) << "the stale answer, while a new check runs";
  finishChecks();
  EXPECT_FALSE(cache.reachable("http://a:1", 1500));
}

// A swipe over fifteen empty slots asks fifteen times in a row.
TEST_F(CachedReachabilityTest, ABurstOfQuestionsStartsOneCheck) {
  // The first question starts the check and the other fourteen find it under way; one check for
  // each would leave fifteen entries in checked.
  for (int slot = 0; slot < 15; ++slot) cache.reachable("http://a:1", 1500);
  finishChecks();
  for (int slot = 0; slot < 15; ++slot) EXPECT_TRUE(cache.reachable("http://a:1", 1500));
  now += seconds(4);
  cache.reachable("http://a:1", 1500);
  EXPECT_EQ(checked.size(), 1u) << "still fresh after four seconds";
}

TEST_F(CachedReachabilityTest, AnAnswerForAnotherServerOrFromBeforeForgetIsNotGiven) {
  cache.refresh("http://a:1", 1500);
  finishChecks();
  EXPECT_FALSE(cache.reachable("http://b:2", 1500));
  // The check for b is still held here. It runs afterwards and is listed in checked, but its
  // answer is dropped, so b is asked a second time.
  cache.forget();
  finishChecks();
  EXPECT_FALSE(cache.reachable("http://b:2", 1500)) << "the check from before forget is dropped";
  finishChecks();
  EXPECT_TRUE(cache.reachable("http://b:2", 1500));
  EXPECT_EQ(checked, (std::vector<std::string>{"http://a:1", "http://b:2", "http://b:2"}));
}

TEST(CachedReachabilityWaiting, AWaitingQuestionGetsTheAnswerOfItsOwnCheck) {
  std::vector<std::string> checked;
  CachedReachability cache([&](const std::string& url, long, CheckCancel&) {
    checked.push_back(url);
    return url == "http://up:1";
  });
  // Three questions make three checks: the repeated address is checked again although its last
  // answer is recent.
  cache.setWaitsForCheck(true);
  EXPECT_TRUE(cache.reachable("http://up:1", 1500));
  EXPECT_FALSE(cache.reachable("http://down:2", 1500));
  EXPECT_TRUE(cache.reachable("http://up:1", 1500));
  EXPECT_EQ(checked.size(), 3u);
}

}  // namespace
}  // namespace desktop_host
