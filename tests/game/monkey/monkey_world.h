#pragma once

#include "engine/backend.h"
#include "engine/geometry.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace harness {
class CommandTable;
class Session;
}  // namespace harness

namespace engine {
class Scene;
}

/// The game as the monkey plays it: the harness's world (headless backend, virtual device
/// clock, embedded maker's server, desktop host, test store, a fresh data folder), driven frame
/// by frame without painting except where asked. Every move is written at once, as a line of
/// the scenario language, to a trail file, so a run that crashes, hangs or breaks the store
/// can be replayed with `fryer --headless --script TRAIL`. Main thread only.
class MonkeyWorld {
 public:
  /// Frames a scene change may take before the game counts as stuck in it.
  static constexpr int64_t kTransitionLimitFrames = 1200;

  /// A world whose trail goes to `trailFile`; null with `why` when it cannot start.
  static std::unique_ptr<MonkeyWorld> open(const std::filesystem::path& trailFile,
                                           std::string& why);
  ~MonkeyWorld();
  MonkeyWorld(const MonkeyWorld&) = delete;
  MonkeyWorld& operator=(const MonkeyWorld&) = delete;

  harness::Session& session() { return *session_; }
  /// A comment line in the trail.
  void note(const std::string& text);
  /// An `expect store` line of the value stored now, so a replay of the trail shows that it
  /// played the very same game.
  void trailStoredValue(const std::string& key);

  // --- The process. ------------------------------------------------------------------------
  bool launch(std::string& why);
  bool isRunning() const;
  /// `commitStore` false: a crash (the writes of the last frame are lost).
  void end(bool commitStore);

  // --- Frames. -----------------------------------------------------------------------------
  void frames(int64_t count);
  /// The next frame is painted (pictures drawn into the canvas), then painting stops again.
  void paintNextFrame() { paintNext_ = true; }
  /// The running screen's class ("" before the first scene or while a change is under way).
  std::string screen() const;
  /// Frames the scene change under way has taken so far in the foreground (0 when none is);
  /// in the background the game rightly stands still.
  int64_t transitionFrames() const { return transitionFrames_; }

  // --- Fingers, as the harness commands of the same names. ---------------------------------
  void tap(engine::Vec2 at);
  void drag(engine::Vec2 from, engine::Vec2 to, int64_t moveFrames);
  /// Finger 1 is the finger of taps and drags; finger 2 touches beside it.
  void touchDown(engine::Vec2 at, int finger = 1);
  void touchMove(engine::Vec2 at, int finger = 1);
  void touchUp(engine::Vec2 at, int finger = 1);
  void touchCancel(engine::Vec2 at, int finger = 1);

  // --- The device, the host, the store and the server. -------------------------------------
  void background();
  void foreground();
  void advanceClock(int64_t seconds);
  void setTimeZone(const std::string& name);
  void hostVideo(int code, int amount);
  void hostShare(int result);
  /// "success", "fail" or "cancel".
  void nextPurchaseAnswer(const std::string& answer);
  /// "on", "off" or "auto".
  void network(const std::string& state);
  void serverFail(const std::string& path);
  /// Requests to `path` get no answer until `serverOk`, or until `kLongestHangFrames` frames
  /// have passed: the HTTP client's own time-out (30 s of real time) must never be what ends
  /// the wait, or a replay, whose frames follow real time while a request hangs, would differ.
  void serverHang(const std::string& path);
  static constexpr int64_t kLongestHangFrames = 1200;
  void serverOk(const std::string& path);
  /// "now" for the server's normal answer.
  void serverGettime(const std::string& body);
  /// Only while the game does not run, as a player's older data would be found at launch.
  void storeSetInt(const std::string& key, int value);
  void storeSetBytes(const std::string& key, const std::vector<uint8_t>& bytes);
  /// Any command of the scenario language, as its words; false when it could not run (a
  /// mini-game command outside play, for instance).
  bool command(const std::vector<std::string>& words);

 private:
  MonkeyWorld() = default;
  void step();
  void settle();
  void touch(engine::InputEvent::Kind kind, engine::Vec2 at, int finger, const char* step);
  void trail(const std::string& line);
  /// Requests sent to hung paths since they were hung.
  int heldRequests() const;
  void mendLongHangs();

  std::unique_ptr<harness::Session> session_;
  std::unique_ptr<harness::CommandTable> commands_;
  std::ofstream trail_;
  bool paintNext_ = false;
  bool inBackground_ = false;
  int64_t transitionFrames_ = 0;
  struct Hang {
    int requestsBefore = 0;
    int64_t frames = 0;
  };
  std::map<std::string, Hang> hung_;
};
