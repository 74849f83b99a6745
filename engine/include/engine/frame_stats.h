#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Where the wall time of one frame went; milliseconds.
struct FrameTiming {
  uint64_t frame = 0;    ///< the director's frame count
  std::string screen;    ///< class of the scene running when the frame ended
  double inputMs = 0;    ///< main-thread work, a scene put in place, input handed out
  double updateMs = 0;   ///< the fade (with its scene change), actions, scheduler
  double drawMs = 0;     ///< the tree drawn
  double presentMs = 0;  ///< the frame shown (or kept, headless)
  double finishMs = 0;   ///< removed nodes destroyed, frame-end observers (the store's commit)
  double totalMs() const { return inputMs + updateMs + drawMs + presentMs + finishMs; }
};

/// How a set of frames went; times in milliseconds, percentiles by nearest rank.
struct FrameSummary {
  std::size_t frames = 0;
  double p50Ms = 0;
  double p95Ms = 0;
  double p99Ms = 0;
  double worstMs = 0;
  std::size_t over16_7Ms = 0;  ///< frames longer than one frame at 60 fps
  std::size_t over33Ms = 0;    ///< frames longer than two
};

/// Frame wall times gathered by screen, with the slowest frames kept whole. Main thread only.
class FrameStats {
 public:
  static constexpr std::size_t kSlowestKept = 10;

  void record(const FrameTiming& timing);
  bool empty() const { return all_.empty(); }
  FrameSummary overall() const { return summarize(all_); }
  /// By screen class, in name order.
  std::map<std::string, FrameSummary> byScreen() const;
  /// The slowest frames, slowest first.
  const std::vector<FrameTiming>& slowest() const { return slowest_; }

  static FrameSummary summarize(std::vector<float> milliseconds);

 private:
  std::vector<float> all_;
  std::map<std::string, std::vector<float>> screens_;
  std::vector<FrameTiming> slowest_;
};

}  // namespace engine
