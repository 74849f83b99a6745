#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the command line of `fryer` asks for. The install options ("--server URL",
/// "--settings FILE") are read by InstallSettings and only passed over here.
struct ProgramOptions {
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
  bool listCommands = false;
  bool help = false;
  /// One line for each argument that cannot be used.
  std::vector<std::string> problems;

  static ProgramOptions parse(int argc, const char* const* argv);
  static std::string usage();
};
