#pragma once

#include "state/install_settings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the command line of `fryer` asks for, parsed once; the install options ("--server URL",
/// "--settings FILE") as InstallSettings reads them.
struct ProgramOptions {
  /// The backend's name in `harness::backendChoices()`: "--backend NAME", "headless" for
  /// "--headless", "sdl" for "--window"; else "sdl", or "headless" for a scenario.
  std::string backend;
  bool headless = false;
  std::optional<std::filesystem::path> script;
  /// The scenario is drawn in a window instead of the headless canvas.
  bool scenarioInWindow = false;
  /// Frame statistics are written here at the end of the run.
  std::optional<std::filesystem::path> frameStats;
  /// Keeps the store and the host's files in this folder.
  std::optional<std::filesystem::path> dataFolder;
  /// The embedded server keeps its transfer codes in this PostgreSQL (a libpq connection
  /// string) instead of the data folder, so that several programs share them.
  std::optional<std::string> transferPostgres;
  /// Copies the game's log to stderr during a scenario.
  bool echoLog = false;
  /// The window closes by itself after this many frames (for measuring start-up and memory).
  std::optional<int64_t> quitAfterFrames;
  InstallSettings::CommandLine install;
  bool listCommands = false;
  bool help = false;
  /// One line for each argument that cannot be used.
  std::vector<std::string> problems;

  static ProgramOptions parse(int argc, const char* const* argv);
  static std::string usage();
};
