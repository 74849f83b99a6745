/*
 * Drives the fetch of the server's time from the answer to its effects: clock anchors, login days,
 * repaired stored times, and the listener's success or failure call. Most tests hand a made-up
 * response straight to onHttpGetRealDate, while the ServerTimeOverHttp ones let getRealDate talk
 * to a loopback server. A failed response ends the fetch at once, whereas an unusable or doubtful
 * answer queues another request through a delay runner. The tests replace that runner with one
 * that holds the tasks, so no retry waits in real time. The last suite tries the real runner,
 * which is tied to a scene node.
 */
#include "state/server_time.h"

#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/main_thread_queue.h"
#include "engine/scene.h"
#include "loopback_http_server.h"
#include "state/game_clock.h"
#include "state/login_days.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "state/utils.h"
#include "state_test_support.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records the outcome of each fetch. A retry in progress shows up in neither field, so tests can
// tell "asked again" from "ended".
struct RecordingListener : ServerTimeListener {
  std::vector<bool> received;  // luckyDay of each success
  int failures = 0;
  void onServerTimeReceived(bool luckyDay) override { received.push_back(luckyDay); }
  void onServerTimeFailed() override { ++failures; }
};

// Holds the retries instead of waiting; the test decides when they run.
struct HeldRetries {
  std::vector<float> delays;
  std::deque<std::function<void()>> tasks;
  // The returned function captures this, so the HeldRetries object must stay in place and outlive
  // every ServerTime that was given it.
  ServerTime::DelayRunner runner() {
    return [this](float seconds, std::function<void()> task) {
      delays.push_back(seconds);
      tasks.push_back(std::move(task));
    };
  }
  // The task leaves the queue before it runs, so the queue is in order if the task adds another.
  // An empty queue gives false, which lets a polling loop call this on every turn.
  bool runNext() {
    if (tasks.empty()) return false;
    auto task = std::move(tasks.front());
    tasks.pop_front();
    task();
    return true;
  }
};

// A successful response with status 200; tests of failures overwrite its fields afterwards.
engine::HttpResponse answer(const std::string& body) {
  engine::HttpResponse response;
  response.succeeded = true;
  response.statusCode = 200;
  response.body.assign(body.begin(), body.end());
  return response;
}

class ServerTimeTest : public StoreTest {
 protected:
  RecordingListener listener;
  HeldRetries retries;
  // Declared after listener and retries because its initialiser uses both, and because members are
  // destroyed in reverse order, so both are still there when it goes.
  std::unique_ptr<ServerTime> serverTime = makeServerTime("http://127.0.0.1:9");

  std::unique_ptr<ServerTime> makeServerTime(const std::string& base) {
    return std::make_unique<ServerTime>(base, listener, retries.runner());
  }
};

// Covers no response at all, a refused connection and an HTTP 500. The last carries a perfectly
// good time in its body, which must be ignored, and none of the three may queue a retry.
TEST_F(ServerTimeTest, NoResponseOrAFailedOneFailsAndStoresNothing) {
  serverTime->onHttpGetRealDate(nullptr);
  EXPECT_EQ(listener.failures, 1);
  // A null response has no error text to log, so this is checked before the other two responses
  // write their lines.
  EXPECT_FALSE(logged("response failed"));

  engine::HttpResponse refused;
  refused.error = "Couldn't connect to server";
  serverTime->onHttpGetRealDate(&refused);
  engine::HttpResponse serverError = answer(R"({"time": 1700000000})");
  serverError.succeeded = false;
  serverError.statusCode = 500;
  serverError.error = "HTTP 500";
  serverTime->onHttpGetRealDate(&serverError);

  EXPECT_EQ(listener.failures, 3);
  EXPECT_TRUE(listener.received.empty());
  EXPECT_TRUE(logged("response failed"));
  EXPECT_TRUE(logged("error buffer: Couldn't connect to server"));
  EXPECT_TRUE(logged("error buffer: HTTP 500"));
  EXPECT_TRUE(store().keys().empty());
  EXPECT_TRUE(retries.delays.empty());
}

TEST_F(ServerTimeTest, FirstAnswerAnchorsTheClockAndCountsDayOne) {
  setDeviceNow(1699990000);
  auto response = answer(R"({"time": 1700000000})");
  serverTime->onHttpGetRealDate(&response);
  // The false is the lucky-day flag: day 1 is counted but is not a seventh day.
  EXPECT_EQ(listener.received, std::vector<bool>{false});
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 1700000000);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0), 1699990000);
  EXPECT_EQ(GameClock::now(), 1700000000);
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 1);
  EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), "2023-11-14");
  EXPECT_TRUE(
      logged(R"(=======tt=1700000000, numberInString 1700000000, buffer={"time": 1700000000})"));
}

