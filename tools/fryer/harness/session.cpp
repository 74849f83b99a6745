/*
 * Builds the world a scenario plays in, steps it frame by frame and takes it down again. open
 * creates the session and start fills it in a fixed order: data folder, clock and random seed,
 * backend, host, game, then server. Afterwards the input and waiting methods go through stepFrame,
 * which advances the virtual clock, steps the director and waits for HTTP answers before
 * returning. The director, store, log and device clock are shared by the whole program, so two
 * sessions must not overlap.
 */
#include "session.h"

#include "app/app_delegate.h"
#include "app/game_startup.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/device_clock.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/http_client.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/purchase_service.h"
#include "engine/random.h"
#include "native/connect_native.h"

#include <cmath>
#include <cstdlib>
#include <system_error>
#include <thread>

namespace harness {
namespace {

using Kind = engine::InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// The director takes its step as a float; deriving it from the clock's constant keeps game time
// and device time advancing together.
constexpr float kFrameStep = static_cast<float>(VirtualClock::kFrameStep);
constexpr const char* kTag = "harness";

std::filesystem::path makeTemporaryFolder(std::string& why) {
  // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
  // and afterwards holds the real folder name.
  std::string pattern = (std::filesystem::temp_directory_path() / "fryer-scenario-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    why =
        "cannot make a temporary data folder in " + std::filesystem::temp_directory_path().string();
    return {};
  }
  return pattern;
}

/// Vibrations, URLs and copied texts go nowhere and are not kept.
class DroppingDeviceSink : public engine::DeviceSink {
 public:
  void vibrate(float) override {}
  // Answers true so that the game carries on as if the link had been opened.
  bool openURL(const std::string&) override { return true; }
  bool copyText(const std::string&) override { return true; }
};

/// What the harness gives the game: recorders for what it plays and opens (unless `records` is
/// off), the test store answering as the scenario says, the desktop host and the log kept for
/// `expect log`.
PlatformPieces harnessPieces(std::unique_ptr<engine::Backend> backend, bool records) {
  PlatformPieces pieces;
  pieces.backend = std::move(backend);
  pieces.host = &desktop_host::DesktopHost::instance();
  pieces.makePurchases = [](const std::string& ledgerPath) {
    auto store = std::make_unique<engine::SimulatedStore>();
    store->keepLedgerAt(ledgerPath);
    return store;
  };
  if (!records) {
    pieces.device = std::make_unique<DroppingDeviceSink>();
    return pieces;
  }
  pieces.makeAudio = [] { return std::make_unique<engine::RecordingAudio>(); };
  pieces.device = std::make_unique<engine::RecordingDeviceSink>();
  pieces.keepsLog = true;
  return pieces;
}

}  // namespace

// The constructor is private, so make_unique cannot be used. When start fails, the destructor runs
// on a half-built session and has to cope with members that were not set yet.
std::unique_ptr<Session> Session::open(const Options& options, std::string& why) {
  std::unique_ptr<Session> session(new Session);
  if (!session->start(options, why)) return nullptr;
  return session;
}

bool Session::start(const Options& options, std::string& why) {
  if (options.dataFolder.empty()) {
    dataFolder_ = makeTemporaryFolder(why);
    if (dataFolder_.empty()) return false;
    // Set only once the folder exists and was made here; the destructor deletes the folder on this
    // flag, so a folder given in the options must leave it false.
    ownsDataFolder_ = true;
  } else {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    // The error code is not consulted: what decides is whether a directory is there afterwards,
    // whether it was just created or existed before.
    if (!std::filesystem::is_directory(options.dataFolder)) {
      why = "cannot use " + options.dataFolder.string() + " as the data folder";
      return false;
    }
    dataFolder_ = std::filesystem::absolute(options.dataFolder);
  }

  engine::LogCapture::setEchoToStderr(options.echoLog);
  // Both marks start at the next line to be logged, so expectations do not look at lines written
  // before this session.
  firstLogLine_ = logMark = engine::LogCapture::nextSequence();
  clock_.install();
  engine::DeviceClock::setTimeZone(kTimeZone);
  // The same seed for each session makes the shared random numbers repeat from run to run.
  engine::seedSharedRandom(kRandomSeed);

  std::unique_ptr<engine::Backend> drawn = makeBackend(options, why);
  if (!drawn) return false;
  auto backend = std::make_unique<FrameSkippingBackend>(std::move(drawn));
  // The plain pointer is taken before ownership moves into the game's pieces below; it is valid
  // only as long as `game_` lives.
  backend_ = backend.get();
  engine::Director::instance().reset();
  configureHost();
  if (options.records) {
    host().recordCalls();
  } else {
    host().stopRecording();
  }
  StartOptions start;
  start.resourceFolder = resourceFolder();
  start.dataFolder = dataFolder_;
  if (!options.settingsFile.empty())
    start.settings = InstallSettings::load(options.settingsFile, false);
  game_ = std::make_unique<GameStartup>(std::move(start),
                                        harnessPieces(std::move(backend), options.records));
  timeFrames_ = options.timeFrames;
  if (timeFrames_) engine::Director::instance().setFrameStats(&frameStats_);

  // Comes last because it writes the server's address into the settings of `game_`, which must
  // exist by then.
  return startServer(options, why);
}

// The order matters. Store faults are lifted before the game goes, so its closing work does not
// meet them; the game goes before the server it talks to; and the data folder, which holds the
// files of both, is removed last. The director outlives the session, so it must let go of
// `frameStats_`, a member about to be destroyed.
Session::~Session() {
  storeFaults_.liftAll();
  game_.reset();
  stopServer();
  host().stop();
  engine::Director::instance().setFrameStats(nullptr);
  engine::setSystemRandomSource(nullptr);
  clock_.uninstall();
  if (ownsDataFolder_) {
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
  }
}

desktop_host::DesktopHost& Session::host() { return desktop_host::DesktopHost::instance(); }

engine::SimulatedStore* Session::purchases() const {
  return dynamic_cast<engine::SimulatedStore*>(&engine::purchases());
}

// Null when the installed engine is of another type, so callers must check before using it. The
// same holds for the store above and the device sink below.
engine::RecordingAudio* Session::audio() const {
  return dynamic_cast<engine::RecordingAudio*>(&engine::audio());
}

engine::RecordingDeviceSink* Session::device() const {
  return dynamic_cast<engine::RecordingDeviceSink*>(&engine::Device::sink());
}

void Session::configureHost() {
  desktop_host::DesktopHostSettings settings;
  settings.networkCheckWaits = true;
  settings.dataFolder = dataFolder_;
  // Never the user's own pictures folder: a scenario's pictures stay in its data folder.
  settings.picturesFolder = dataFolder_ / "Pictures";
  host().configure(std::move(settings));
}

// --- The game's process ---------------------------------------------------------------------

bool Session::isRunning() const { return game_ && game_->isRunning(); }

Outcome Session::launch() {
  if (isRunning()) return Outcome::error("the application is running already (quit or kill it)");
  // The count of sounds already checked starts again with each launch, while the other checked
  // counts carry on across launches.
  checkedSounds = 0;
  if (!game_->launch()) return Outcome::error("the application did not finish launching");
  return Outcome::held();
}

void Session::endProcess(bool commitStore) { game_->end(commitStore); }

engine::Scene* Session::runningScene() const { return engine::Director::instance().runningScene(); }

// --- Frames ---------------------------------------------------------------------------------

void Session::stepFrame(bool paint) {
  // Timed frames are painted even when the caller asks for none, since an undrawn frame would
  // measure too short.
  backend_->setDrawing(paint || timeFrames_);
  // The clock moves before the director, so the game sees the new time during the frame. Requests
  // are settled after it, which puts their answers in place for the next frame.
  clock_.stepFrame();
  engine::Director::instance().stepFrame(kFrameStep);
  settleRequests();
  if (timeFrames_) paceFrame();
  // The game ended itself (the quit button of its store problem): its process ends.
  if (isRunning() && engine::Director::instance().hasEnded()) {
    engine::log(kTag, "the application ended itself");
    // Pending store writes are committed, as for a normal quit and not a crash.
    endProcess(true);
  }
}

// Sleeps up to the next point of a real-time grid. With a step of 16 ms and a last due time of
// 100, a frame finished at 110 waits until 116; one finished at 120 is past 116, so 120 becomes
// the new grid point and there is no wait.
void Session::paceFrame() {
  const auto step = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(VirtualClock::kFrameStep));
  const auto now = SteadyClock::now();
  // A frame or more behind: the grid starts again from now, as a window's pacing does.
  nextFrameDue_ = now >= nextFrameDue_ + step ? now : nextFrameDue_ + step;
  std::this_thread::sleep_until(nextFrameDue_);
}

