#pragma once

#include "population.h"

#include <filesystem>
#include <string>
#include <vector>

namespace balance {

/// The 10th, 50th and 90th percentiles of one metric on one day across the players.
struct Band {
  double p10 = 0;
  double median = 0;
  double p90 = 0;
};
Band bandOf(const Population& population, Metric metric, int day);

/// The run as CSV: one line per style, day and metric with its band.
std::string csvOf(const std::vector<Population>& populations);
/// The days to each event per style, as a Markdown table.
std::string tableOf(const std::vector<Population>& populations);

/// The PNG files of a run, by file name, drawn with cairo: one plot per metric, every style's
/// median with its 10th-90th percentile band.
struct Plot {
  Metric metric;
  const char* fileName;
  const char* title;
};
const std::vector<Plot>& plots();
/// Draws `plot` to `path`; false with `why` when the file cannot be written.
bool drawPlot(const std::vector<Population>& populations, const Plot& plot,
              const std::filesystem::path& path, std::string& why);

/// Gives back the font caches the plots' lettering filled, so a run ends with nothing held.
void releasePlotFonts();

}  // namespace balance
