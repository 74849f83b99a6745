#include "network_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace desktop_host {
namespace {

using std::chrono::seconds;
using std::chrono::steady_clock;

// A swipe over fifteen empty slots asks fifteen times in a row; with an unreachable server
// each real check blocks the window for the whole connect time-out.
class CachedReachabilityTest : public ::testing::Test {
 protected:
  CachedReachability cache{[this](const std::string& url, long) {
                             checked.push_back(url);
                             return answer;
                           },
                           [this] { return now; }, seconds(5)};
  std::vector<std::string> checked;
  bool answer = false;
  steady_clock::time_point now{};
};

TEST_F(CachedReachabilityTest, ABurstOfChecksAsksTheServerOnce) {
  for (int slot = 0; slot < 15; ++slot) EXPECT_FALSE(cache.reachable("http://a:1", 1500));
  EXPECT_EQ(checked.size(), 1u);
}

TEST_F(CachedReachabilityTest, AnAnswerGoesStaleAfterItsTimeOrForAnotherServer) {
  cache.reachable("http://a:1", 1500);
  answer = true;
  now += seconds(4);
  EXPECT_FALSE(cache.reachable("http://a:1", 1500)) << "still fresh";
  now += seconds(1);
  EXPECT_TRUE(cache.reachable("http://a:1", 1500)) << "five seconds old";
  EXPECT_TRUE(cache.reachable("http://b:2", 1500));
  cache.forget();
  EXPECT_TRUE(cache.reachable("http://b:2", 1500));
  EXPECT_EQ(checked,
            (std::vector<std::string>{"http://a:1", "http://a:1", "http://b:2", "http://b:2"}));
}

}  // namespace
}  // namespace desktop_host