void Session::runFrames(int64_t count) {
  // For a count of 3, frames 0 and 1 run undrawn and frame 2 is painted; a count of zero or less
  // runs nothing.
  for (int64_t i = 0; i < count; ++i) stepFrame(i + 1 == count);
}

void Session::runFor(double seconds) {
  // A wait of 2.4 steps runs 2 frames and one of 2.6 runs 3; less than half a step runs none.
  runFrames(std::llround(seconds / VirtualClock::kFrameStep));
}

bool Session::finishTransitions() {
  // Tests before stepping, so no frame is spent when nothing is pending. Each frame is painted
  // because the last one is not known in advance, and the check after the loop catches a
  // transition that ended in the final frame.
  for (int64_t i = 0; i < kTransitionLimitFrames; ++i) {
    if (!engine::Director::instance().isTransitioning()) return true;
    stepFrame(true);
  }
  return !engine::Director::instance().isTransitioning();
}

// --- Input ----------------------------------------------------------------------------------

void Session::inject(engine::InputEvent::Kind kind, engine::Vec2 point) {
  engine::InputEvent event;
  event.kind = kind;
  event.touchId = kTouchId;
  event.point = point;
  // Only queues the event; the caller has to step a frame for the game to receive it.
  backend_->inject(event);
}

void Session::typeText(const std::string& text) {
  engine::InputEvent event;
  event.kind = Kind::TextTyped;
  event.text = text;
  backend_->inject(event);
  stepFrame(true);
}

