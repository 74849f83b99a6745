#pragma once

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace test_net {

/// A free loopback port that takes every connection and never says a word: a plain connection
/// is made, an https client waits in its TLS handshake until its own time-out.
class SilentServer {
 public:
  SilentServer() {
    listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listening_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listening_, 16);
    ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() {
    dropConnections();
    close();
  }
  /// Closes every connection taken so far.
  void dropConnections() {
    for (int connection : connections_) ::close(connection);
    connections_.clear();
  }
  /// No connection is taken from now on.
  void close() {
    if (listening_ >= 0) ::close(listening_);
    listening_ = -1;
  }

  /// "SCHEME://127.0.0.1:PORT/gettime".
  std::string url(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + "/gettime";
  }

  /// Takes the next connection once the client has spoken (an https client's greeting, after
  /// which it waits for the answer), waiting up to `limit` for each; -1 when none came.
  int takeGreetingConnection(std::chrono::milliseconds limit) {
    if (!readable(listening_, limit)) return -1;
    const int connection = ::accept(listening_, nullptr, nullptr);
    if (connection < 0) return -1;
    connections_.push_back(connection);
    return readable(connection, limit) ? connection : -1;
  }
  /// True when the client has closed `connection` within `limit` (what it sent is skipped).
  static bool clientHungUp(int connection, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    char bytes[4096];
    while (readable(connection, std::chrono::duration_cast<std::chrono::milliseconds>(
                                    until - std::chrono::steady_clock::now()))) {
      const ssize_t got = ::read(connection, bytes, sizeof bytes);
      if (got <= 0) return true;
    }
    return false;
  }

 private:
  static bool readable(int fd, std::chrono::milliseconds limit) {
    pollfd waiting{fd, POLLIN, 0};
    const int ms = limit.count() > 0 ? static_cast<int>(limit.count()) : 0;
    return ::poll(&waiting, 1, ms) == 1;
  }

  int listening_ = -1;
  int port_ = 0;
  std::vector<int> connections_;
};

}  // namespace test_net
