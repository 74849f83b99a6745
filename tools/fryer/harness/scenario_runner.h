#pragma once

#include "command_table.h"
#include "session.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace harness {

/// Exit statuses of a scenario run.
enum ScenarioStatus { kAllHeld = 0, kExpectationFailed = 1, kLineNotRun = 2 };

/// Runs the scenario in `script` line by line in a new session and stops at the first line
/// that fails or cannot be run, which is reported on `report` with its number, the line and
/// what was expected and found, or why it could not run. A run that holds throughout ends with
/// a one-line summary on `summary`. With `frameStatsFile`, the session times its frames and
/// their statistics are written there when the run ends, however it ended; a file that cannot
/// be written makes the run one that could not be run.
/// What one line of a scenario came to: held (also an empty line or a comment, which runs no
/// command), or why not, in the words of the run's report, with `label` (FILE:LINE) first.
struct LineOutcome {
  ScenarioStatus status = kAllHeld;
  bool ranCommand = false;
  std::string report;
};
LineOutcome runScenarioLine(const CommandTable& table, Session& session, const std::string& line,
                            const std::string& label);

ScenarioStatus runScenarioFile(const std::filesystem::path& script, const Session::Options& options,
                               std::ostream& summary, std::ostream& report,
                               const std::filesystem::path& frameStatsFile = {});

}  // namespace harness
