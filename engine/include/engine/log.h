#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// --- Logging: safe from any thread. -------------------------------------------------------
/// Writes "TAG: line" to stderr and to the in-memory capture.
void log(std::string_view tag, std::string_view line);
/// Logs like `log` the first time `key` is seen in this process; later calls with the same key
/// are silent (for faults that would otherwise repeat every frame).
void logOnce(std::string_view key, std::string_view tag, std::string_view line);

/// `text` with what could disguise a log line escaped: control characters (C0, DEL, C1) and
/// the bidirectional marks and overrides as "\xNN" or "\u{NNNN}", as are bytes that are not
/// UTF-8. Everything else, Japanese text included, stays as it is.
std::string escapedForLog(std::string_view text);

/// The in-memory record of every logged line, read by tests and the headless harness. Each
/// line is kept as "TAG: line" with a sequence number that keeps rising across `clear()`, so
/// a reader can ask for what came after the last line it saw. Oldest lines are dropped beyond
/// `kCapacity`.
class LogCapture {
 public:
  static constexpr std::size_t kCapacity = 100000;

  static std::vector<std::string> lines();
  /// Lines whose sequence number is `sequence` or later.
  static std::vector<std::string> linesSince(uint64_t sequence);
  /// The sequence number the next line will get.
  static uint64_t nextSequence();
  static void clear();
  /// Forgets the keys of `logOnce`, so each may log again.
  static void resetOnce();
  /// Turns the stderr copy on or off (default on).
  static void setEchoToStderr(bool on);
  /// Whether lines are kept (default on, for tests and the harness); off, a program that runs
  /// for days keeps none, and the sequence numbers still rise.
  static void setKeeping(bool on);
};

}  // namespace engine
