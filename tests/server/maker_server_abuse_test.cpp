// The maker's server against hostile clients: huge or endless requests, bodies, many headers,
// endless distinct paths and slow connections must cost it neither memory nor its workers.
#include "server/maker_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A client speaking raw bytes, as an attacker would.
class RawClient {
 public:
  // A failed connect does not throw; it is only recorded, so a test that depends on the connection
  // asks connected() first.
  explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawClient() { ::close(socket_); }
  // The object owns the descriptor. A copy would close the same number twice, perhaps after
  // another socket had received it.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }

  /// False once the server has closed the connection.
  bool send(const std::string& bytes) {
    // Without MSG_NOSIGNAL, writing to a connection closed at the other end would raise SIGPIPE
    // and end the whole test process. A partial write also counts as false.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
  }

  /// Everything the server sends until it closes the connection or `limit` passes.
  std::string answer(std::chrono::milliseconds limit = 20s) {
    std::string received;
    const auto deadline = Clock::now() + limit;
    char piece[4096];
    while (Clock::now() < deadline) {
      pollfd watched{socket_, POLLIN, 0};
      // Waiting in steps of 50 ms lets the loop look at the deadline even while the server sends
      // nothing.
      if (::poll(&watched, 1, 50) <= 0) continue;
      const ssize_t got = ::recv(socket_, piece, sizeof(piece), 0);
      // Zero is an orderly close and a negative result an error such as a reset; both are taken as
      // the end of the connection.
      if (got <= 0) {
        closedByServer_ = true;
        break;
      }
      received.append(piece, static_cast<size_t>(got));
    }
    return received;
  }

  /// True when the server has closed the connection by now, without waiting.
  bool closedByNow() const {
    char byte = 0;
    const ssize_t got = ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

  /// True once the server has closed the connection; waits at most `limit`.
  bool closedWithin(std::chrono::milliseconds limit) {
    // The bytes read while waiting are thrown away, so an answer that matters must be fetched with
    // answer() beforehand.
    answer(limit);
    return closedByServer_;
  }

 private:
  int socket_;
  bool connected_ = false;
  bool closedByServer_ = false;
};

/// The status code of a raw answer, -1 when there is none.
int statusOf(const std::string& answer) {
  // In "HTTP/1.1 413 ..." the code starts at offset 9 and takes three characters, hence the
  // minimum length of 12.
  if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return -1;
  return std::stoi(answer.substr(9, 3));
}

std::string getWithHeaders(const std::string& path, const std::string& headers) {
  // The last line break closes the header block, so each line in `headers` must already bring its
  // own.
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

std::string manyHeaders(int count, size_t valueBytes) {
  std::string headers;
  for (int i = 0; i < count; ++i) {
    headers += "X-Filler-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
  }
  return headers;
}

class MakerServerAbuseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }

  // Goes through an ordinary HTTP client, to show that the server still answers normal requests
  // after the raw ones.
  int statusOfGettime() {
    httplib::Client client(server.baseUrl());
    client.set_read_timeout(20s);
    const auto result = client.Get(MakerServer::kGettimePath);
    return result ? result->status : -1;
  }

  // Each test has its own server, so request counts start at zero; the test for distinct paths
  // relies on that when it expects exactly 1.
  MakerServer server{FRYER_SERVER_CONTENT_DIR, [] { return int64_t{1700000000}; }};
};

TEST_F(MakerServerAbuseTest, OversizedRequestsAreRefusedBeforeTheyAreRead) {
  struct Case {
    const char* name;
    std::string request;
    int status;
  };
  // The announced body of 419430400 bytes is never sent, so an answer proves that the headers
  // alone were enough to refuse it. The two header cases probe different limits: 200 short lines
  // for the number, 3 lines of 8000 bytes for the total size.
  const Case cases[] = {
      {"a 400 MB body announced",
       "POST /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 419430400\r\n\r\n", 413},
      {"a chunked body of no stated length",
       "POST /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n", 413},
      {"a method the server does not serve", "DELETE /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
       405},
      {"a body on a GET", getWithHeaders("/gettime", "Content-Length: 1000000\r\n"), 413},
      {"200 small headers", getWithHeaders("/gettime", manyHeaders(200, 8)), 431},
      {"24 KB of headers, each line short enough", getWithHeaders("/gettime", manyHeaders(3, 8000)),
       431},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // The result is ignored because the server may refuse and close before it has taken every
    // byte.
    client.send(c.request);
    EXPECT_EQ(statusOf(client.answer()), c.status);
  }
  EXPECT_EQ(statusOfGettime(), 200);
}

