/*
 * Collects frame times overall and per screen, and keeps a short list of the slowest frames.
 * Summaries are worked out on request from the stored times, as percentiles, the worst time and
 * counts over two limits.
 */
#include "engine/frame_stats.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One and two frames at 60 fps, as the frame budgets are usually quoted.
constexpr float kOneFrameMs = 16.7f;
constexpr float kTwoFramesMs = 33.0f;

// `sorted` ascending and not empty; rank ceil(p * n), counted from 1.
double nearestRank(const std::vector<float>& sorted, double fraction) {
  // For 10 times and a fraction of 0.95 the rank is ceil(9.5) = 10, the largest.
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameStats::record(const FrameTiming& timing) {
  const auto total = static_cast<float>(timing.totalMs());
  all_.push_back(total);
  screens_[timing.screen].push_back(total);
  auto slower = [](const FrameTiming& a, const FrameTiming& b) {
    return a.totalMs() > b.totalMs();
  };
  // The list runs from slowest to fastest. Once full, it turns away a frame that does not beat its
  // last entry, so ties favour the earlier frame.
  if (slowest_.size() == kSlowestKept && !slower(timing, slowest_.back())) return;
  slowest_.insert(std::upper_bound(slowest_.begin(), slowest_.end(), timing, slower), timing);
  if (slowest_.size() > kSlowestKept) slowest_.pop_back();
}

std::map<std::string, FrameSummary> FrameStats::byScreen() const {
  std::map<std::string, FrameSummary> summaries;
  for (const auto& [screen, times] : screens_) summaries[screen] = summarize(times);
  return summaries;
}

// Taken by value, because sorting must not disturb the recorded order.
FrameSummary FrameStats::summarize(std::vector<float> milliseconds) {
  FrameSummary summary;
  summary.frames = milliseconds.size();
  if (milliseconds.empty()) return summary;
  std::sort(milliseconds.begin(), milliseconds.end());
  summary.p50Ms = nearestRank(milliseconds, 0.50);
  summary.p95Ms = nearestRank(milliseconds, 0.95);
  summary.p99Ms = nearestRank(milliseconds, 0.99);
  summary.worstMs = milliseconds.back();
  for (float ms : milliseconds) {
    // The counts overlap: a frame of 40 ms adds to both.
    if (ms > kOneFrameMs) ++summary.over16_7Ms;
    if (ms > kTwoFramesMs) ++summary.over33Ms;
  }
  return summary;
}

}  // namespace engine
