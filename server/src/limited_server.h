#pragma once

#include "limited_socket_stream.h"

#include <httplib.h>

// cpp-httplib's server with every connection read through a LimitedSocketStream, one request
// per connection.
class LimitedServer : public httplib::Server {
 public:
  explicit LimitedServer(const LimitedSocketStream::Limits& limits) : limits_(limits) {}

  /// From a handler: true when the client of the request being answered has closed its end.
  static bool clientHasLeft();

 private:
  bool process_and_close_socket(socket_t socket) override;

  LimitedSocketStream::Limits limits_;
};
