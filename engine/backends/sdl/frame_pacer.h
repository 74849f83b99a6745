#pragma once

#include <cstdint>

namespace engine {

/// Sleeps until the next frame is due, so the window runs at a steady rate without spinning.
/// Frames are due on a fixed grid from the first call; after a stall longer than a frame the
/// grid restarts from now instead of rushing to catch up.
class FramePacer {
 public:
  /// `interval` in seconds.
  void waitForNextFrame(double interval);

 private:
  uint64_t nextDue_ = 0;  ///< in performance-counter ticks; 0 before the first frame
};

}  // namespace engine
