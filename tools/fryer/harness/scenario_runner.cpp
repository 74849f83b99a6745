/*
 * Plays a scenario script against one session and turns the result into an exit status.
 * runScenarioFile opens the script, then the session, and passes both to runLines, which builds
 * the command table once and feeds it each line through runScenarioLine. That function splits the
 * line into words, resolves them to a command, calls its handler and words the report for whatever
 * did not hold. Lines share the session, so each one acts on the world the earlier ones left.
 */
#include "scenario_runner.h"

#include "command_sets.h"
#include "frame_stats_file.h"
#include "tokenizer.h"

#include <exception>
#include <fstream>
#include <ostream>
#include <sstream>

namespace harness {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string lineLabel(const std::filesystem::path& script, int number) {
  return script.filename().string() + ":" + std::to_string(number);
}

ScenarioStatus runLines(std::istream& in, const std::filesystem::path& script, Session& session,
                        std::ostream& summary, std::ostream& report) {
  const CommandTable table = buildCommandTable();
  std::string line;
  int number = 0;
  int commands = 0;
  while (std::getline(in, line)) {
    ++number;
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    const LineOutcome outcome = runScenarioLine(table, session, line, lineLabel(script, number));
    // The first line that does not hold ends the run without a summary, since later lines would
    // build on a state the script did not expect.
    if (outcome.status != kAllHeld) {
      report << outcome.report;
      return outcome.status;
    }
    if (outcome.ranCommand) ++commands;
  }
  summary << script.filename().string() << ": all " << commands << " commands held\n";
  return kAllHeld;
}

}  // namespace

LineOutcome runScenarioLine(const CommandTable& table, Session& session, const std::string& line,
                            const std::string& label) {
  LineOutcome result;
  std::ostringstream report;
  const TokenizedLine tokens = tokenizeLine(line);
  if (tokens.error) {
    report << label << ": cannot read: " << line << "\n  " << *tokens.error << "\n";
    return {kLineNotRun, false, report.str()};
  }
  // Nothing to run still counts as held, but ranCommand stays false, so the line is left out of
  // the summary's count.
  if (tokens.words.empty()) return result;
  std::string why;
  auto command = table.resolve(tokens.words, why);
  if (!command) {
    report << label << ": cannot read: " << line << "\n  " << why << "\n";
    return {kLineNotRun, false, report.str()};
  }
  Outcome outcome;
  // An exception from a handler is reported as a line that could not run, so it neither passes for
  // a failed expectation nor ends the program.
  try {
    outcome = command->spec->handler(session, command->arguments);
  } catch (const std::exception& error) {
    outcome = Outcome::error(error.what());
  }
  if (outcome.kind == Outcome::Kind::Failed) {
    report << label << ": expectation failed: " << line << "\n  expected: " << outcome.expected
           << "\n  found:    " << outcome.found << "\n";
    return {kExpectationFailed, true, report.str()};
  }
  if (outcome.kind == Outcome::Kind::Error) {
    report << label << ": cannot run: " << line << "\n  " << outcome.why << "\n";
    return {kLineNotRun, true, report.str()};
  }
  return {kAllHeld, true, ""};
}

ScenarioStatus runScenarioFile(const std::filesystem::path& script, const Session::Options& options,
                               std::ostream& summary, std::ostream& report,
                               const std::filesystem::path& frameStatsFile) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    report << script.string() << ": cannot read the scenario\n";
    return kLineNotRun;
  }
  Session::Options sessionOptions = options;
  // A statistics file turns timing on even when the options did not, which also makes the session
  // paint each frame and run at real speed.
  sessionOptions.timeFrames = options.timeFrames || !frameStatsFile.empty();
  std::string why;
  std::unique_ptr<Session> session = Session::open(sessionOptions, why);
  if (!session) {
    report << script.string() << ": " << why << "\n";
    return kLineNotRun;
  }
  const ScenarioStatus status = runLines(in, script, *session, summary, report);
  if (frameStatsFile.empty()) return status;
  // Reached after a failed run too. A write error replaces the run's own status, so a failed
  // expectation (1) then ends as 2.
  if (!writeFrameStats(session->frameStats(), frameStatsFile, why)) {
    report << script.string() << ": " << why << "\n";
    return kLineNotRun;
  }
  return status;
}

}  // namespace harness
