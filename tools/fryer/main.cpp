// fryer: the game in a window, or a scenario run without one.
#include "command_sets.h"
#include "program_options.h"
#include "scenario_runner.h"
#include "window_program.h"

#include <iostream>

namespace {

int listCommands() {
  const harness::CommandTable table = harness::buildCommandTable();
  for (const auto& command : table.commands()) {
    std::cout << command.usage() << "\n    " << command.summary << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ProgramOptions options = ProgramOptions::parse(argc, argv);
  // Help is answered before problems are looked at, so "--help" beside an unknown argument still
  // prints the usage and returns 0.
  if (options.help) {
    std::cout << ProgramOptions::usage();
    return 0;
  }
  if (!options.problems.empty()) {
    for (const auto& problem : options.problems) std::cerr << "fryer: " << problem << "\n";
    std::cerr << ProgramOptions::usage();
    return harness::kLineNotRun;
  }
  // Tested before the script, so "--commands" lists the commands even when a scenario is named
  // too.
  if (options.listCommands) return listCommands();
  if (!options.script) return runWindowProgram(options);

  // A script is certain to be set from here on. Options that were not given are passed on as empty
  // paths or strings, and the result of the scenario run becomes the exit status.
  harness::Session::Options session;
  session.dataFolder = options.dataFolder.value_or(std::filesystem::path());
  session.echoLog = options.echoLog;
  session.transferPostgres = options.transferPostgres.value_or("");
  session.backend = options.backend;
  session.settingsFile = options.install.settingsFile.value_or("");
  return harness::runScenarioFile(*options.script, session, std::cout, std::cerr,
                                  options.frameStats.value_or(std::filesystem::path()));
}
