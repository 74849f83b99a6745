/*
 * Answers one request on each connection and then closes it. A thread-local note of the socket
 * lets a handler on the same thread ask whether its client is still there.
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

}  // namespace

bool LimitedServer::clientHasLeft() {
  if (answeredSocket == INVALID_SOCKET) return false;
  char byte = 0;
  // Peeking leaves the byte for the stream to read, and MSG_DONTWAIT keeps a silent client from
  // blocking the handler. Zero means the peer closed its end; EAGAIN only means nothing has
  // arrived.
  const ssize_t got = ::recv(answeredSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool LimitedServer::process_and_close_socket(socket_t socket) {
  bool answered = false;
  // Connections still queued when the server stops are closed unanswered.
  if (svr_sock_ != INVALID_SOCKET) {
    LimitedSocketStream stream(socket, limits_);
    const AnsweredSocket marked(socket);
    bool closed = false;
    answered = process_request(stream, true, closed, nullptr);
  }
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  return answered;
}