// A JSON answer is read as JSON: no blank after its colon, another member name or a fraction
// must not anchor the clock in 1970, where the server anchor, set once, would keep it.
TEST_F(ServerTimeTest, JsonAnswersAnchorToTheirFirstMember) {
  setDeviceNow(1699990000);
  for (const char* body :
       {R"({"time":1700000000})", R"({"now": 1700000000})", R"({"time": 1700000000.562})"}) {
    SCOPED_TRACE(body);
    auto response = answer(body);
    serverTime->onHttpGetRealDate(&response);
    EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 1700000000);
    EXPECT_EQ(GameClock::now(), 1700000000);
  }
  // Three entries show that each body was accepted. The anchors alone cannot, since the first body
  // already set them and the device clock stands still.
  EXPECT_EQ(listener.received, (std::vector<bool>{false, false, false}));
}

// An hour later it is 23:13:20 UTC, still the same date, so the count stays at 1. The local anchor
// moves to 1699986500, which makes now() 1700003600.
TEST_F(ServerTimeTest, LaterAnswerOnTheSameDateReanchorsWithoutCountingADay) {
  setDeviceNow(1699990000);
  auto first = answer(R"({"time": 1700000000})");
  serverTime->onHttpGetRealDate(&first);
  setDeviceNow(1699990100);
  auto later = answer(R"({"time": 1700003600})");
  serverTime->onHttpGetRealDate(&later);
  EXPECT_EQ(listener.received, (std::vector<bool>{false, false}));
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 1700000000);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0),
            1699990100L + 1700000000L - 1700003600L);
  EXPECT_EQ(GameClock::now(), 1700003600);
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 1);
}

// One answer far from both the game clock and the device's clock is a glitch until a second
// answer agrees with it: believed at once, a server's one answer ten years ahead would stop
// login days and growth for ten years.
TEST_F(ServerTimeTest, AnAnswerFarFromBothClocksWaitsForASecondThatAgrees) {
  constexpr long kTenYears = 10L * 365 * 86400;
  constexpr long T = 1700000000;
  struct Step {
    long answer;
    long anchoredTo;  // 0: not believed, asked again
  };
  struct Case {
    const char* what;
    long deviceNow;
    long anchorFirst;  // 0: a fresh installation
    std::vector<Step> steps;
  };
  // A doubtful answer is remembered, and the next is compared with it. In the third case the
  // second answer disagrees and replaces the first, and the third agrees with it although it moved
  // 2 s in 1 s of device time, so agreement need not be exact. In the last two cases one nearby
  // clock, game or device, is enough for belief at once.
  const Case cases[] = {
      {"ten years ahead, then the true time", T, 0, {{T + kTenYears, 0}, {T + 1, T + 1}}},
      {"ten years ahead twice, agreeing",
       T,
       0,
       {{T + kTenYears, 0}, {T + kTenYears + 1, T + kTenYears + 1}}},
      {"far answers that disagree",
       T,
       0,
       {{T + kTenYears, 0},
        {T + 2 * kTenYears, 0},
        {T + 2 * kTenYears + 2, T + 2 * kTenYears + 2}}},
      {"a device clock years behind", 1000000000, 0, {{T, 0}, {T + 1, T + 1}}},
      {"far from the device, near the last anchor", 1000000000, T - 3600, {{T, T}}},
      {"far from the last anchor, near the device", T, T - kTenYears, {{T, T}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The server anchor is set once, so the store has to be emptied between cases. The new
    // ServerTime likewise starts without the far answer of the case before.
    for (const std::string& key : store().keys()) store().remove(key);
    serverTime = makeServerTime("http://127.0.0.1:9");
    retries.tasks.clear();
    setDeviceNow(c.deviceNow);
    if (c.anchorFirst != 0) {
      // Anchors an hour in the past and returns, so the game clock then reads anchorFirst + 3600.
      // For T - 3600 that is T, right beside the answer, while the device clock is years off.
      advanceDevice(-3600);
      GameClock::anchorTo(c.anchorFirst);
      advanceDevice(3600);
    }
    listener.received.clear();
    const long anchorBefore = Utils::getLongForKey(StoreKey::kServerAnchorDate, 0);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.answer);
      // One second passes before each answer, so an answer one second later than the last keeps
      // pace with the device.
      advanceDevice(1);
      const std::size_t retriesBefore = retries.tasks.size();
      auto response = answer("{\"time\": " + std::to_string(step.answer) + "}");
      serverTime->onHttpGetRealDate(&response);
      if (step.anchoredTo == 0) {
        // An answer not yet believed must queue exactly one request and leave the anchor and the
        // login date untouched.
        EXPECT_EQ(retries.tasks.size(), retriesBefore + 1) << "asked again";
        EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), anchorBefore);
        EXPECT_TRUE(store().getString(StoreKey::kLastLoginDate, "").empty());
      } else {
        EXPECT_EQ(GameClock::now(), step.anchoredTo);
      }
    }
    // Every case ends with a believed answer, so the listener hears of one success however many
    // answers came before.
    EXPECT_EQ(listener.received.size(), 1u);
  }
}

