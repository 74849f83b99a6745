#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue;
struct HttpClientState;

/// An HTTP GET, or a POST of `body` when `post` is set. `url` must be an absolute http or
/// https address; each header is one line "Name: value" sent as it is (no CR or LF inside).
/// `tag` comes back in the response.
struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;
  std::string tag;
  bool post = false;
  std::string body = {};
};

/// `succeeded` means a 2xx status. Otherwise `error` says why (transport error text, or
/// "HTTP <status>"), and `statusCode` is 0 when no response came at all.
struct HttpResponse {
  bool succeeded = false;
  long statusCode = 0;
  std::vector<char> body;
  std::string error;
  std::string tag;
};

/// Asynchronous GET on libcurl worker threads; each callback runs on the main thread through
/// a MainThreadQueue, never on a worker.
///
/// A response for a destroyed owner is dropped. Callers whose callback touches a node capture
/// its engine::NodeHandle and check it first:
///   `client.send(req, [h = node.handle()](const HttpResponse& r) { if (auto* n = h.get()) ...;
///   });`
/// or pass a weak owner: the callback is skipped once the owner has expired.
/// Call from the main thread.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  /// Default limits: 10 s to connect, 30 s in all, 16 MiB of body.
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
  static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30000};
  static constexpr std::size_t kDefaultMaxBodyBytes = 16u << 20;

  /// The application's client; delivers through MainThreadQueue::instance().
  static HttpClient& instance();

  explicit HttpClient(MainThreadQueue& deliverTo);
  /// Cancels what is in flight and joins the workers.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void send(HttpRequest request, Callback callback);
  void send(HttpRequest request, Callback callback, std::weak_ptr<void> owner);

  /// Applies to requests sent afterwards.
  void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
  /// A longer body fails the request ("response too large").
  void setMaxBodyBytes(std::size_t limit);

  /// Aborts every request in flight or waiting and waits until the workers are idle; no
  /// callback of those requests runs, also not one already queued for the main thread.
  void cancelAll();
  /// Requests sent and not yet answered (waiting or on a worker). Once it is 0, every answer
  /// is already queued for the main thread. Any thread.
  std::size_t requestsInFlight() const;
  /// cancelAll, then ends the worker threads (the application quitting); a later send starts
  /// new ones.
  void shutdown();

 private:
  std::shared_ptr<HttpClientState> shared_;
};

}  // namespace engine
