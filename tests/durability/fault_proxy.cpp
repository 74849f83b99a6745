/*
 * Stands between a client and an HTTP server on loopback, passing GET requests on and spoiling the
 * answers of chosen paths. One thread accepts connections and gives each a thread of its own,
 * which reads the request head, counts the path, looks up its fault and answers. `mutex_` guards
 * the state these threads share with the test, and `stopping_` wakes waiting answers when the
 * proxy is destroyed.
 */
#include "fault_proxy.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxRequestBytes = 64 * 1024;
/// A stalled answer is given up after this, so a test that forgets one still ends.
constexpr std::chrono::seconds kLongestStall{120};

// `send` may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
// gone into an error instead of a SIGPIPE that would end the test process.
void sendAll(int connection, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t wrote =
        ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += std::size_t(wrote);
  }
}

// `length` is what the client is told to expect; `passOn` may send fewer bytes on purpose.
std::string head(int status, const std::string& contentType, std::size_t length) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + contentType +
         "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
}

/// The path of the request line "GET /path?query HTTP/1.1", without its query.
std::string requestPath(const std::string& request) {
  const std::size_t start = request.find(' ');
  if (start == std::string::npos) return "";
  const std::size_t end = request.find_first_of(" ?", start + 1);
  // For "GET /a?b=1 HTTP/1.1", `start` is 3 and `end` is 6, so two characters from 4 on give "/a".
  return request.substr(start + 1, end == std::string::npos ? end : end - start - 1);
}

std::string readRequestHead(int connection) {
  std::string request;
  char buffer[2048];
  // The blank line may arrive split over two reads, so the whole text so far is searched, not just
  // the last piece.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, std::size_t(got));
  }
  return request;
}

}  // namespace

FaultProxy::FaultProxy(int upstreamPort) : upstreamPort_(upstreamPort) {}

// The flag is set under the lock so that no waiting answer misses the wake-up. The acceptor is
// joined before the connections, because it is the one that adds to `connections_`.
FaultProxy::~FaultProxy() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  closeListener();
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& connection : connections_) connection.join();
}

bool FaultProxy::start() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is left at 0, so the system picks a free one and `getsockname` tells which.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    closeListener();
    return false;
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { acceptConnections(); });
  return true;
}

// Connections already accepted are still served. `port_` is kept, so `baseUrl()` goes on naming
// the port that no longer listens.
void FaultProxy::goDown() {
  closeListener();
  if (acceptor_.joinable()) acceptor_.join();
}

// The shutdown wakes an acceptor blocked in `accept4`; closing alone need not. The -1 makes a
// second call harmless, as when the destructor follows `goDown()`.
void FaultProxy::closeListener() {
  std::lock_guard lock(mutex_);
  if (listener_ < 0) return;
  ::shutdown(listener_, SHUT_RDWR);
  ::close(listener_);
  listener_ = -1;
}

std::string FaultProxy::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Holds for every later request of the path, given without its query, until another fault is set.
void FaultProxy::setFault(const std::string& path, Fault fault) {
  std::lock_guard lock(mutex_);
  faults_[path] = fault;
}

void FaultProxy::setGarbage(std::string body) {
  std::lock_guard lock(mutex_);
  garbage_ = std::move(body);
}

void FaultProxy::setLateSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  lateSeconds_ = seconds;
}

int FaultProxy::requestsFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

void FaultProxy::acceptConnections() {
  while (true) {
    int listener;
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock but accepted on without it, so waiting for a client does not block
      // the setters or `closeListener()`.
      listener = listener_;
    }
    if (listener < 0) return;
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] { serve(connection); });
  }
}

void FaultProxy::serve(int connection) {
  const std::string path = requestPath(readRequestHead(connection));
  Fault fault = Fault::None;
  {
    std::lock_guard lock(mutex_);
    // Counted before answering, so stalled and cut requests count too. The lock must be released
    // before `answer`, which takes the same mutex.
    ++requests_[path];
    if (const auto found = faults_.find(path); found != faults_.end()) fault = found->second;
  }
  answer(connection, path, fault);
  ::shutdown(connection, SHUT_RDWR);
  ::close(connection);
}

void FaultProxy::answer(int connection, const std::string& path, Fault fault) {
  switch (fault) {
    case Fault::Stall: {
      std::unique_lock lock(mutex_);
      stopping_.wait_for(lock, kLongestStall, [this] { return stopped_; });
      return;
    }
    case Fault::Garbage: {
      std::string body;
      {
        std::lock_guard lock(mutex_);
        body = garbage_;
      }
      sendAll(connection, head(200, "text/plain", body.size()) + body);
      return;
    }
    case Fault::Late: {
      std::unique_lock lock(mutex_);
      const auto late = std::chrono::duration<double>(lateSeconds_);
      // True means the proxy is stopping and nothing is sent; when the time simply runs out, the
      // request is passed on as usual.
      if (stopping_.wait_for(lock, late, [this] { return stopped_; })) return;
      break;
    }
    case Fault::CutMidBody:
    case Fault::None:
      break;
  }
  passOn(connection, path, fault == Fault::CutMidBody);
}

void FaultProxy::passOn(int connection, const std::string& path, bool cut) {
  httplib::Client upstream("127.0.0.1", upstreamPort_);
  upstream.set_read_timeout(std::chrono::seconds(10));
  const auto result = upstream.Get(path);
  if (!result) {
    sendAll(connection, head(502, "text/plain", 0));
    return;
  }
  const std::string& body = result->body;
  const std::string type = result->get_header_value("Content-Type");
  // Half the body, but at least one byte short of it, and the connection goes.
  const std::string sent = cut ? body.substr(0, std::min(body.size() / 2, body.size() - 1)) : body;
  // The header gives the full length even for a cut body: of 10 bytes 5 are sent, and the client
  // sees the connection close too early.
  sendAll(connection, head(result->status, type.empty() ? "text/plain" : type, body.size()) + sent);
}