// Once the server's clock is seen back from far ahead, what was stored ahead of the game clock
// comes back to its now, and no login day is counted for it.
TEST_F(ServerTimeTest, WhatAFarAheadClockLeftIsBroughtBackWhenTheServerComesBack) {
  constexpr long kTenYears = 10L * 365 * 86400;
  constexpr long T = 1700000000;
  setDeviceNow(T);
  // Anchoring directly puts the game clock ten years ahead, as if such an answer had been
  // believed. The values stored below then belong to that time.
  GameClock::anchorTo(T + kTenYears);
  store().setString(StoreKey::kLastLoginDate, LoginDays::dateTextOf(T + kTenYears));
  store().setInt(StoreKey::kCountNumLogin, 3);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, T + kTenYears - 60);
  Utils::setLongForKey(StoreKey::kTriggerTimeNotification, T + kTenYears + 1500);
  store().setInt(StoreKey::kSpeedUp, 2);
  SlotRecords::Slots slots = SlotRecords::initialSlots();
  slots[0] = SlotInfo(0, 5, double(T + kTenYears - 100), 1500, true, SEEDTYPE::Normal);
  slots[1] = SlotInfo(1, 6, double(T - 100), 1500, true, SEEDTYPE::Normal);
  Utils::setFryerSlots(slots);

  // The answer T + 10 equals the device clock, so it is believed at once although the game clock
  // is ten years away from it.
  advanceDevice(10);
  auto response = answer("{\"time\": " + std::to_string(T + 10) + "}");
  serverTime->onHttpGetRealDate(&response);
  EXPECT_EQ(GameClock::now(), T + 10);
  EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), "2023-11-14");
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 3) << "nothing counted";
  // The boost start, the first slot's start and the notification time all lay ahead of the new
  // now, so each is set to T + 10. The second slot's start, 100 s before T, is left as it was.
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerBoostStartTime, 0), T + 10);
  const SlotRecords::Slots after = Utils::getFryerSlots();
  EXPECT_EQ(after[0].startTime, T + 10);
  EXPECT_EQ(after[1].startTime, T - 100) << "a seed put before stays";
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kTriggerTimeNotification, 0), T + 10);

  // The next day counts again.
  advanceDevice(86400);
  auto nextDay = answer("{\"time\": " + std::to_string(T + 10 + 86400) + "}");
  serverTime->onHttpGetRealDate(&nextDay);
  // With the stored date brought back to 2023-11-14, the 15th is a new day again. Had the far date
  // stayed, no day would count until it was reached.
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 4);
}

// The 14th follows a sixth counted day and becomes the seventh. The same answer once more is no
// new date, so the flag is false and the count stays at 7.
TEST_F(ServerTimeTest, SeventhDateIsReportedAsLucky) {
  store().setInt(StoreKey::kCountNumLogin, 6);
  store().setString(StoreKey::kLastLoginDate, "2023-11-13");
  auto response = answer(R"({"time": 1700000000})");
  serverTime->onHttpGetRealDate(&response);
  serverTime->onHttpGetRealDate(&response);
  EXPECT_EQ(listener.received, (std::vector<bool>{true, false}));
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 7);
}

TEST_F(ServerTimeTest, UnusableAnswersAreAskedAgainWithNothingStored) {
  // Some of these are readable numbers that lie outside the accepted times: 1193060347 falls in
  // 2007, 1e9 in 2001, and the body that starts with offset yields 5, its first member.
  const char* bodies[] = {R"({"time": 0})",
                          R"({"time": -5})",
                          R"({"time": later})",
                          R"({"time": 1193060347})",
                          "",
                          R"({"time": 99999999999999999999})",
                          R"({"time": 1e9})",
                          R"({"offset": 5, "time": 1700000000})",
                          "5"};
  for (const char* body : bodies) {
    auto dud = answer(body);
    // A fresh getRealDate starts the count of unusable answers again, so all nine delays are 1 s
    // instead of growing.
    serverTime->getRealDate();
    serverTime->onHttpGetRealDate(&dud);
    EXPECT_TRUE(store().keys().empty()) << body;
  }
  EXPECT_EQ(retries.delays, std::vector<float>(9, 1.0f));
  EXPECT_EQ(listener.failures, 0);
  EXPECT_TRUE(listener.received.empty());
}

