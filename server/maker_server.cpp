#include "server/maker_server.h"

#include "server/transfer/sql_database.h"
#include "server/transfer/transfer_requests.h"
#include "server/transfer/transfer_service.h"
#include "src/content_folder.h"
#include "src/fault_table.h"
#include "src/limited_server.h"
#include "src/news_marker_page.h"
#include "src/web_file_caching.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

int64_t systemUnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

using namespace std::chrono_literals;

// What one connection may cost: every request is read within a budget of bytes and time, so
// a flood holds no memory for long, and waits in the server's room until it is whole, so a
// dribble or an idle client holds no worker at all. Hung requests (a test's fault) hold a
// worker each: the pool leaves room for many.
constexpr LimitedSocketStream::Limits kConnectionLimits{
    .maxRequestBytes = 96 * 1024, .requestTime = 5s, .readTimeout = 2s, .writeTimeout = 5s};
constexpr size_t kWorkers = 64;
// The server answers GETs: a body is refused before it is read. The transfer service alone
// reads bodies, of a snapshot at most.
constexpr size_t kMaxBodyBytes = 1024;
constexpr size_t kMaxTransferBodyBytes = transfer_requests::kMaxBodyBytes;
constexpr const char* kTransferRoute = "/transfer/(issue|peek|reserve|confirm|status)";
constexpr size_t kMaxHeaderCount = 64;
constexpr size_t kMaxHeaderBytes = 16 * 1024;
// Files of the browser build go out in pieces of this size, never whole in memory.
constexpr size_t kFileChunkBytes = 64 * 1024;

size_t headerBytes(const httplib::Headers& headers) {
  size_t bytes = 0;
  for (const auto& [name, value] : headers) bytes += name.size() + value.size() + 4;
  return bytes;
}

void refuse(httplib::Response& response, int status, const char* why) {
  response.status = status;
  response.set_content(std::string(why) + "\n", "text/plain");
}

// Answers a request the server refuses to serve; false for one it serves.
bool refusedRequest(const httplib::Request& request, httplib::Response& response,
                    size_t maxBodyBytes) {
  if (request.has_header("Transfer-Encoding") ||
      request.get_header_value<uint64_t>("Content-Length") > maxBodyBytes) {
    refuse(response, 413, "request body too large");
    return true;
  }
  if (request.headers.size() > kMaxHeaderCount || headerBytes(request.headers) > kMaxHeaderBytes) {
    refuse(response, 431, "request header fields too large");
    return true;
  }
  if (request.method != "GET" && request.method != "HEAD" && maxBodyBytes == kMaxBodyBytes) {
    response.set_header("Allow", "GET, HEAD");
    refuse(response, 405, "method not allowed");
    return true;
  }
  return false;
}

// Streams `file` from disk, so a large wasm or data file costs one piece per worker.
bool streamFile(const std::filesystem::path& file, const std::string& type,
                httplib::Response& response) {
  auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!*in || error) return false;
  response.set_content_provider(
      size, type, [in](size_t offset, size_t length, httplib::DataSink& sink) {
        std::vector<char> piece(std::min(length, kFileChunkBytes));
        in->seekg(static_cast<std::streamoff>(offset));
        in->read(piece.data(), static_cast<std::streamsize>(piece.size()));
        if (in->gcount() <= 0) return false;
        return sink.write(piece.data(), static_cast<size_t>(in->gcount()));
      });
  return true;
}

// Many ranges of one file would have it read and sent once for each: such a request is
// answered with the whole file, once, as a server may. The library hands its handlers the
// request it owns and reads its ranges only after them.
void answerManyRangesWhole(const httplib::Request& request) {
  if (request.ranges.size() > 1) const_cast<httplib::Request&>(request).ranges.clear();
}

}  // namespace

struct MakerServer::Impl {
  Impl(std::filesystem::path contentDir, TimeSource source)
      : content(std::move(contentDir)), timeSource(std::move(source)) {
    if (!timeSource) timeSource = systemUnixSeconds;
  }

