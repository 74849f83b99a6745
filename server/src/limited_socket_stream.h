#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <string>

// A connection's socket as cpp-httplib reads and writes it, with limits the compiled library
// lacks: it reads whole header lines before checking their length and never counts them, and
// its read time-out restarts with every byte, so a client could send without end or dribble
// for ever. This stream stops reading past a byte budget or a deadline for the whole request.
class LimitedSocketStream : public httplib::Stream {
 public:
  struct Limits {
    size_t maxRequestBytes;
    std::chrono::milliseconds requestTime;
    std::chrono::milliseconds readTimeout;
    std::chrono::milliseconds writeTimeout;
  };

  /// `received`: what was read from the socket before, read first and counted in the budget.
  LimitedSocketStream(socket_t socket, const Limits& limits, std::string received = {});

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  bool waitFor(short events, std::chrono::milliseconds timeout) const;
  std::chrono::milliseconds readWait() const;

  socket_t socket_;
  Limits limits_;
  std::chrono::steady_clock::time_point readDeadline_;
  size_t received_ = 0;
  std::string receivedBefore_;
  size_t receivedBeforeRead_ = 0;
  std::array<char, 4096> buffer_{};
  size_t bufferBegin_ = 0;
  size_t bufferEnd_ = 0;
};
