#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// Where connections wait until their request has arrived in full, all watched by one thread:
// a slow or idle client costs a socket and its bytes, never a worker, so the workers answer
// only requests that are there, whoever else is connected. A request that does not arrive
// within its time, or whose client leaves, is closed unanswered; one that passes its budget
// is handed on as it is, to be refused.
class RequestRoom {
 public:
  /// Called on the room's thread with a socket whose request has arrived and its bytes; the
  /// socket is the callee's from then on.
  using Arrived = std::function<void(socket_t socket, std::string received)>;

  RequestRoom(size_t maxBytes, std::chrono::milliseconds requestTime, Arrived arrived);
  /// Closes every socket still waiting.
  ~RequestRoom();
  RequestRoom(const RequestRoom&) = delete;
  RequestRoom& operator=(const RequestRoom&) = delete;

  /// A new connection waits here from now on. Any thread.
  void admit(socket_t socket);

  /// True when `bytes` hold a whole request: its head, and as many bytes after it as its
  /// Content-Length says, or its head alone when that body would not fit in `maxBytes` (it is
  /// refused before it is read).
  static bool isWholeRequest(const std::string& bytes, size_t maxBytes);

 private:
  struct Waiting {
    std::chrono::steady_clock::time_point deadline;
    std::string received;
  };

  void watch();
  void takeAdmitted();
  /// Reads what `socket` has sent; true when it leaves the room (handed on or closed).
  bool receive(socket_t socket, Waiting& waiting);

  const size_t maxBytes_;
  const std::chrono::milliseconds requestTime_;
  const Arrived arrived_;
  std::map<socket_t, Waiting> waiting_;  // the room thread's own

  std::mutex mutex_;
  std::vector<socket_t> admitted_;
  bool stopping_ = false;
  int wake_[2] = {-1, -1};
  std::thread thread_;
};
