#include "window_program.h"

#include "app/game_startup.h"
#include "backend_choices.h"
#include "desktop_host.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/frame_stats.h"
#include "engine/log.h"
#include "frame_stats_file.h"
#include "server/maker_server.h"
#include "state/install_settings.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr const char* kTag = "fryer";
/// The embedded server's transfer codes, beside the store in the data folder.
constexpr const char* kTransfersFileName = "transfers.sqlite";

bool hasEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

/// Why no window can be opened, when that is plain before asking SDL (whose own attempts
/// print lines of their own); nothing when it may work.
std::optional<std::string> missingDisplay() {
  if (hasEnvironment("DISPLAY") || hasEnvironment("WAYLAND_DISPLAY") ||
      hasEnvironment("SDL_VIDEODRIVER")) {
    return std::nullopt;
  }
  return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

int reportNoWindow(const std::string& why) {
  std::cerr << "fryer: no window can be opened (" << why
            << "); run a scenario without one: fryer --headless --script FILE\n";
  return 1;
}

/// The embedded server, unless the command line names another; null when it cannot start. It
/// keeps its transfer codes in the data folder.
std::unique_ptr<MakerServer> startEmbeddedServer(const ProgramOptions& options,
                                                 const std::filesystem::path& dataFolder) {
  if (options.install.server) return nullptr;
  auto server = std::make_unique<MakerServer>(FRYER_SERVER_CONTENT_DIR);
  MakerServer::TransferStorage transfers;
  transfers.sqliteFile = dataFolder / kTransfersFileName;
  transfers.postgres = options.transferPostgres.value_or("");
  std::string why;
  if (!server->serveTransfers(transfers, why)) {
    engine::log(kTag, "the embedded server offers no transfer codes: " + why);
  }
  if (!server->start()) {
    engine::log(kTag, "the embedded maker's server cannot start; the game will find no server");
    return nullptr;
  }
  return server;
}

std::filesystem::path prepareDataFolder(const ProgramOptions& options) {
  std::filesystem::path folder = options.dataFolder.value_or(InstallSettings::dataFolder());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) engine::log(kTag, "cannot make the data folder " + folder.string());
  return folder;
}

using SteadyClock = std::chrono::steady_clock;

/// Logs when the first frame reached the window and, with "--quit-after-frames", ends the run
/// after that many frames; both serve to measure start-up and memory from outside.
class FrameWatch {
 public:
  FrameWatch(std::optional<int64_t> limit, SteadyClock::time_point started)
      : limit_(limit), started_(started) {}

  void frameEnded() {
    engine::Director& director = engine::Director::instance();
    if (!shown_ && director.isAnimating()) {
      shown_ = true;
      const std::chrono::duration<double, std::milli> took = SteadyClock::now() - started_;
      engine::log(kTag, "first frame shown " + std::to_string(std::lround(took.count())) +
                            " ms after start");
    }
    if (limit_ && static_cast<int64_t>(director.frameCount()) >= *limit_) director.end();
  }

 private:
  std::optional<int64_t> limit_;
  SteadyClock::time_point started_;
  bool shown_ = false;
};

}  // namespace

int runWindowProgram(const ProgramOptions& options) {
  const SteadyClock::time_point started = SteadyClock::now();
  const bool window = options.backend == "sdl";
  if (auto why = missingDisplay(); why && window) return reportNoWindow(*why);
  // Without a display the one line below says everything; the backend's own log line would
  // repeat it.
  engine::LogCapture::setEchoToStderr(false);
  std::string whyNot;
  std::unique_ptr<engine::Backend> backend = harness::findBackend(options.backend)->make(whyNot);
  engine::LogCapture::setEchoToStderr(true);
  if (!backend) return reportNoWindow(whyNot);

  StartOptions start;
  start.resourceFolder = FRYER_RESOURCE_DIR;
  start.dataFolder = prepareDataFolder(options);
  start.settings = InstallSettings::fromCommandLine(options.install);
  std::unique_ptr<MakerServer> server = startEmbeddedServer(options, start.dataFolder);
  if (server) start.settings.useEmbeddedServer(server->baseUrl());

  engine::Director& director = engine::Director::instance();
  int status = 0;
  FrameWatch watch(options.quitAfterFrames, started);
  engine::FrameStats frameStats;
  if (options.frameStats) director.setFrameStats(&frameStats);
  {
    GameStartup game(std::move(start),
                     playerPieces(std::move(backend), &desktop_host::DesktopHost::instance()));
    if (game.launch()) {
      director.addFrameEndObserver([&watch] { watch.frameEnded(); });
      director.runMainLoop();
    }
    // Ended without a game: no window, or a store the player could not or would not use.
    if (!game.app() || !game.app()->hasStore()) status = 1;
  }
  director.setFrameStats(nullptr);
  if (server) server->stop();
  std::string why;
  if (options.frameStats && !harness::writeFrameStats(frameStats, *options.frameStats, why)) {
    std::cerr << "fryer: " << why << "\n";
    status = 1;
  }
  return status;
}
