/*
 * Drives HttpClient against a real HTTP server on the loopback interface, so nothing outside the
 * machine is needed. A request goes out through client.send, its response is posted to a
 * MainThreadQueue, and the callback runs only when the test thread drains that queue. Most tests
 * use fetch, which does all three steps; those about dropped owners, cancelling and destruction
 * call send and drain themselves, because there the moment of delivery is what matters.
 */
#include "engine/http_client.h"

#include "engine/main_thread_queue.h"
#include "loopback_http_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// A loopback server on a free port, serving a few fixed paths; "/hang" answers only once
/// the server goes.
class LoopbackServer {
 public:
  // Routes are registered before start(), so no request can arrive ahead of its handler.
  LoopbackServer() {
    httplib::Server& routes = http_.routes();
    routes.Get("/gettime", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("{\"time\": 1700000000}", "application/json");
    });
    routes.Get("/echo-headers", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while header() is called from the test's, so both
      // take the mutex.
      std::lock_guard lock(mutex_);
      seenHeaders_ = req.headers;
      res.set_content("ok", "text/plain");
    });
    routes.Get("/binary", [](const httplib::Request&, httplib::Response& res) {
      // The length must be given: the literal begins with a NUL, and without the 4 the string
      // would be empty.
      res.set_content(std::string("\0\1\2\0", 4), "application/octet-stream");
    });
    // A body of the given number of bytes.
    routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1].str()), 'x'), "text/plain");
    });
    routes.Post("/echo-body", [](const httplib::Request& req, httplib::Response& res) {
      // A status other than 200 shows that the client reports what the server sent and not a fixed
      // success code.
      res.status = 201;
      res.set_content(req.method + " " + req.body, "text/plain");
    });
    routes.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      http_.holdUntilReleased();
      res.set_content("late", "text/plain");
    });
    http_.start();
  }

  std::string url(const std::string& path) const { return http_.url(path); }

  // Gives a copy taken under the lock. nullopt means that the header was absent or that no request
  // has reached /echo-headers at all; the line-break test relies on the second.
  std::optional<std::string> header(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = seenHeaders_.find(name);
    if (it == seenHeaders_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::mutex mutex_;
  httplib::Headers seenHeaders_;
  // Last, so that it stops before the handlers' state goes.
  test_http::LoopbackHttpServer http_;
};

class HttpClientTest : public ::testing::Test {
 protected:
  /// Sends and runs the main-thread queue until the response arrives (or a long deadline).
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> result;
    // A default thread id equals that of no running thread, so a callback that never ran fails the
    // thread check too.
    std::thread::id deliveredOn;
    client.send(std::move(request), [&](const HttpResponse& response) {
      deliveredOn = std::this_thread::get_id();
      result = response;
    });
    pumpUntil([&] { return result.has_value(); });
    EXPECT_TRUE(result.has_value()) << "no response";
    EXPECT_EQ(deliveredOn, std::this_thread::get_id()) << "delivered off the main thread";
    // An empty response stands in when none came, so the caller's own checks fail normally instead
    // of dereferencing an empty optional.
    return result.value_or(HttpResponse{});
  }

  // Drains on the calling thread, which is what makes callbacks run there. It returns silently at
  // the deadline, so the caller has to check afterwards whether `done` came true.
  template <class Done>
  void pumpUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      queue.drain();
      std::this_thread::sleep_for(1ms);
    }
  }

  LoopbackServer server;
  MainThreadQueue queue;
  // Built last because it needs the queue, and destroyed first, while the queue and the server
  // still exist.
  HttpClient client{queue};
};

TEST_F(HttpClientTest, ASuccessfulGetDeliversStatusBodyAndTag) {
  const HttpResponse response = fetch({server.url("/gettime"), {}, "time"});
  EXPECT_TRUE(response.succeeded);
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "{\"time\": 1700000000}");
  EXPECT_EQ(response.tag, "time");
  EXPECT_TRUE(response.error.empty());
}

