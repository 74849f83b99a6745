#pragma once

#include "engine/frame_stats.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace harness {

/// The statistics as one JSON object: the whole run's summary (frames, p50_ms, p95_ms,
/// p99_ms, worst_ms, over_16_7_ms, over_33_ms), the same under "screens" for each screen
/// class, and "slowest": the slowest frames with the parts of their time.
nlohmann::json frameStatsAsJson(const engine::FrameStats& stats);

/// Writes `frameStatsAsJson(stats)` to `path`; false with `why` set when it cannot.
bool writeFrameStats(const engine::FrameStats& stats, const std::filesystem::path& path,
                     std::string& why);

}  // namespace harness
