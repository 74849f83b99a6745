#pragma once

#include "limited_socket_stream.h"
#include "request_room.h"

#include <httplib.h>

#include <memory>

// cpp-httplib's server with every connection read through a LimitedSocketStream, one request
// per connection. A connection waits in a RequestRoom until its request has arrived, so
// `workers` threads answer whole requests while any number of slow or idle clients wait.
class LimitedServer : public httplib::Server {
 public:
  LimitedServer(const LimitedSocketStream::Limits& limits, size_t workers);
  /// Closes the connections still waiting, then waits for the answers under way.
  ~LimitedServer() override;

  /// After binding: lets the system keep as many connections waiting to be taken as it allows
  /// (the library asks for 5), so a player connecting among hundreds of others is not
  /// turned away to try again a second later.
  void widenBacklog();

  /// From a handler: true when the client of the request being answered has closed its end.
  static bool clientHasLeft();

 private:
  bool process_and_close_socket(socket_t socket) override;
  void answer(socket_t socket, std::string received);

  LimitedSocketStream::Limits limits_;
  httplib::ThreadPool answering_;
  std::unique_ptr<RequestRoom> room_;
};