TEST_F(HttpClientTest, BodiesArriveByteForByte) {
  const HttpResponse response = fetch({server.url("/binary"), {}, ""});
  EXPECT_EQ(response.body, (std::vector<char>{'\0', '\1', '\2', '\0'}));
}

TEST_F(HttpClientTest, APostSendsItsBodyWholeAndHearsTheStatus) {
  HttpRequest request{server.url("/echo-body"), {"Content-Type: application/json"}, "post"};
  request.post = true;
  // The three escaped bytes are one UTF-8 character. With the 70000 spaces the body is 70011
  // bytes, so both non-ASCII text and a long upload are covered.
  request.body = std::string("{\"a\":\"\xe3\x81\x82\"}") + std::string(70000, ' ');
  // Passes a copy, as request.body is still needed for the comparison below.
  const HttpResponse response = fetch(request);
  EXPECT_TRUE(response.succeeded) << response.error;
  EXPECT_EQ(response.statusCode, 201);
  EXPECT_EQ(std::string(response.body.begin(), response.body.end()), "POST " + request.body);
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
  struct Case {
    std::string name;
    std::string url;
    long status;
    std::string errorPart;
  };
  // A 404 counts as a failure but keeps its status; where no HTTP answer came at all the status is
  // 0. The refused case leaves errorPart empty, which matches any text, so there only a non-empty
  // error is required.
  const Case cases[] = {
      {"not found", server.url("/missing"), 404, "HTTP 404"},
      {"refused", "http://127.0.0.1:" + std::to_string(test_http::freeLoopbackPort()) + "/gettime",
       0, ""},
      {"other scheme", "file:///etc/passwd", 0, "unsupported URL"},
      {"no scheme", "127.0.0.1/gettime", 0, "unsupported URL"},
  };
  for (const auto& c : cases) {
    const HttpResponse response = fetch({c.url, {}, c.name});
    EXPECT_FALSE(response.succeeded) << c.name;
    EXPECT_EQ(response.statusCode, c.status) << c.name;
    EXPECT_FALSE(response.error.empty()) << c.name;
    EXPECT_NE(response.error.find(c.errorPart), std::string::npos)
        << c.name << ": " << response.error;
    EXPECT_EQ(response.tag, c.name);
  }
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
  // Far below the 20 seconds of pumpUntil, so it is the client that gives up and not the test's
  // own loop.
  client.setTimeouts(200ms, 400ms);
  const HttpResponse response = fetch({server.url("/hang"), {}, ""});
  EXPECT_FALSE(response.succeeded);
  EXPECT_EQ(response.statusCode, 0);
  // Leaves out the first letter so that "Timed out" and "timed out" both match.
  EXPECT_NE(response.error.find("imed out"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, HeaderLinesAreSentAsGiven) {
  // One line has no space after the colon and the other has one; the server reads both values
  // without a leading space.
  const HttpResponse response =
      fetch({server.url("/echo-headers"), {"name:changed", "X-Extra: two words"}, ""});
  ASSERT_TRUE(response.succeeded);
  EXPECT_EQ(server.header("name"), "changed");
  EXPECT_EQ(server.header("X-Extra"), "two words");
}

TEST_F(HttpClientTest, AHeaderWithALineBreakIsRefusedUnsent) {
  // X-Ok is well formed and comes first, so the server would have recorded it had any request gone
  // out. A line break within a value would end that header and start another, hence the refusal of
  // the whole request.
  const HttpResponse response =
      fetch({server.url("/echo-headers"), {"X-Ok: 1", "X-Evil: a\r\nX-Injected: b"}, ""});
  EXPECT_FALSE(response.succeeded);
  EXPECT_FALSE(server.header("X-Ok").has_value()) << "the request must not go out at all";
}

// The limit holds to the byte, also for a body that comes in one piece.
TEST_F(HttpClientTest, ABodyOverTheLimitFails) {
  struct Case {
    std::size_t bodyBytes;
    std::size_t limit;
    bool succeeds;
  };
  // The pairs sit on either side of the limit: 1000 bytes under 1000 pass and 1001 fail. A limit
  // of 0 means no bytes, not "unlimited": an empty body passes and a single byte fails.
  const Case cases[] = {
      {64 * 1024, 1000, false},
      {64 * 1024, 64 * 1024, true},
      {1001, 1000, false},
      {1000, 1000, true},
      {64 * 1024 + 1, 64 * 1024, false},
      {0, 0, true},
      {1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bodyBytes) + " bytes under a limit of " +
                 std::to_string(c.limit));
    client.setMaxBodyBytes(c.limit);
    const HttpResponse response =
        fetch({server.url("/bytes/" + std::to_string(c.bodyBytes)), {}, ""});
    EXPECT_EQ(response.succeeded, c.succeeds);
    if (c.succeeds) {
      EXPECT_EQ(response.body.size(), c.bodyBytes);
    } else {
      EXPECT_EQ(response.error, "response too large");
    }
  }
}

TEST_F(HttpClientTest, AResponseForAGoneOwnerIsDropped) {
  auto owner = std::make_shared<int>(0);
  auto survivor = std::make_shared<int>(0);
  bool ownerCalled = false;
  bool survivorCalled = false;
  client.send(
      {server.url("/gettime"), {}, ""}, [&](const HttpResponse&) { ownerCalled = true; }, owner);
  client.send(
      {server.url("/gettime"), {}, ""}, [&](const HttpResponse&) { survivorCalled = true; },
      survivor);
  // Nothing has been drained yet, so even a response that is already in has not been delivered.
  // The order is therefore fixed: the owner is gone before its callback could run.
  owner.reset();
  pumpUntil([&] { return survivorCalled; });
  queue.drain();
  EXPECT_TRUE(survivorCalled);
  EXPECT_FALSE(ownerCalled);
}

TEST_F(HttpClientTest, CancelAllStopsRequestsInFlightAndQueued) {
  int called = 0;
  for (int i = 0; i < 6; ++i) {
    client.send({server.url("/hang"), {}, ""}, [&](const HttpResponse&) { ++called; });
  }
  // Gives the client time to get requests under way, so that cancelAll meets some that have
  // reached the server.
  std::this_thread::sleep_for(50ms);
  client.cancelAll();
  // Anything that cancelAll had posted as a failure would run here and raise the count.
  queue.drain();
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(fetch({server.url("/gettime"), {}, ""}).succeeded) << "usable after cancelling";
  client.shutdown();
  EXPECT_TRUE(fetch({server.url("/gettime"), {}, ""}).succeeded) << "usable after shutdown";
}

TEST_F(HttpClientTest, ManyRequestsAtOnceAllComeBack) {
  std::atomic<int> succeeded{0};
  // A plain int is enough, since the callbacks run inside drain() on this thread.
  int delivered = 0;
  for (int i = 0; i < 40; ++i) {
    client.send({server.url("/gettime"), {}, std::to_string(i)}, [&](const HttpResponse& r) {
      ++delivered;
      if (r.succeeded) ++succeeded;
    });
  }
  pumpUntil([&] { return delivered == 40; });
  EXPECT_EQ(delivered, 40);
  EXPECT_EQ(succeeded.load(), 40);
}

TEST(HttpClientLifetime, DestroyingTheClientDropsResponsesNotYetDelivered) {
  LoopbackServer server;
  MainThreadQueue queue;
  bool called = false;
  {
    HttpClient client(queue);
    client.send({server.url("/gettime"), {}, ""}, [&](const HttpResponse&) { called = true; });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Waits without draining: the response has to be sitting in the queue, undelivered, when the
    // client goes at the end of the block.
    while (queue.pending() == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(queue.pending(), 1u);
  }
  // The queue outlives the client; draining it now must not reach the callback of a client that no
  // longer exists.
  queue.drain();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
