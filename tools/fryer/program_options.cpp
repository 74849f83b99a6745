/*
 * Turns the command line into a ProgramOptions in two stages. A loop first records each argument,
 * and then the backend, headless and window choices are reconciled and checked against the script.
 * Errors do not stop the parse: each adds a line to problems, so one run can report several, and
 * the caller must look at that list before using the rest. The second stage depends on its order,
 * because the later checks read flags that the backend choice may have set.
 */
#include "program_options.h"

#include "backend_choices.h"

#include <charconv>
#include <string_view>

namespace {

/// Options with a value that InstallSettings reads.
bool isInstallOption(std::string_view argument) {
  return argument == "--server" || argument == "--settings";
}

/// A whole number of at least 1, or nothing.
std::optional<int64_t> positiveCount(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used, so "12x" is refused, as are 0, negative numbers and numbers too
  // large for 64 bits.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// Returns a reference into the options so that the caller can assign to it. Names other than the
// first two end up at frameStats, so the caller has to check the name beforehand.
std::optional<std::filesystem::path>& pathOption(ProgramOptions& options, std::string_view name) {
  if (name == "--script") return options.script;
  if (name == "--data") return options.dataFolder;
  return options.frameStats;
}

}  // namespace

ProgramOptions ProgramOptions::parse(int argc, const char* const* argv) {
  ProgramOptions options;
  // InstallSettings goes over the same arguments by itself; the loop below only has to step over
  // the ones it owns.
  options.install = InstallSettings::readCommandLine(argc, argv);
  std::string backend;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // Tells only that another argument follows; that argument is taken as the value even if it
    // begins with dashes.
    const bool hasValue = i + 1 < argc;
    if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--window") {
      options.scenarioInWindow = true;
    } else if (argument == "--script" || argument == "--data" || argument == "--frame-stats") {
      if (!hasValue) {
        options.problems.push_back(std::string(argument) + " needs a value");
        continue;
      }
      pathOption(options, argument) = argv[++i];
    } else if (argument == "--transfer-postgres") {
      if (!hasValue) {
        options.problems.push_back("--transfer-postgres needs a value");
        continue;
      }
      options.transferPostgres = argv[++i];
    } else if (argument == "--backend") {
      if (!hasValue) {
        options.problems.push_back("--backend needs a value (" + harness::backendNames() + ")");
        continue;
      }
      backend = argv[++i];
      if (harness::findBackend(backend) == nullptr) {
        options.problems.push_back("unknown backend \"" + backend + "\" (" +
                                   harness::backendNames() + ")");
      }
    } else if (argument == "--quit-after-frames") {
      // A bad value is consumed along with the option, so "--quit-after-frames x" gives one
      // problem and "x" is not reported again as unknown.
      options.quitAfterFrames = hasValue ? positiveCount(argv[++i]) : std::nullopt;
      if (!options.quitAfterFrames) {
        options.problems.push_back("--quit-after-frames needs a whole number of at least 1");
      }
    } else if (isInstallOption(argument)) {
      // Skips the value too, which would otherwise be reported as an unknown argument.
      if (hasValue) ++i;
    } else if (argument == "--log") {
      options.echoLog = true;
    } else if (argument == "--commands") {
      options.listCommands = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else {
      options.problems.push_back("unknown argument \"" + std::string(argument) + "\"");
    }
  }
  // Runs before the default is filled in, while an empty name still means that "--backend" was not
  // given.
  if (!backend.empty() && ((options.headless && backend != "headless") ||
                           (options.scenarioInWindow && backend != "sdl"))) {
    options.problems.push_back("--backend " + backend + " and " +
                               (options.headless ? "--headless" : "--window") + " disagree");
  }
  // A default names the backend but leaves the flags alone. With "--script FILE" only, the backend
  // becomes "headless" while headless stays false, so the last check below still asks for a mode.
  if (backend.empty()) {
    backend =
        options.headless || (options.script && !options.scenarioInWindow) ? "headless" : "sdl";
  } else if (options.script && backend == "sdl") {
    // An explicit backend stands in for the missing mode flag, so "--backend sdl --script FILE"
    // passes the checks below just as "--window" would. Without a script neither flag is set,
    // which lets "--backend headless" play the game without a window.
    options.scenarioInWindow = true;
  } else if (options.script && backend == "headless") {
    options.headless = true;
  }
  options.backend = backend;
  // Listing commands needs no scenario, so "--headless --commands" is accepted.
  if (options.headless && !options.script && !options.listCommands) {
    options.problems.push_back("--headless needs --script FILE");
  }
  if (options.quitAfterFrames && (options.headless || options.script)) {
    options.problems.push_back("--quit-after-frames runs only with the window");
  }
  // One chain, so at most one of these three problems is added for a command line.
  if (options.scenarioInWindow && options.headless) {
    options.problems.push_back("--window and --headless exclude each other");
  } else if (options.scenarioInWindow && !options.script) {
    options.problems.push_back("--window needs --script FILE");
  } else if (options.script && !options.headless && !options.scenarioInWindow) {
    options.problems.push_back("--script runs only with --headless or --window");
  }
  return options;
}

std::string ProgramOptions::usage() {
  return "usage: fryer [--data DIR] [--server URL] [--settings FILE] [--quit-after-frames N]\n"
         "             [--frame-stats FILE] [--transfer-postgres CONNINFO] [--backend NAME]\n"
         "         opens the game's window (and closes it after N frames); --backend headless\n"
         "         plays it without one\n"
         "       fryer --headless --script FILE [--data DIR] [--log] [--frame-stats FILE]\n"
         "             [--transfer-postgres CONNINFO] [--settings FILE]\n"
         "         runs a scenario without a window (exit 0: all held, 1: an expectation\n"
         "         failed, 2: a line could not be read or run)\n"
         "       fryer --window --script FILE [...]\n"
         "         runs the scenario the same way, drawn in a window\n"
         "         (--backend sdl or headless says the same as --window or --headless)\n"
         "       fryer --commands\n"
         "         lists the commands of the scenario language\n"
         "  --frame-stats FILE writes the wall time of the frames by screen as JSON at the end;\n"
         "  a scenario then paints every frame and runs at the frame rate in real time\n";
}
