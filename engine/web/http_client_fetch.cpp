// HttpClient on the browser's fetch. The browser runs every request on its own and calls back
// on the page's one thread; answers still go through the MainThreadQueue, so they arrive at
// the start of a frame as on the desktop. A request that is cancelled is aborted in the
// browser (AbortController), so nothing of it comes back.
#include "engine/http_client.h"
#include "engine/main_thread_queue.h"
#include "http_request_check.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include <map>
#include <optional>

namespace engine {

struct HttpClientState {
  struct Job {
    HttpClient::Callback callback;
    bool hasOwner = false;
    std::weak_ptr<void> owner;
    std::string tag;
  };

  explicit HttpClientState(MainThreadQueue& deliverTo) : queue(deliverTo) {}

  MainThreadQueue& queue;
  std::map<int, Job> inFlight;
  /// Raised by cancelAll: answers of an older generation already queued are dropped.
  uint64_t generation = 0;
  std::chrono::milliseconds connectTimeout = HttpClient::kDefaultConnectTimeout;
  std::chrono::milliseconds totalTimeout = HttpClient::kDefaultTotalTimeout;
  std::size_t maxBody = HttpClient::kDefaultMaxBodyBytes;
};

namespace {

// Requests by id, for the answers coming back from the page's script.
std::map<int, std::weak_ptr<HttpClientState>>& clientsByRequest() {
  static std::map<int, std::weak_ptr<HttpClientState>> clients;
  return clients;
}
int lastRequestId = 0;

}  // namespace

// The browser's side, in http_fetch.js.
extern "C" {
/// Fetches `url` with `headerLines` ("Name: value" lines, each ended by a line feed), a POST
/// of the text `body` when it is not null; the answer comes back once through
/// engine_http_answer, unless engine_http_abort came first.
void engine_http_start(int id, const char* url, const char* headerLines, double timeoutMs,
                       double maxBytes, const char* body);
void engine_http_abort(int id);
}

namespace {

void deliver(const std::shared_ptr<HttpClientState>& shared, HttpClientState::Job job,
             HttpResponse response) {
  std::weak_ptr<HttpClientState> weakShared = shared;
  const uint64_t generation = shared->generation;
  shared->queue.post(
      [weakShared, generation, job = std::move(job), response = std::move(response)] {
        auto alive = weakShared.lock();
        if (!alive || alive->generation != generation) return;
        if (job.hasOwner && job.owner.expired()) return;
        if (job.callback) job.callback(response);
      });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void engine_http_answer(int id, int status, char* body, int length,
                                                        char* error) {
  std::unique_ptr<char, decltype(&std::free)> ownedBody(body, std::free);
  std::unique_ptr<char, decltype(&std::free)> ownedError(error, std::free);
  auto client = clientsByRequest().find(id);
  if (client == clientsByRequest().end()) return;
  std::shared_ptr<HttpClientState> shared = client->second.lock();
  clientsByRequest().erase(client);
  if (!shared) return;
  auto job = shared->inFlight.find(id);
  if (job == shared->inFlight.end()) return;
  HttpResponse response;
  response.tag = job->second.tag;
  response.statusCode = status;
  response.error = error;
  response.succeeded = response.error.empty() && status >= 200 && status <= 299;
  // A refusal's body says why (a service's reason), as on the desktop; a body cut off or a
  // failed transfer has none.
  const bool refusal = response.error == "HTTP " + std::to_string(status);
  if ((response.succeeded || refusal) && body != nullptr) response.body.assign(body, body + length);
  HttpClientState::Job answered = std::move(job->second);
  shared->inFlight.erase(job);
  deliver(shared, std::move(answered), std::move(response));
}

HttpClient& HttpClient::instance() {
  static HttpClient client(MainThreadQueue::instance());
  return client;
}

HttpClient::HttpClient(MainThreadQueue& deliverTo)
    : shared_(std::make_shared<HttpClientState>(deliverTo)) {}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::shutdown() { cancelAll(); }

void HttpClient::send(HttpRequest request, Callback callback) {
  send(std::move(request), std::move(callback), std::weak_ptr<void>());
}

void HttpClient::send(HttpRequest request, Callback callback, std::weak_ptr<void> owner) {
  // A default-constructed owner means "no owner"; an owner that has expired is still one.
  const std::weak_ptr<void> none;
  const bool hasOwner = owner.owner_before(none) || none.owner_before(owner);
  HttpClientState::Job job{std::move(callback), hasOwner, std::move(owner), request.tag};
  if (auto reason = invalidRequestReason(request)) {
    HttpResponse refused;
    refused.tag = request.tag;
    refused.error = *reason;
    deliver(shared_, std::move(job), std::move(refused));
    return;
  }
  std::string headerLines;
  for (const auto& line : request.headers) headerLines += line + "\n";
  const int id = ++lastRequestId;
  shared_->inFlight.emplace(id, std::move(job));
  clientsByRequest()[id] = shared_;
  // The browser does not tell connecting from waiting: the total limit bounds both.
  engine_http_start(id, request.url.c_str(), headerLines.c_str(),
                    static_cast<double>(shared_->totalTimeout.count()),
                    static_cast<double>(shared_->maxBody),
                    request.post ? request.body.c_str() : nullptr);
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  shared_->connectTimeout = connect;
  shared_->totalTimeout = total;
}

void HttpClient::setMaxBodyBytes(std::size_t limit) { shared_->maxBody = limit; }

std::size_t HttpClient::requestsInFlight() const { return shared_->inFlight.size(); }

void HttpClient::cancelAll() {
  ++shared_->generation;
  for (const auto& [id, job] : shared_->inFlight) {
    engine_http_abort(id);
    clientsByRequest().erase(id);
  }
  shared_->inFlight.clear();
}

}  // namespace engine