// The delay doubles from 1 s to 8 s and then stays there, so nine retries wait 1 + 2 + 4 + 6 * 8 =
// 55 s in all. The tenth unusable answer in a row reports failure and queues nothing.
TEST_F(ServerTimeTest, RetriesBackOffAndTheTenthUnusableAnswerFails) {
  auto dud = answer(R"({"time": 0})");
  for (int i = 0; i < 9; ++i) serverTime->onHttpGetRealDate(&dud);
  EXPECT_EQ(retries.delays, (std::vector<float>{1, 2, 4, 8, 8, 8, 8, 8, 8}));
  EXPECT_EQ(listener.failures, 0);
  EXPECT_TRUE(logged("====getRealDate: unusable answer 4, asking again in 8 s"));

  serverTime->onHttpGetRealDate(&dud);
  EXPECT_EQ(listener.failures, 1);
  EXPECT_EQ(retries.delays.size(), 9u);
  EXPECT_TRUE(store().keys().empty());
}

// Eighteen unusable answers arrive here without a failure, because the good one between them sets
// the count back to zero.
TEST_F(ServerTimeTest, AUsableAnswerStartsTheCountAgain) {
  auto dud = answer("nothing");
  auto good = answer(R"({"time": 1700000000})");
  for (int i = 0; i < 9; ++i) serverTime->onHttpGetRealDate(&dud);
  serverTime->onHttpGetRealDate(&good);
  // Cleared so that front() below is the first delay after the good answer, not the very first
  // one.
  retries.delays.clear();
  for (int i = 0; i < 9; ++i) serverTime->onHttpGetRealDate(&dud);
  EXPECT_EQ(listener.failures, 0);
  EXPECT_EQ(retries.delays.front(), 1.0f);
}

// The held task outlives the ServerTime that queued it. It must notice that and return without
// touching the destroyed object or calling the listener.
TEST_F(ServerTimeTest, RetryAfterTheOwnerIsGoneDoesNothing) {
  auto dud = answer("");
  serverTime->onHttpGetRealDate(&dud);
  serverTime.reset();
  EXPECT_TRUE(retries.runNext());
  EXPECT_EQ(listener.failures, 0);
}