  // Answers.
  void handle(const httplib::Request& request, httplib::Response& response);
  bool waitOutHang(const std::string& path);
  std::string gettimeBody();
  std::optional<std::string> newsMarkerPage();
  std::optional<std::string> tickerFile(const httplib::Request& request);
  std::string linkBase(const httplib::Request& request);
  bool serveWebFile(const httplib::Request& request, httplib::Response& response);
  bool isCountedPath(const std::string& path);
  void countRequest(const std::string& path);
  bool isTransferRequest(const httplib::Request& request) const;
  bool refusedTransfer(const httplib::Request& request, httplib::Response& response);
  void answerTransfer(const httplib::Request& request, httplib::Response& response);
  void watch(const std::string& path) {
    std::lock_guard lock(mutex);
    controlledPaths.insert(path);
  }

  ContentFolder content;
  std::optional<ContentFolder> webBuild;
  TimeSource timeSource;
  FaultTable faults;

  mutable std::mutex mutex;
  std::optional<std::string> gettimeOverride;
  int64_t offset = 0;
  std::optional<std::string> marker;
  std::optional<std::string> ticker;
  // Counts only for the server's own paths, the files it holds and the paths a control named,
  // so clients asking for endless other paths leave no trace.
  std::map<std::string, int> requests;
  std::set<std::string> controlledPaths;
  std::string host;
  int port = 0;

  std::unique_ptr<SqlDatabase> transferDatabase;
  std::unique_ptr<TransferService> transfers;
  bool transferAddressFromProxy = false;

  std::unique_ptr<LimitedServer> http;
  std::thread listener;
};

bool MakerServer::Impl::waitOutHang(const std::string& path) {
  for (auto fault = faults.faultFor(path); fault == FaultTable::Fault::Hang;
       fault = faults.faultFor(path)) {
    if (!faults.waitWhileHung(path, LimitedServer::clientHasLeft)) return false;
  }
  return true;
}

void MakerServer::Impl::handle(const httplib::Request& request, httplib::Response& response) {
  const std::string& path = request.path;
  countRequest(path);
  answerManyRangesWhole(request);
  response.set_header("X-Content-Type-Options", "nosniff");
  if (!waitOutHang(path)) {
    response.status = 503;
    response.set_content("stopping\n", "text/plain");
    return;
  }
  if (faults.faultFor(path) == FaultTable::Fault::Fail) {
    response.status = 500;
    response.set_content("internal server error\n", "text/plain");
    return;
  }
  std::optional<std::string> body;
  if (path == kGettimePath) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(gettimeBody(), "application/json");
    return;
  }
  if (path == kNewsMarkerPath) {
    body = newsMarkerPage();
  } else if (path == kTickerPath) {
    body = tickerFile(request);
  } else {
    body = content.read(path);
  }
  if (body) {
    response.set_content(*body, ContentFolder::contentType(path));
    return;
  }
  if (serveWebFile(request, response)) return;
  response.status = 404;
  response.set_content("not found\n", "text/plain");
}

bool MakerServer::Impl::isTransferRequest(const httplib::Request& request) const {
  static const std::regex kRoute(kTransferRoute);
  return transfers && request.path.size() < 32 && std::regex_match(request.path, kRoute);
}

// Refused before the body is read: anything but a POST, and bodies over a snapshot's size.
bool MakerServer::Impl::refusedTransfer(const httplib::Request& request,
                                        httplib::Response& response) {
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Cache-Control", "no-store");
  if (request.method != "POST") {
    countRequest(request.path);
    response.set_header("Allow", "POST");
    refuse(response, 405, "method not allowed");
    return true;
  }
  if (!refusedRequest(request, response, kMaxTransferBodyBytes)) return false;
  countRequest(request.path);
  if (response.status == 413) {
    response.set_content(R"({"error":"too_large","reason":"a request is at most 64 KiB"})",
                         "application/json");
  }
  return true;
}

void MakerServer::Impl::answerTransfer(const httplib::Request& request,
                                       httplib::Response& response) {
  countRequest(request.path);
  if (!waitOutHang(request.path)) {
    refuse(response, 503, "stopping");
    return;
  }
  if (faults.faultFor(request.path) == FaultTable::Fault::Fail) {
    refuse(response, 500, "internal server error");
    return;
  }
  const std::string forwarded = request.get_header_value("X-Real-IP");
  const std::string& address =
      transferAddressFromProxy && !forwarded.empty() ? forwarded : request.remote_addr;
  const TransferService::Answer answer = transfers->handle(request.path, request.body, address);
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
}

