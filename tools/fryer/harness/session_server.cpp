// The session's world on the desktop: the resource folders of the build, the backend chosen
// by name (the headless canvas or a window), and the embedded maker's server whose clock is
// the device clock.
#include "app/game_startup.h"
#include "backend_choices.h"
#include "engine/device_clock.h"
#include "engine/http_client.h"
#include "engine/log.h"
#include "server/maker_server.h"
#include "session.h"

#include <thread>

namespace harness {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Longest real wait for the answers of one frame's requests; a loopback answer takes
/// milliseconds, so this is only reached when something is badly wrong.
constexpr auto kSettleLimit = std::chrono::seconds(10);
constexpr auto kSettlePoll = std::chrono::microseconds(200);
constexpr const char* kTag = "harness";

}  // namespace

std::unique_ptr<engine::Backend> Session::makeBackend(const Options& options, std::string& why) {
  const BackendChoice* choice = findBackend(options.backend);
  if (choice == nullptr) {
    why = "unknown backend \"" + options.backend + "\" (" + backendNames() + ")";
    return nullptr;
  }
  return choice->make(why);
}

std::string Session::resourceFolder() { return FRYER_RESOURCE_DIR; }

bool Session::startServer(const Options& options, std::string& why) {
  server_ = std::make_shared<MakerServer>(FRYER_SERVER_CONTENT_DIR,
                                          [] { return engine::DeviceClock::now(); });
  MakerServer::TransferStorage transfers;
  transfers.sqliteFile = dataFolder_ / "transfers.sqlite";
  transfers.postgres = options.transferPostgres;
  // Scenarios are tests: the least password cost keeps them quick.
  transfers.cost = PasswordHasher::kTestCost;
  if (!server_->serveTransfers(transfers, why)) {
    why = "the transfer service cannot start: " + why;
    return false;
  }
  if (!server_->start()) {
    why = "the maker's server cannot start on a loopback port";
    return false;
  }
  game_->settings().useEmbeddedServer(server_->baseUrl());
  return true;
}

void Session::stopServer() {
  if (server_) server_->stop();
}

int Session::heldRequests() const {
  int held = 0;
  for (const auto& [path, countAtHang] : hung_) held += server_->requestCount(path) - countAtHang;
  return held;
}

void Session::settleRequests() {
  engine::HttpClient& http = engine::HttpClient::instance();
  const auto deadline = SteadyClock::now() + kSettleLimit;
  while (http.requestsInFlight() > static_cast<std::size_t>(heldRequests())) {
    if (SteadyClock::now() >= deadline) {
      engine::logOnce("harness-settle", kTag,
                      "an HTTP request took more than 10 s to answer; frames go on without it");
      break;
    }
    std::this_thread::sleep_for(kSettlePoll);
  }
  const bool waitingOnHungPath = http.requestsInFlight() > 0 && heldRequests() > 0;
  if (waitingOnHungPath && pacing_) {
    std::this_thread::sleep_until(lastPacedFrame_ +
                                  std::chrono::duration<double>(VirtualClock::kFrameStep));
  }
  pacing_ = waitingOnHungPath;
  lastPacedFrame_ = SteadyClock::now();
}

// --- Server faults --------------------------------------------------------------------------

void Session::hangPath(const std::string& path) {
  if (!hung_.contains(path)) hung_[path] = server_->requestCount(path);
  server_->hangPath(path);
}

void Session::answerPath(const std::string& path) {
  hung_.erase(path);
  server_->okPath(path);
}

void Session::failPath(const std::string& path) {
  hung_.erase(path);
  server_->failPath(path);
}

}  // namespace harness
