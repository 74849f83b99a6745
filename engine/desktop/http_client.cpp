/*
 * Runs HTTP requests on background threads through libcurl and hands the results back through a
 * queue. A request is stored as a job together with the settings in force at that moment; a worker
 * takes it, performs a blocking transfer and posts the response for the callback. One mutex guards
 * the job list, the worker list, the busy count and the settings, while the generation is atomic
 * so that a transfer can read it without the lock. Raising the generation makes older work stale,
 * and it is compared during the transfer, before posting and again just before the callback runs.
 */
#include "engine/http_client.h"

#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "http_request_check.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t kMaxWorkers = 4;

// Called from the client constructor, so libcurl's global setup is finished before a worker exists
// to start a transfer.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClientState {
  struct Job {
    HttpRequest request;
    HttpClient::Callback callback;
    // An empty weak_ptr also reports itself as expired, so this flag is what tells a job without
    // an owner from one whose owner has gone.
    bool hasOwner = false;
    std::weak_ptr<void> owner;
    uint64_t generation = 0;
    std::chrono::milliseconds connectTimeout;
    std::chrono::milliseconds totalTimeout;
    std::size_t maxBody = 0;
  };

  explicit HttpClientState(MainThreadQueue& deliverTo) : queue(deliverTo) {}

  MainThreadQueue& queue;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Job> jobs;
  std::vector<std::thread> workers;
  // Counts jobs taken off the list and not yet finished. It changes under the mutex, in the same
  // locked section as the pop, so a job is never missing from both counts.
  std::size_t busy = 0;
  bool stopping = false;
  /// Raised by cancelAll: transfers and deliveries of an older generation are abandoned.
  std::atomic<uint64_t> generation{0};
  std::chrono::milliseconds connectTimeout = HttpClient::kDefaultConnectTimeout;
  std::chrono::milliseconds totalTimeout = HttpClient::kDefaultTotalTimeout;
  std::size_t maxBody = HttpClient::kDefaultMaxBodyBytes;
};

namespace {

using Shared = HttpClientState;
using Job = Shared::Job;

struct Transfer {
  const Shared* shared;
  uint64_t generation;
  std::size_t maxBody;
  std::vector<char>* body;
  bool tooLarge = false;
};

// Appends straight into the response body. A return value other than the byte count makes libcurl
// abort the transfer, so a limit of 10 with 8 bytes stored refuses a chunk of 3 and keeps the 8.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer->body->size() + bytes > transfer->maxBody) {
    transfer->tooLarge = true;
    return 0;
  }
  transfer->body->insert(transfer->body->end(), data, data + bytes);
  return bytes;
}

// A nonzero result aborts the transfer. This is how a raised generation stops a download that is
// already running, without waiting for its timeout.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<const Transfer*>(user);
  return transfer->shared->generation.load() != transfer->generation ? 1 : 0;
}

