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
/// tries. Main thread only.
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

 private:
  void frameEnded();
  void tellNotSaved(const engine::StoreProblem& problem);
  void tellSaved();

  std::optional<uint64_t> observer_;
  uint64_t nextTry_ = 0;
  int failedTries_ = 0;
  bool told_ = false;
  engine::NodeHandle notice_;
  engine::NodeHandle text_;
};
