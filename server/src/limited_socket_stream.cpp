/*
 * Feeds the library a connection's bytes while holding the request to a size and a time. Reads
 * drain the bytes handed over at construction, then a 4096-byte buffer, and only then touch the
 * socket. The byte count and the deadline cover the whole stream and are not reset between reads.
 * Writes have a time-out of their own.
 */
#include "limited_socket_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

using std::chrono::milliseconds;

// Numeric flags avoid a name lookup. On failure `ip` and `port` keep their earlier values.
void addressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(),
                  service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host.data();
  port = std::atoi(service.data());
}

}  // namespace

// The size is taken before the string is moved, which holds because `received_` is declared before
// `receivedBefore_`. The deadline counts from construction.
LimitedSocketStream::LimitedSocketStream(socket_t socket, const Limits& limits,
                                         std::string received)
    : socket_(socket),
      limits_(limits),
      readDeadline_(std::chrono::steady_clock::now() + limits.requestTime),
      received_(received.size()),
      receivedBefore_(std::move(received)) {}

milliseconds LimitedSocketStream::readWait() const {
  const auto left =
      std::chrono::duration_cast<milliseconds>(readDeadline_ - std::chrono::steady_clock::now());
  // With a 5 s read time-out and 2 s left to the deadline the wait is 2 s; past the deadline it is
  // negative.
  return std::min(limits_.readTimeout, left);
}

bool LimitedSocketStream::waitFor(short events, milliseconds timeout) const {
  // A negative time-out would make poll wait without end, so a passed deadline must stop here.
  if (timeout.count() <= 0) return false;
  pollfd watched{socket_, events, 0};
  for (;;) {
    const int ready = ::poll(&watched, 1, static_cast<int>(timeout.count()));
    // A hang-up counts as ready, so that the following recv can report the end of the stream.
    if (ready >= 0) return ready > 0 && (watched.revents & (events | POLLHUP)) != 0;
    if (errno != EINTR) return false;
  }
}

bool LimitedSocketStream::is_readable() const {
  return receivedBeforeRead_ < receivedBefore_.size() || bufferBegin_ < bufferEnd_ ||
         waitFor(POLLIN, readWait());
}

bool LimitedSocketStream::is_writable() const { return waitFor(POLLOUT, limits_.writeTimeout); }

ssize_t LimitedSocketStream::read(char* ptr, size_t size) {
  if (receivedBeforeRead_ < receivedBefore_.size()) {
    const size_t count = std::min(size, receivedBefore_.size() - receivedBeforeRead_);
    std::memcpy(ptr, receivedBefore_.data() + receivedBeforeRead_, count);
    receivedBeforeRead_ += count;
    return static_cast<ssize_t>(count);
  }
  if (bufferBegin_ == bufferEnd_) {
    // Must not wrap, so `received_` may not exceed the budget; capping recv below keeps it so.
    // With a budget of 10000 and 9000 received, at most 1000 bytes are read.
    const size_t budget = limits_.maxRequestBytes - received_;
    if (budget == 0 || !waitFor(POLLIN, readWait())) return -1;
    ssize_t got = 0;
    do {
      got = ::recv(socket_, buffer_.data(), std::min(buffer_.size(), budget), 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return got;
    received_ += static_cast<size_t>(got);
    bufferBegin_ = 0;
    bufferEnd_ = static_cast<size_t>(got);
  }
  // A caller asking for less than is buffered gets the rest on its next reads, without a system
  // call.
  const size_t count = std::min(size, bufferEnd_ - bufferBegin_);
  std::memcpy(ptr, buffer_.data() + bufferBegin_, count);
  bufferBegin_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t LimitedSocketStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  ssize_t sent = 0;
  do {
    // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a SIGPIPE that
    // would end the process. Fewer than `size` bytes may be sent; the result says how many.
    sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent;
}

void LimitedSocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    addressOf(address, length, ip, port);
  }
}

void LimitedSocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    addressOf(address, length, ip, port);
  }
}
