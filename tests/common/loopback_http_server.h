#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace test_http {

/// An HTTP server on a free loopback port, serving on a thread of its own. Routes go into
/// `routes()` before `start()`. A handler may hold its answer with `holdUntilReleased()`;
/// every held answer is let go before the server stops, so stopping never hangs.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer() = default;
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  ~LoopbackHttpServer() { stop(); }

  httplib::Server& routes() { return server_; }

  /// Binds a free port and returns once the server takes requests.
  void start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  /// Lets held answers go and stops serving; does nothing the second time.
  void stop() {
    release();
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  /// Called inside a handler: waits until `release()`.
  void holdUntilReleased() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return isReleased_; });
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      isReleased_ = true;
    }
    released_.notify_all();
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool isReleased_ = false;
};

/// A loopback port on which nothing listens now (bound once, then closed): a connection to it
/// is refused, and a server of the test may take it.
inline int freeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace test_http
