#pragma once

#include "engine/node_handle.h"
#include "engine/store_problem.h"

#include <cstdint>
#include <optional>

/// Saves the store at the end of every frame and whenever asked (going to the background).
/// A save that fails (a full disk, a folder made read-only, another program holding the file)
/// keeps the changes and is tried again `kRetryFrames` frames later, so a held file never
/// stalls the frames. The player is told once, by a notice over every screen that stays until
/// a save succeeds and then says so; a busy file is told only when it lasts `kBusyPatience`
/// tries. A quit waits for the last save and is held once, with a word, when it fails. Main
/// thread only.
class StoreSaver {
 public:
  static constexpr const char* kNoticeName = "store_save_notice";
  static constexpr uint64_t kRetryFrames = 15;
  /// Tries before a busy file is told: three seconds at 60 frames a second.
  static constexpr int kBusyPatience = 12;
  static constexpr float kSavedNoticeSeconds = 2;

  StoreSaver() = default;
  ~StoreSaver();
  StoreSaver(const StoreSaver&) = delete;
  StoreSaver& operator=(const StoreSaver&) = delete;

  /// Saves at the end of every frame from now on.
  void attach();
  void detach();
  /// Saves now; false while changes wait for a later try.
  bool save();
  /// The player asked to quit: saves, waiting for a held file as long as opening does. True
  /// when the game may end: saved, or asked again after the player was told that the changes
  /// could not be saved (a notice that stays while the saves go on being tried).
  bool saveBeforeQuitting();

 private:
  void frameEnded();
  void tellNotSaved(const engine::StoreProblem& problem, const char* whatNow);
  engine::StoreProblem lastProblem() const;
  void tellSaved();

  std::optional<uint64_t> observer_;
  uint64_t nextTry_ = 0;
  int failedTries_ = 0;
  bool told_ = false;
  /// The player was told at a quit that the changes could not be saved.
  bool toldAtQuit_ = false;
  engine::NodeHandle notice_;
  engine::NodeHandle text_;
};
