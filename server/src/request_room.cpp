/*
 * Collects requests from many sockets on a single polling thread and hands each on once it is
 * complete or has filled its budget. Other threads only append to the admitted list under the
 * mutex and write to a pipe that wakes the poll. The room's thread moves those sockets into its
 * own map, which therefore needs no lock. A socket leaves the map when it is handed on, closed by
 * its client, failed or overdue.
 */
#include "request_room.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
// The leading line break ties the match to the start of a header line, so "x-content-length:" is
// not taken for it.
constexpr std::string_view kLengthHeader = "\r\ncontent-length:";
constexpr size_t kPieceBytes = 4096;

void closeSocket(socket_t socket) {
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
}

/// The Content-Length of a request head (lower-cased), 0 when it says none.
size_t contentLength(const std::string& head) {
  const size_t at = head.find(kLengthHeader);
  if (at == std::string::npos) return 0;
  size_t length = 0;
  for (size_t i = at + kLengthHeader.size(); i < head.size(); ++i) {
    const char c = head[i];
    if (c == ' ' || c == '\t') continue;
    // Stops at the line end or at another character that is no digit: "12\r\n" gives 12, "-5"
    // gives 0.
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    // Beyond any budget already: more digits change nothing.
    if (length > (size_t{1} << 40)) return length;
    length = length * 10 + size_t(c - '0');
  }
  return length;
}

/// Wakes the room's thread from its wait.
void wake(int end) {
  if (end < 0) return;
  // The pipe does not block. If it is full the write fails harmlessly, since the bytes already in
  // it will wake the thread.
  [[maybe_unused]] const ssize_t written = ::write(end, "x", 1);
}

}  // namespace

RequestRoom::RequestRoom(size_t maxBytes, milliseconds requestTime, Arrived arrived)
    : maxBytes_(maxBytes), requestTime_(requestTime), arrived_(std::move(arrived)) {
  // Without a pipe both ends stay -1, which poll ignores; new sockets are then noticed when a poll
  // ends for another reason.
  if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
  thread_ = std::thread([this] { watch(); });
}

RequestRoom::~RequestRoom() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake(wake_[1]);
  // Once the thread has ended, both collections belong to the destructor alone, and sockets
  // admitted later are closed by `admit` itself.
  thread_.join();
  for (socket_t socket : admitted_) closeSocket(socket);
  for (const auto& [socket, waiting] : waiting_) closeSocket(socket);
  for (int end : wake_) {
    if (end >= 0) ::close(end);
  }
}

void RequestRoom::admit(socket_t socket) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      closeSocket(socket);
      return;
    }
    admitted_.push_back(socket);
  }
  wake(wake_[1]);
}

bool RequestRoom::isWholeRequest(const std::string& bytes, size_t maxBytes) {
  const size_t headEnd = bytes.find(kHeadEnd);
  if (headEnd == std::string::npos) return false;
  std::string head = bytes.substr(0, headEnd);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const size_t bodyStart = headEnd + kHeadEnd.size();
  const size_t length = contentLength(head);
  // Taking the head from the budget, floored at zero, avoids wrapping. With a budget of 1000 and a
  // 200-byte head, a length of 900 exceeds the 800 left and counts as whole at once, while a
  // length of 50 waits for 250 bytes in total.
  return length > maxBytes - std::min(maxBytes, bodyStart) || bytes.size() - bodyStart >= length;
}

void RequestRoom::takeAdmitted() {
  std::vector<socket_t> admitted;
  {
    std::lock_guard lock(mutex_);
    admitted.swap(admitted_);
  }
  // The time allowed starts here. Since the map changes only on this thread, a socket number
  // reused after a hand-over cannot meet its old entry.
  for (socket_t socket : admitted) waiting_[socket] = {Clock::now() + requestTime_, {}};
}

bool RequestRoom::receive(socket_t socket, Waiting& waiting) {
  char piece[kPieceBytes];
  // Stays above zero because a request that reaches `maxBytes_` leaves the room; a zero-length
  // recv would look like a client closing.
  const size_t budget = maxBytes_ - waiting.received.size();
  ssize_t got = 0;
  do {
    got = ::recv(socket, piece, std::min(sizeof piece, budget), MSG_DONTWAIT);
  } while (got < 0 && errno == EINTR);
  if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
  if (got <= 0) {
    closeSocket(socket);
    return true;
  }
  waiting.received.append(piece, size_t(got));
  if (waiting.received.size() < maxBytes_ && !isWholeRequest(waiting.received, maxBytes_))
    return false;
  // The socket may already be closed by a worker when this returns, so the caller may only erase
  // the entry.
  arrived_(socket, std::move(waiting.received));
  return true;
}

void RequestRoom::watch() {
  std::vector<pollfd> watched;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    takeAdmitted();
    const Clock::time_point now = Clock::now();
    // The upper bound for the wait when no socket has an earlier deadline.
    Clock::time_point nextDeadline = now + requestTime_;
    watched.assign(1, pollfd{wake_[0], POLLIN, 0});
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (it->second.deadline <= now) {
        closeSocket(it->first);
        it = waiting_.erase(it);
        continue;
      }
      nextDeadline = std::min(nextDeadline, it->second.deadline);
      watched.push_back(pollfd{it->first, POLLIN, 0});
      ++it;
    }
    const auto wait = std::chrono::duration_cast<milliseconds>(nextDeadline - now).count();
    // A remainder under a millisecond is cut to 0, which would make the loop spin, hence at least
    // 1.
    const int ready = ::poll(watched.data(), watched.size(), int(std::max<int64_t>(wait, 1)));
    if (ready <= 0) continue;
    if ((watched[0].revents & POLLIN) != 0) {
      char drained[64];
      // Emptied before the next `takeAdmitted`, so a socket admitted after this point either is
      // picked up there or wakes the next poll.
      while (::read(wake_[0], drained, sizeof drained) > 0) {
      }
    }
    for (size_t i = 1; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      const auto found = waiting_.find(watched[i].fd);
      if (found != waiting_.end() && receive(found->first, found->second)) waiting_.erase(found);
    }
  }
}
