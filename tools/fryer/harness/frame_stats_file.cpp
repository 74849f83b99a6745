/*
 * Converts collected frame timings to JSON and writes them as a text file. One summary shape
 * serves both the whole run and each screen, and the slowest frames follow as separate records.
 * Writing reduces the Outcome of the file helper to a bool and a reason.
 */
#include "frame_stats_file.h"

#include "command_support.h"

#include <cmath>

namespace harness {
namespace {

// Microseconds are plenty for frame times, and keep the file readable.
double rounded(double milliseconds) { return std::round(milliseconds * 1000) / 1000; }

nlohmann::json summaryAsJson(const engine::FrameSummary& summary) {
  return {{"frames", summary.frames},
          {"p50_ms", rounded(summary.p50Ms)},
          {"p95_ms", rounded(summary.p95Ms)},
          {"p99_ms", rounded(summary.p99Ms)},
          {"worst_ms", rounded(summary.worstMs)},
          {"over_16_7_ms", summary.over16_7Ms},
          {"over_33_ms", summary.over33Ms}};
}

nlohmann::json timingAsJson(const engine::FrameTiming& timing) {
  return {{"frame", timing.frame},
          {"screen", timing.screen},
          {"ms", rounded(timing.totalMs())},
          {"input_ms", rounded(timing.inputMs)},
          {"update_ms", rounded(timing.updateMs)},
          {"draw_ms", rounded(timing.drawMs)},
          {"present_ms", rounded(timing.presentMs)},
          {"finish_ms", rounded(timing.finishMs)}};
}

}  // namespace

nlohmann::json frameStatsAsJson(const engine::FrameStats& stats) {
  nlohmann::json json = summaryAsJson(stats.overall());
  // Set before the loop so that a run without any screens writes an empty object rather than
  // leaving the key out.
  json["screens"] = nlohmann::json::object();
  for (const auto& [screen, summary] : stats.byScreen())
    json["screens"][screen] = summaryAsJson(summary);
  json["slowest"] = nlohmann::json::array();
  for (const engine::FrameTiming& timing : stats.slowest())
    json["slowest"].push_back(timingAsJson(timing));
  return json;
}

bool writeFrameStats(const engine::FrameStats& stats, const std::filesystem::path& path,
                     std::string& why) {
  const Outcome written = writeTextFile(path, jsonText(frameStatsAsJson(stats)));
  if (written.kind == Outcome::Kind::Held) return true;
  why = written.why;
  return false;
}

}  // namespace harness