void Session::pressKey(engine::InputEvent::Kind key) {
  inject(key);
  stepFrame(true);
}

// Press and release go into separate frames, so the game runs one whole frame with the touch held
// down.
void Session::tap(engine::Vec2 point) {
  inject(Kind::TouchBegan, point);
  stepFrame(false);
  inject(Kind::TouchEnded, point);
  stepFrame(true);
}

void Session::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  // At least one move is made, even for zero seconds. With 4 steps the moves land at 0.25, 0.5,
  // 0.75 and 1 of the way, and the drag takes 6 frames counting press and release.
  const int64_t steps = std::max<int64_t>(1, std::llround(seconds / VirtualClock::kFrameStep));
  inject(Kind::TouchBegan, from);
  stepFrame(false);
  for (int64_t i = 1; i <= steps; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(steps);
    inject(Kind::TouchMoved, from + (to - from) * along);
    stepFrame(false);
  }
  inject(Kind::TouchEnded, to);
  stepFrame(true);
}

void Session::sendToBackground() {
  inject(Kind::EnterBackground);
  stepFrame(true);
}

void Session::bringToForeground() {
  inject(Kind::EnterForeground);
  stepFrame(true);
}

// --- The store ------------------------------------------------------------------------------

engine::KvStore& Session::store() {
  engine::KvStore& kv = engine::KvStore::shared();
  // A running game has opened its store, or works in memory when it could not.
  if (!isRunning() && !kv.isOpen()) kv.open(AppDelegate::storePath());
  return kv;
}

void Session::storeChanged() {
  // The commit at the end of a frame belongs to a running game; without one, a change made through
  // store() would stay pending.
  if (!isRunning()) engine::KvStore::shared().commit();
}

}  // namespace harness
