/*
 * Splits serving between threads that take connections and threads that answer them. An accepted
 * socket goes to the room, which hands it back with its bytes once the request has arrived; a
 * worker then runs the library's request handling on it and closes it. A thread-local socket lets
 * a handler ask about its own client.
 */
#include "limited_server.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

thread_local socket_t answeredSocket = INVALID_SOCKET;

// Marks the socket the calling worker answers, for `clientHasLeft`.
class AnsweredSocket {
 public:
  explicit AnsweredSocket(socket_t socket) { answeredSocket = socket; }
  ~AnsweredSocket() { answeredSocket = INVALID_SOCKET; }
  AnsweredSocket(const AnsweredSocket&) = delete;
  AnsweredSocket& operator=(const AnsweredSocket&) = delete;
};

/// Threads that take new connections from the listener into the room: they never wait.
constexpr size_t kAdmittingThreads = 2;

}  // namespace

LimitedServer::LimitedServer(const LimitedSocketStream::Limits& limits, size_t workers)
    : limits_(limits), answering_(workers) {
  room_ = std::make_unique<RequestRoom>(
      limits.maxRequestBytes, limits.requestTime, [this](socket_t socket, std::string received) {
        answering_.enqueue([this, socket, received = std::move(received)]() mutable {
          answer(socket, std::move(received));
        });
      });
  // The library's own pool only passes sockets to the room, so two threads are enough.
  new_task_queue = [] { return new httplib::ThreadPool(kAdmittingThreads); };
}

LimitedServer::~LimitedServer() {
  // The room goes first: its thread enqueues into the pool, so it must have ended before the pool
  // shuts down.
  room_.reset();
  answering_.shutdown();
}

void LimitedServer::widenBacklog() {
  if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

bool LimitedServer::clientHasLeft() {
  if (answeredSocket == INVALID_SOCKET) return false;
  char byte = 0;
  // Peeking leaves the byte in place, and not waiting makes "nothing sent yet" an EAGAIN, which
  // means the client is still there.
  const ssize_t got = ::recv(answeredSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool LimitedServer::process_and_close_socket(socket_t socket) {
  // The socket is not closed here; the room owns it from now on.
  room_->admit(socket);
  return true;
}

void LimitedServer::answer(socket_t socket, std::string received) {
  // Connections still waiting when the server stops are closed unanswered.
  if (svr_sock_ != INVALID_SOCKET) {
    LimitedSocketStream stream(socket, limits_, std::move(received));
    const AnsweredSocket marked(socket);
    bool closed = false;
    // Passing true for closing the connection limits it to one request.
    process_request(stream, true, closed, nullptr);
  }
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
}