// As deploy/nginx.conf serves the build: hashed files kept for a year, the page and the
// service worker revalidated by their tags, compressed where the build left a gzip copy.
bool MakerServer::Impl::serveWebFile(const httplib::Request& request, httplib::Response& response) {
  if (!webBuild) return false;
  const std::string servedPath = request.path == "/" ? "/index.html" : request.path;
  const auto file = webBuild->resolve(servedPath);
  if (!file) return false;
  const auto tag = web_file_caching::entityTag(*file);
  if (!tag) return false;
  response.set_header("Cache-Control", web_file_caching::cacheControl(request.path));
  response.set_header("ETag", *tag);
  if (web_file_caching::matches(request.get_header_value("If-None-Match"), *tag)) {
    response.status = 304;
    return true;
  }
  std::filesystem::path sent = *file;
  const auto compressed = webBuild->resolve(servedPath + ".gz");
  if (compressed && web_file_caching::isCopyOf(*compressed, *file)) {
    response.set_header("Vary", "Accept-Encoding");
    if (web_file_caching::takesGzip(request.get_header_value("Accept-Encoding"))) {
      sent = *compressed;
      response.set_header("Content-Encoding", "gzip");
    }
  }
  return streamFile(sent, ContentFolder::contentType(servedPath), response);
}

bool MakerServer::Impl::isCountedPath(const std::string& path) {
  if (path == kGettimePath || path == kNewsMarkerPath || path == kTickerPath) return true;
  {
    std::lock_guard lock(mutex);
    if (controlledPaths.contains(path)) return true;
  }
  if (content.resolve(path)) return true;
  return webBuild && webBuild->resolve(path == "/" ? "/index.html" : path);
}

void MakerServer::Impl::countRequest(const std::string& path) {
  if (!isCountedPath(path)) return;
  std::lock_guard lock(mutex);
  ++requests[path];
}

std::string MakerServer::Impl::gettimeBody() {
  std::lock_guard lock(mutex);
  if (gettimeOverride) return *gettimeOverride;
  return "{\"time\": " + std::to_string(timeSource() + offset) + "}";
}

std::optional<std::string> MakerServer::Impl::newsMarkerPage() {
  auto page = content.read(kNewsMarkerPath);
  std::lock_guard lock(mutex);
  if (!marker) return page;
  return news_marker_page::withMarker(page.value_or(""), *marker);
}

