#pragma once

#include "desktop_host.h"
#include "engine/backend.h"
#include "engine/frame_stats.h"
#include "engine/geometry.h"
#include "frame_skipping_backend.h"
#include "outcome.h"
#include "state/install_settings.h"
#include "store_faults.h"
#include "virtual_clock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

class GameStartup;
class MakerServer;

namespace engine {
class KvStore;
class RecordingAudio;
class RecordingDeviceSink;
class Scene;
class SimulatedStore;
}  // namespace engine

namespace harness {

/// The world a scenario runs in: the headless backend, the virtual device clock, the embedded
/// maker's server, the desktop host, the test store for purchases, the data folder, and the
/// game's process, which the scenario launches, quits and kills. Frames are frame-exact: after
/// each one the session waits until every HTTP request has its answer queued for the next
/// frame, except the requests the server was told to hang, so runs repeat exactly. While a hung
/// request is waiting, frames follow real time, so the HTTP client's own time-out (real
/// seconds) comes after as many seconds of the device clock. Main thread only.
class Session {
 public:
  struct Options {
    /// Empty: a new temporary folder, removed when the session ends.
    std::filesystem::path dataFolder;
    /// Copy the log to stderr as it is written.
    bool echoLog = false;
    /// The backend from `backendChoices()`: "sdl" draws in a window.
    std::string backend = "headless";
    /// Off, nothing is recorded (no sounds, host calls, vibrations, URLs or log lines kept), as
    /// in a player's program, so a long run shows what that keeps; the expectations on them
    /// then cannot be checked.
    bool records = true;
    /// Time every frame into `frameStats()`. Every frame is then painted and frames follow
    /// each other at the frame rate in real time, so the times are those a player would see.
    bool timeFrames = false;
    /// The embedded server's transfer codes in this PostgreSQL; empty: SQLite in the data
    /// folder.
    std::string transferPostgres = {};
    /// The game's install settings file; empty: every setting at its default (the embedded
    /// server for everything).
    std::filesystem::path settingsFile = {};
  };

  static constexpr uint32_t kRandomSeed = 5489;
  static constexpr const char* kTimeZone = "UTC";
  static constexpr int kTouchId = 1;

  /// A ready session, or null with `why` set (no data folder, the server cannot start).
  static std::unique_ptr<Session> open(const Options& options, std::string& why);
  /// Ends the process as `quit` would, stops the server, removes a temporary data folder.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // --- The world. --------------------------------------------------------------------------
  VirtualClock& clock() { return clock_; }
  /// Only the last frame of each command is painted; the frames before it run undrawn.
  FrameSkippingBackend& backend() { return *backend_; }
  MakerServer& server() { return *server_; }
  desktop_host::DesktopHost& host();
  /// The installed purchase service, when it is the test store.
  engine::SimulatedStore* purchases() const;
  /// The installed audio engine, when it records (it does unless the game replaced it).
  engine::RecordingAudio* audio() const;
  /// Where the game's vibrations and opened URLs went, when it is the recorder.
  engine::RecordingDeviceSink* device() const;
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // --- The game's process. -----------------------------------------------------------------
  bool isRunning() const;
  /// Starts the application as the platform does; an error when it already runs or refuses.
  Outcome launch();
  /// Ends the process: the store's pending writes are committed (`commitStore`) or lost (a
  /// crash), every object of the game is destroyed, the store closed.
  void endProcess(bool commitStore);
  /// Null before the first scene.
  engine::Scene* runningScene() const;

  // --- Frames. -----------------------------------------------------------------------------
  void runFrames(int64_t count);
  /// As many frames as fit in `seconds` (rounded to the nearest frame).
  void runFor(double seconds);
  /// The frames timed so far (empty unless the options asked for timing).
  const engine::FrameStats& frameStats() const { return frameStats_; }
  /// Runs frames until no fade or scene change is pending; false when one still is after
  /// `kTransitionLimitFrames`.
  bool finishTransitions();
  static constexpr int64_t kTransitionLimitFrames = 600;

  // --- Input: each event is handled by the frame run after it. -----------------------------
  void tap(engine::Vec2 point);
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  void sendToBackground();
  void bringToForeground();

  // --- Server faults the frames must know of. ----------------------------------------------
  void hangPath(const std::string& path);
  void answerPath(const std::string& path);
  void failPath(const std::string& path);

  // --- The store, also while no process runs. ----------------------------------------------
  /// The application's store; opened on the data folder's file when nothing has opened it.
  engine::KvStore& store();
  /// Commits at once when no process runs (a running game commits at the end of its frame).
  void storeChanged();
  /// A full disk and another program holding the store file, lifted when the session ends.
  StoreFaults& storeFaults() { return storeFaults_; }

  // --- What expectations have looked at so far. --------------------------------------------
  std::size_t checkedHostCalls = 0;
  std::size_t checkedSounds = 0;
  std::size_t checkedUrls = 0;
  std::size_t checkedVibrations = 0;
  std::size_t checkedPurchases = 0;
  /// Keyboard text into the field being typed into (nothing while none is), then one frame.
  void typeText(const std::string& text);
  /// Backspace (TextErased) or return (TextEntered), then one frame.
  void pressKey(engine::InputEvent::Kind key);

  /// The text `note` wrote down, for `type note`.
  std::string note;

  /// Sequence number of the first log line a following `expect log` looks at.
  uint64_t logMark = 0;
  /// Sequence number of the session's first log line.
  uint64_t firstLogLine() const { return firstLogLine_; }

 private:
  Session() = default;
  bool start(const Options& options, std::string& why);
  // The platform's part of the world (session_server.cpp, or the page's session_page.cpp).
  std::unique_ptr<engine::Backend> makeBackend(const Options& options, std::string& why);
  static std::string resourceFolder();
  /// The maker's server the game talks to, set in the game's settings.
  bool startServer(const Options& options, std::string& why);
  void stopServer();
  /// One frame; `paint` false leaves the canvas as it was.
  void stepFrame(bool paint);
  void inject(engine::InputEvent::Kind kind, engine::Vec2 point = {});
  /// Waits until every request in flight is answered or held by a hung path.
  void settleRequests();
  /// Sleeps until the next frame is due in real time.
  void paceFrame();
  int heldRequests() const;
  /// The host's own settings for a scenario, under those the game's launch gives it.
  void configureHost();

  VirtualClock clock_;
  StoreFaults storeFaults_;
  std::filesystem::path dataFolder_;
  /// The game on the harness's pieces; owns `backend_`.
  std::unique_ptr<GameStartup> game_;
  FrameSkippingBackend* backend_ = nullptr;
  /// Shared, so that a platform without an embedded server never needs its definition.
  std::shared_ptr<MakerServer> server_;
  bool ownsDataFolder_ = false;
  uint64_t firstLogLine_ = 0;
  /// Hung paths and the server's request count for each when it was told to hang.
  std::map<std::string, int> hung_;
  std::chrono::steady_clock::time_point lastPacedFrame_;
  bool pacing_ = false;
  bool timeFrames_ = false;
  engine::FrameStats frameStats_;
  std::chrono::steady_clock::time_point nextFrameDue_;
};

}  // namespace harness
