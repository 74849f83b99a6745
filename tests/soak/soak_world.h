#pragma once

#include "engine/geometry.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class DialogOverlay;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace harness {
class Session;
}

/// The game of the soak: the harness's world (headless backend, virtual device clock,
/// embedded maker's server, desktop host, test store, a data folder of its own), driven frame
/// by frame without painting. Idle time runs in coarse frames, touches in frames of 1/60 s;
/// after each frame every HTTP answer is waited for, so runs repeat exactly.
class SoakWorld {
 public:
  static constexpr double kTouchFrame = 1.0 / 60.0;
  static constexpr double kIdleFrame = 0.1;

  /// The world on a new data folder (store and host files) made inside `parent` and removed
  /// with the world, the game not yet launched; null with `why` when it cannot be made.
  /// `records` off keeps none of the harness's records, as a player's program.
  static std::unique_ptr<SoakWorld> open(const std::filesystem::path& parent, std::string& why,
                                         bool records = true);
  /// A folder in memory when the system has one (/dev/shm), else the temporary folder.
  static std::filesystem::path memoryFolder();
  /// Starts the game as the platform would; false with `why`.
  bool launch(std::string& why);
  ~SoakWorld();
  SoakWorld(const SoakWorld&) = delete;
  SoakWorld& operator=(const SoakWorld&) = delete;

  harness::Session& session() { return *session_; }

  // --- Time. -------------------------------------------------------------------------------
  void frame(double seconds = kTouchFrame);
  /// Frames of `kIdleFrame` for `seconds`.
  void idle(double seconds);
  /// The device clock moves without frames (time spent in the background).
  void advanceClock(double seconds);
  double deviceNow() const;

  // --- Fingers and the application's life. -------------------------------------------------
  void tap(engine::Vec2 at);
  /// One touch along `path`, moving at most `kSwipeStep` points a frame.
  void swipe(const std::vector<engine::Vec2>& path);
  static constexpr float kSwipeStep = 80;
  void sendToBackground();
  void bringToForeground();

  // --- Looking. ----------------------------------------------------------------------------
  /// The running screen's class once no scene change is under way ("" when stuck in one).
  std::string screen();
  engine::Node* find(const std::string& name) const;
  /// The running screen, the only child of the running scene.
  engine::Node* screenNode() const;
  /// Taps the centre of the named node; false when there is none.
  bool tapNode(const std::string& name);
  /// Framed dialogs and picture notices open in the running scene, bottom first.
  std::vector<DialogOverlay*> openDialogs() const;
  /// Acknowledges every open notice with its first button, top first, waiting out banners
  /// without buttons; the tags pressed are appended to `pressed`.
  void dismissDialogs(std::vector<std::string>& pressed);
  /// One round of that: the top notice's first button, or a wait while it is a banner; false
  /// when no notice is open.
  bool dismissTop(std::vector<std::string>& pressed);
  static constexpr int kDismissLimit = 40;

  // --- Where the wall time went. ------------------------------------------------------------
  struct Spent {
    uint64_t frames = 0;
    /// Frames whose store writes were committed at their end.
    uint64_t committingFrames = 0;
    double updating = 0;    ///< the game's frames up to their end: actions, schedules, touches
    double committing = 0;  ///< the end of the frames: the store's commit
    double answering = 0;   ///< waiting for the embedded server's HTTP answers
  };
  const Spent& spent() const { return spent_; }

 private:
  using Instant = std::chrono::steady_clock::time_point;

  SoakWorld() = default;
  void settle();

  std::filesystem::path dataFolder_;
  std::unique_ptr<harness::Session> session_;
  Spent spent_;
  Instant frameEnding_;
  bool pendingAtEnd_ = false;
};