// Links in the ticker file name the server as the player reached it, so they work from other
// machines too; a Host header that is not a plain host and port is not trusted.
std::string MakerServer::Impl::linkBase(const httplib::Request& request) {
  static const std::regex kPlainHost(R"(([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
  const std::string requested = request.get_header_value("Host");
  if (!requested.empty() && std::regex_match(requested, kPlainHost)) return "http://" + requested;
  std::lock_guard lock(mutex);
  return "http://" + host + ":" + std::to_string(port);
}

std::optional<std::string> MakerServer::Impl::tickerFile(const httplib::Request& request) {
  std::optional<std::string> file;
  {
    std::lock_guard lock(mutex);
    file = ticker;
  }
  if (!file) file = content.read(kTickerPath);
  if (!file) return std::nullopt;
  return replaceAll(*file, kBaseUrlPlaceholder, linkBase(request));
}

MakerServer::MakerServer(std::filesystem::path contentDir, TimeSource timeSource)
    : impl_(std::make_unique<Impl>(std::move(contentDir), std::move(timeSource))) {}

MakerServer::~MakerServer() { stop(); }

void MakerServer::serveWebBuild(std::filesystem::path folder) {
  impl_->webBuild.emplace(std::move(folder));
}

bool MakerServer::serveTransfers(const TransferStorage& storage, std::string& error) {
  if (isRunning() || impl_->transfers) {
    error = "the transfer service is set before the server starts, once";
    return false;
  }
  impl_->transferDatabase =
      storage.postgres.empty()
          ? openSqliteDatabase(storage.sqliteFile.string(), error)
          : openPostgresDatabase(storage.postgres, storage.postgresConnections, error);
  if (!impl_->transferDatabase) return false;
  TransferService::Settings settings;
  settings.cost = storage.cost;
  settings.triesPerAddress = storage.triesPerAddress;
  settings.issuesPerAddress = storage.issuesPerAddress;
  auto service =
      std::make_unique<TransferService>(*impl_->transferDatabase, settings, [impl = impl_.get()] {
        std::lock_guard lock(impl->mutex);
        return impl->timeSource() + impl->offset;
      });
  if (!service->ready()) {
    error = "the transfer tables cannot be created in the " +
            std::string(impl_->transferDatabase->name()) + " database";
    impl_->transferDatabase.reset();
    return false;
  }
  impl_->transfers = std::move(service);
  impl_->transferAddressFromProxy = storage.addressFromProxy;
  return true;
}

bool MakerServer::start(const std::string& host, int port) {
  if (isRunning()) return false;
  auto http = std::make_unique<LimitedServer>(kConnectionLimits, kWorkers);
  http->set_payload_max_length(impl_->transfers ? kMaxTransferBodyBytes : kMaxBodyBytes);
  // Every request is answered here, before the library's routing: its regular expressions
  // recurse once per character of the path, and long paths would grow every worker's stack.
  // The transfer service's few short paths go on, so that their bodies are read.
  http->set_pre_routing_handler(
      [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        if (impl->isTransferRequest(request)) {
          if (impl->refusedTransfer(request, response)) {
            return httplib::Server::HandlerResponse::Handled;
          }
          return httplib::Server::HandlerResponse::Unhandled;
        }
        if (!refusedRequest(request, response, kMaxBodyBytes)) impl->handle(request, response);
        return httplib::Server::HandlerResponse::Handled;
      });
  http->Post(kTransferRoute,
             [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
               impl->answerTransfer(request, response);
             });
  // The library's default also sets SO_REUSEPORT, which lets a second server share a busy port.
  http->set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  const int bound =
      port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) return false;
  http->widenBacklog();
  {
    std::lock_guard lock(impl_->mutex);
    impl_->host = host;
    impl_->port = bound;
  }
  impl_->faults.rearm();
  impl_->http = std::move(http);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  impl_->listener = std::thread([server = impl_->http.get(), finished] {
    server->listen_after_bind();
    *finished = true;
  });
  while (!impl_->http->is_running() && !*finished) std::this_thread::yield();
  if (*finished) {
    stop();
    return false;
  }
  return true;
}

void MakerServer::stop() {
  if (!impl_->http) return;
  impl_->faults.releaseAll();
  impl_->http->stop();
  impl_->listener.join();
  impl_->http.reset();
  std::lock_guard lock(impl_->mutex);
  impl_->port = 0;
}

bool MakerServer::isRunning() const { return impl_->http != nullptr; }

int MakerServer::port() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->port;
}

std::string MakerServer::baseUrl() const {
  std::lock_guard lock(impl_->mutex);
  if (impl_->port == 0) return "";
  return "http://" + impl_->host + ":" + std::to_string(impl_->port);
}

void MakerServer::setGettimeBody(std::optional<std::string> body) {
  std::lock_guard lock(impl_->mutex);
  impl_->gettimeOverride = std::move(body);
}

void MakerServer::setOffset(int64_t seconds) {
  std::lock_guard lock(impl_->mutex);
  impl_->offset = seconds;
}

void MakerServer::failPath(const std::string& path) {
  impl_->watch(path);
  impl_->faults.fail(path);
}

void MakerServer::hangPath(const std::string& path) {
  impl_->watch(path);
  impl_->faults.hang(path);
}

void MakerServer::okPath(const std::string& path) {
  impl_->watch(path);
  impl_->faults.clear(path);
}

void MakerServer::setMarker(std::optional<std::string> text) {
  std::lock_guard lock(impl_->mutex);
  impl_->marker = std::move(text);
}

void MakerServer::setTickerFile(std::optional<std::string> content) {
  std::lock_guard lock(impl_->mutex);
  impl_->ticker = std::move(content);
}

int MakerServer::requestCount(const std::string& path) const {
  std::lock_guard lock(impl_->mutex);
  const auto found = impl_->requests.find(path);
  return found == impl_->requests.end() ? 0 : found->second;
}
