#pragma once

#include "server/transfer/password_hasher.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The maker's server: "/gettime", the news pages, the terms and purchase notice pages and the
/// news-ticker file, served from a content folder on a thread of its own. Every control may be
/// called from any thread while the server runs.
class MakerServer {
 public:
  /// The server's current Unix time, whole seconds.
  using TimeSource = std::function<int64_t()>;

  static constexpr const char* kGettimePath = "/gettime";
  static constexpr const char* kNewsMarkerPath = "/apps/frydle_news.html";
  static constexpr const char* kTickerPath = "/telop_android.txt";
  /// Written in the ticker file where a caption's link needs the server's own address; served
  /// as "http://" and the host the request was sent to.
  static constexpr const char* kBaseUrlPlaceholder = "{{base}}";

  /// `timeSource` defaults to the system clock.
  explicit MakerServer(std::filesystem::path contentDir, TimeSource timeSource = {});
  ~MakerServer();
  MakerServer(const MakerServer&) = delete;
  MakerServer& operator=(const MakerServer&) = delete;

  // Running. `start` binds before it returns, so requests may be sent at once; port 0 takes a
  // free port. False when the address cannot be bound or the server already runs. `stop`
  // releases hung requests first, so it never waits for one.
  bool start(const std::string& host = "127.0.0.1", int port = 0);
  void stop();
  bool isRunning() const;
  /// The bound port, 0 when stopped.
  int port() const;
  /// "http://HOST:PORT" without a trailing slash; empty when stopped.
  std::string baseUrl() const;

  /// Where the transfer code service keeps its codes: an SQLite file (the default, in the
  /// server's data folder) or, when `postgres` is set, a PostgreSQL server by its libpq
  /// connection string.
  struct TransferStorage {
    std::filesystem::path sqliteFile;
    std::string postgres;
    size_t postgresConnections = 16;
    PasswordHasher::Cost cost;
    /// Behind nginx on the same machine: the player's address is the "X-Real-IP" header that
    /// nginx sets, not the connection's, which is nginx's own.
    bool addressFromProxy = false;
    /// Tries per address in the service's window (see TransferService::Settings).
    int triesPerAddress = 30;
    int issuesPerAddress = 10;
  };
  /// Also answers the transfer code service's POSTs under "/transfer/". Call before `start`.
  /// False, with `error`, when the storage cannot be opened.
  bool serveTransfers(const TransferStorage& storage, std::string& error);

  /// Also serves a browser build of the game from `folder` (its "index.html" at "/"), under
  /// the maker's own paths, for playing it locally. Call before `start`.
  void serveWebBuild(std::filesystem::path folder);

  // Answers, for tests and the harness.
  /// The whole "/gettime" body from now on; `nullopt` restores the normal `{"time": T}`.
  void setGettimeBody(std::optional<std::string> body);
  /// Seconds the server's clock runs ahead of the time source.
  void setOffset(int64_t seconds);
  /// Answer `path` with status 500.
  void failPath(const std::string& path);
  /// Never answer `path` until `okPath(path)` or `stop()`.
  void hangPath(const std::string& path);
  /// Back to the normal answer for `path`.
  void okPath(const std::string& path);
  /// The `changed` value of the news marker page; `nullopt` restores the file's own.
  void setMarker(std::optional<std::string> text);
  /// The ticker file's whole content; `nullopt` restores the file of the content folder.
  void setTickerFile(std::optional<std::string> content);
  /// Requests received for `path` since the server was made, answered or not; counted for the
  /// server's own paths, the files it serves and the paths a control above has named.
  int requestCount(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