TEST(ServerTimeUrl, IsTheBaseAddressWithTheTimePath) {
  struct Case {
    const char* base;
    const char* url;
  };
  // Trailing slashes are dropped before the path is added, and a path in the base is kept. An
  // empty result stands for an address that cannot be used: another scheme or none, no host, or a
  // blank or line break inside it.
  const Case cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/gettime"},
      {"http://time.example/", "http://time.example/gettime"},
      {"https://time.example//", "https://time.example/gettime"},
      {"http://time.example/api", "http://time.example/api/gettime"},
      {"http://", ""},
      {"https:///", ""},
      {"ftp://time.example", ""},
      {"time.example", ""},
      {"", ""},
      {"http://time.example/a b", ""},
      {"http://time.example\r\nX: 1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ServerTime::timeUrl(c.base), c.url) << c.base;
}

// The failure is already there when getRealDate returns, since no request goes out without a
// usable address.
TEST_F(ServerTimeTest, AnAddressThatIsNoWebAddressFails) {
  auto broken = makeServerTime("file:///etc/passwd");
  broken->getRealDate();
  EXPECT_EQ(listener.failures, 1);
  EXPECT_TRUE(logged("not an http or https URL"));
}

// A real time server on the loopback interface.
class ServerTimeOverHttp : public ServerTimeTest {
 protected:
  void SetUp() override {
    ServerTimeTest::SetUp();
    http_.routes().Get(
        "/gettime", [this](const httplib::Request& request, httplib::Response& response) {
          // The handler runs on a server thread while the test reads and sets the same fields, so
          // every access to them takes the mutex.
          std::lock_guard lock(mutex_);
          paths_.push_back(request.path);
          std::string body = bodies_.empty() ? R"({"time": 1700000000})" : bodies_.front();
          if (!bodies_.empty()) bodies_.pop_front();
          response.status = status_;
          response.set_content(body, "application/json");
        });
    http_.start();
    // Made again here because the server's address is known once it has started. The base ends in
    // a slash, so these tests also cover the joining of the path.
    serverTime = makeServerTime(http_.url("/"));
  }
  void TearDown() override {
    // The server stops before the base fixture is torn down, as its handler uses this object.
    http_.stop();
    ServerTimeTest::TearDown();
  }

  // Each request takes the next body, and once they are used up the handler gives a usable time.
  // The status holds for all requests until the next call.
  void answerWith(std::deque<std::string> bodies, int status = 200) {
    std::lock_guard lock(mutex_);
    bodies_ = std::move(bodies);
    status_ = status;
  }
  std::vector<std::string> paths() {
    std::lock_guard lock(mutex_);
    return paths_;
  }
  // Delivers responses and runs held retries until the fetch has ended one way or the other.
  void runUntilSettled() {
    // The time limit turns an answer that never comes into a failed expectation instead of a test
    // that hangs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (listener.failures == 0 && listener.received.empty() &&
           std::chrono::steady_clock::now() < deadline) {
      // Responses wait in the queue for the main thread, so the listener is called from this loop
      // and needs no lock.
      engine::MainThreadQueue::instance().drain();
      retries.runNext();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::string> bodies_;
  int status_ = 200;
  std::vector<std::string> paths_;
  // Declared last so that it is destroyed first, while the mutex and the fields its handler uses
  // still exist.
  test_http::LoopbackHttpServer http_;
};

TEST_F(ServerTimeOverHttp, FetchesGettimeAndAnchors) {
  setDeviceNow(1699990000);
  serverTime->getRealDate();
  runUntilSettled();
  EXPECT_EQ(listener.received, std::vector<bool>{false});
  EXPECT_EQ(paths(), std::vector<std::string>{"/gettime"});
  EXPECT_EQ(GameClock::now(), 1700000000);
}

TEST_F(ServerTimeOverHttp, ServerErrorTakesTheFailurePath) {
  answerWith({R"({"time": 1700000000})"}, 500);
  serverTime->getRealDate();
  runUntilSettled();
  EXPECT_EQ(listener.failures, 1);
  EXPECT_TRUE(logged("response failed"));
  EXPECT_FALSE(store().has(StoreKey::kServerAnchorDate));
}

// The delays 1 and 2 show that a request sent as a retry goes on with the count instead of
// starting it again.
TEST_F(ServerTimeOverHttp, AsksAgainUntilTheAnswerIsUsable) {
  answerWith({"", R"({"time": 1193060347})", R"({"time": 1700000000})"});
  serverTime->getRealDate();
  runUntilSettled();
  EXPECT_EQ(listener.received, std::vector<bool>{false});
  EXPECT_EQ(paths().size(), 3u);
  EXPECT_EQ(retries.delays, (std::vector<float>{1, 2}));
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 1700000000);
}

// Puts a node into the running scene, since the delay is counted by the frames the Director steps.
// The scene owns the node, and the fixture keeps a plain pointer to it.
class RetryOnNode : public ::testing::Test {
 protected:
  RetryOnNode() {
    auto scene = engine::Scene::create();
    auto child = engine::Node::create();
    node = child.get();
    scene->addChild(std::move(child));
    engine::Director::instance().runWithScene(std::move(scene));
  }
  ~RetryOnNode() override { engine::Director::instance().reset(); }

  // Steps whole frames of 0.1 s, so the time is rounded up: 0.85 gives nine frames, 0.9 s, which
  // is still short of the 1 s delay.
  void runFor(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) engine::Director::instance().stepFrame(0.1f);
  }

  engine::Node* node = nullptr;
};

TEST_F(RetryOnNode, RunsAfterTheDelayAndNotAfterTheNodeHasGone) {
  int runs = 0;
  ServerTime::DelayRunner delay = ServerTime::delayOn(*node);
  delay(1.0f, [&runs] { ++runs; });
  runFor(0.85f);
  EXPECT_EQ(runs, 0);
  runFor(0.3f);
  EXPECT_EQ(runs, 1);
  // Two more seconds without another run show that the task runs once and does not repeat.
  runFor(2.0f);
  EXPECT_EQ(runs, 1);

  delay(1.0f, [&runs] { ++runs; });
  // Leaving the scene must cancel the waiting task, or it would run for an owner that may no
  // longer exist.
  node->removeFromParent();
  runFor(2.0f);
  EXPECT_EQ(runs, 1);
}

}  // namespace