TEST_F(MakerServerAbuseTest, AnEndlessHeaderLineEndsTheConnection) {
  RawClient client(server.port());
  ASSERT_TRUE(client.connected());
  client.send("GET /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Endless: ");
  // 64 KB sent up to 1024 times makes the 64 MB named in the message below.
  const std::string piece(64 * 1024, 'e');
  bool accepted = true;
  // More than the kernel's buffers hold, so that only a server reading on takes it all.
  for (int i = 0; i < 1024 && accepted; ++i) accepted = client.send(piece);
  EXPECT_FALSE(accepted) << "the server read 64 MB of one header line";
  EXPECT_EQ(statusOfGettime(), 200);
}

TEST_F(MakerServerAbuseTest, EndlessDistinctPathsLeaveNoCountBehind) {
  for (int i = 0; i < 20; ++i) {
    RawClient client(server.port());
    client.send(getWithHeaders("/unknown/" + std::to_string(i) + std::string(4000, 'p'), ""));
    EXPECT_EQ(statusOf(client.answer()), 404);
  }
  // The first round of the loop asked for exactly this path, so 0 means that a path answered with
  // 404 is not recorded.
  EXPECT_EQ(server.requestCount("/unknown/0" + std::string(4000, 'p')), 0);
  EXPECT_EQ(statusOfGettime(), 200);
  EXPECT_EQ(server.requestCount(MakerServer::kGettimePath), 1) << "the game's paths still count";
}

TEST_F(MakerServerAbuseTest, ControlledAndStoredPathsAreCounted) {
  // No file has this path; setting a failure on it is what makes it one that is counted. The other
  // path is a file of the content folder.
  server.failPath("/not/a/file");
  for (const char* path : {"/not/a/file", "/apps/frydle_kiyaku.html"}) {
    SCOPED_TRACE(path);
    RawClient client(server.port());
    client.send(getWithHeaders(path, ""));
    // Waiting for the answer makes sure the request has been handled before its count is read.
    client.answer();
    EXPECT_EQ(server.requestCount(path), 1);
  }
}

// More dribbling clients than the server has workers: each is cut off when its request takes
// too long, and a player's request still gets its answer.
TEST_F(MakerServerAbuseTest, SlowClientsAreCutOffAndOthersStillAnswered) {
  constexpr int kSlowClients = 80;
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < kSlowClients; ++i) {
    slow.push_back(std::make_unique<RawClient>(server.port()));
    ASSERT_TRUE(slow.back()->connected());
    // The header line is left open, so the request never becomes complete.
    slow.back()->send("GET /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
  }
  std::atomic<bool> dribbling{true};
  // A byte every 200 ms keeps each connection from ever looking idle, so only a limit on the whole
  // request can end it. The thread shares `slow` with the loop below, which is sound because
  // neither changes the vector and send() leaves the flag that answer() sets alone.
  std::thread dribbler([&] {
    while (dribbling) {
      for (auto& client : slow) client->send("s");
      std::this_thread::sleep_for(200ms);
    }
  });
  EXPECT_EQ(statusOfGettime(), 200);
  int cutOff = 0;
  // One deadline serves all the clients together; with 30 s for each, a failing run could take 40
  // minutes.
  const auto deadline = Clock::now() + 30s;
  for (auto& client : slow) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    cutOff += client->closedWithin(std::max(left, 0ms)) ? 1 : 0;
  }
  dribbling = false;
  // The thread uses `slow` by reference and has to end before the vector goes. No ASSERT may stand
  // between its start and this join, because returning with a joinable thread ends the process.
  dribbler.join();
  EXPECT_EQ(cutOff, kSlowClients);
}

// Slow and idle clients wait for their requests without a worker: a player asking for the
// time while hundreds of them are connected is answered before any of them is let go.
TEST_F(MakerServerAbuseTest, APlayerIsAnsweredAheadOfHundredsOfSlowAndIdleClients) {
  constexpr int kWaitingClients = 500;
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
  ::setrlimit(RLIMIT_NOFILE, &files);
  std::vector<std::unique_ptr<RawClient>> waiting;
  for (int i = 0; i < kWaitingClients; ++i) {
    waiting.push_back(std::make_unique<RawClient>(server.port()));
    ASSERT_TRUE(waiting.back()->connected()) << i;
    // Half send part of a request and stop, half send nothing at all.
    if (i % 2 == 0) waiting.back()->send("GET /gettime HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  EXPECT_EQ(statusOfGettime(), 200);
  int stillWaiting = 0;
  for (const auto& client : waiting) stillWaiting += client->closedByNow() ? 0 : 1;
  EXPECT_EQ(stillWaiting, kWaitingClients) << "the player waited until clients were let go";
}

}  // namespace
