#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback HTTP server that stands between the game and the maker's server (the embedded
/// one or nginx) and breaks chosen paths the ways a network does: the whole server down, an
/// answer that never comes, a body of garbage, a connection closed halfway through the body,
/// or an answer that is only late. Paths without a fault are fetched from the server behind
/// it and passed on. Every connection is closed after its answer.
class FaultProxy {
 public:
  enum class Fault {
    None,
    Stall,       ///< reads the request and never answers
    Garbage,     ///< 200 with the garbage body
    CutMidBody,  ///< the real answer's headers and half its body, then the connection closes
    Late,        ///< the real answer after `lateSeconds`
  };

  explicit FaultProxy(int upstreamPort);
  ~FaultProxy();
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  /// Listens on a free loopback port; false when it cannot.
  bool start();
  /// Stops listening: from now on connections are refused, as to a server that is down.
  void goDown();
  /// "http://127.0.0.1:PORT".
  std::string baseUrl() const;

  void setFault(const std::string& path, Fault fault);
  void setGarbage(std::string body);
  void setLateSeconds(double seconds);
  /// Requests received for `path`.
  int requestsFor(const std::string& path) const;

 private:
  void acceptConnections();
  void serve(int connection);
  void answer(int connection, const std::string& path, Fault fault);
  void passOn(int connection, const std::string& path, bool cut);
  void closeListener();

  int upstreamPort_;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, Fault> faults_;
  std::map<std::string, int> requests_;
  std::string garbage_;
  double lateSeconds_ = 0.5;
};