// Blocks the calling worker until the transfer ends. Failures are reported in the error text and
// leave succeeded unset; the body received so far stays in the response, so an HTTP 404 still
// carries its page.
HttpResponse perform(const Shared& shared, const Job& job) {
  HttpResponse response;
  response.tag = job.request.tag;
  if (auto reason = invalidRequestReason(job.request)) {
    response.error = *reason;
    return response;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "cannot create a transfer";
    return response;
  }
  curl_slist* headers = nullptr;
  for (const auto& line : job.request.headers) headers = curl_slist_append(headers, line.c_str());
  char errorText[CURL_ERROR_SIZE] = {};
  Transfer transfer{&shared, job.generation, job.maxBody, &response.body};

  curl_easy_setopt(curl, CURLOPT_URL, job.request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for timeouts, which would be unsafe with several threads
  // transferring at once.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(job.totalTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // The progress callback is not called unless this is switched to 0, and cancelling depends on
  // that callback.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (job.request.post) {
    // The explicit size lets the body contain zero bytes, since libcurl would otherwise measure it
    // as a C string. The data is not copied, so the job must outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(job.request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.request.body.data());
  }

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
  // Tested before the libcurl code because the refused chunk also surfaces as a write error, which
  // would hide the real reason.
  if (transfer.tooLarge) {
    response.error = "response too large";
  } else if (code != CURLE_OK) {
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (response.statusCode < 200 || response.statusCode > 299) {
    response.error = "HTTP " + std::to_string(response.statusCode);
  } else {
    response.succeeded = true;
  }
  // The list is borrowed by the handle, not copied, so it can be freed only once the transfer is
  // over.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

void deliver(const std::shared_ptr<Shared>& shared, Job job, HttpResponse response) {
  // A queued delivery holds the state weakly, so it does not keep a destroyed client's state alive
  // and is dropped instead.
  std::weak_ptr<Shared> weakShared = shared;
  shared->queue.post([weakShared, job = std::move(job), response = std::move(response)] {
    auto alive = weakShared.lock();
    if (!alive || alive->generation.load() != job.generation) return;
    if (job.hasOwner && job.owner.expired()) return;
    if (job.callback) job.callback(response);
  });
}

void workerLoop(std::shared_ptr<Shared> shared) {
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
    if (shared->stopping) return;
    Job job = std::move(shared->jobs.front());
    shared->jobs.pop_front();
    ++shared->busy;
    // The transfer runs unlocked; otherwise sending, counting and cancelling would block for its
    // whole duration.
    lock.unlock();
    HttpResponse response = perform(*shared, job);
    if (shared->generation.load() == job.generation) {
      deliver(shared, std::move(job), std::move(response));
    }
    lock.lock();
    --shared->busy;
    shared->idle.notify_all();
  }
}

}  // namespace

HttpClient& HttpClient::instance() {
  static HttpClient client(MainThreadQueue::instance());
  return client;
}

HttpClient::HttpClient(MainThreadQueue& deliverTo)
    : shared_(std::make_shared<HttpClientState>(deliverTo)) {
  initCurlOnce();
}

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::shutdown() {
  cancelAll();
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    workers.swap(shared_->workers);
  }
  shared_->wake.notify_all();
  // Joined without the mutex, because a worker must take it to notice the stop flag and leave. The
  // flag is cleared only after the joins, so no sleeping worker can miss it, and a later send can
  // start new workers.
  for (auto& worker : workers) worker.join();
  std::lock_guard lock(shared_->mutex);
  shared_->stopping = false;
}

void HttpClient::send(HttpRequest request, Callback callback) {
  send(std::move(request), std::move(callback), std::weak_ptr<void>());
}

void HttpClient::send(HttpRequest request, Callback callback, std::weak_ptr<void> owner) {
  // A default-constructed owner means "no owner"; an owner that has expired is still one.
  const std::weak_ptr<void> none;
  const bool hasOwner = owner.owner_before(none) || none.owner_before(owner);
  std::lock_guard lock(shared_->mutex);
  Job job{std::move(request),
          std::move(callback),
          hasOwner,
          std::move(owner),
          shared_->generation.load(),
          shared_->connectTimeout,
          shared_->totalTimeout,
          shared_->maxBody};
  shared_->jobs.push_back(std::move(job));
  // Starts a thread when waiting jobs outnumber free workers. With 2 workers, 1 busy and 2 jobs
  // queued, 1 is less than 2, so a third starts; at the maximum the job waits its turn.
  const std::size_t idleWorkers = shared_->workers.size() - shared_->busy;
  if (idleWorkers < shared_->jobs.size() && shared_->workers.size() < kMaxWorkers) {
    shared_->workers.emplace_back(workerLoop, shared_);
  }
  shared_->wake.notify_one();
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  std::lock_guard lock(shared_->mutex);
  shared_->connectTimeout = connect;
  shared_->totalTimeout = total;
}

void HttpClient::setMaxBodyBytes(std::size_t limit) {
  std::lock_guard lock(shared_->mutex);
  shared_->maxBody = limit;
}

std::size_t HttpClient::requestsInFlight() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->jobs.size() + shared_->busy;
}

// Blocks until no worker is busy. The generation is raised first so that running transfers abort,
// and waiting on the condition releases the mutex that workers need to report completion.
void HttpClient::cancelAll() {
  std::unique_lock lock(shared_->mutex);
  ++shared_->generation;
  shared_->jobs.clear();
  shared_->idle.wait(lock, [&] { return shared_->busy == 0; });
}

}  // namespace engine
