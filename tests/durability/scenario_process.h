#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

/// The fryer program running a scenario in a process of its own, its output (stdout and
/// stderr together) gathered by a reader thread, so the test can wait for a line and then end
/// the process as a crash would, with SIGKILL.
class ScenarioProcess {
 public:
  struct Ending {
    bool killed = false;  ///< ended by our SIGKILL
    int exitStatus = -1;  ///< when it ended by itself
    std::string output;
    std::chrono::steady_clock::time_point endedAt;
  };

  /// Starts `program` with `arguments`; check `started()`.
  ScenarioProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  /// Kills and reaps a process still running.
  ~ScenarioProcess();
  ScenarioProcess(const ScenarioProcess&) = delete;
  ScenarioProcess& operator=(const ScenarioProcess&) = delete;

  bool started() const { return pid_ > 0; }
  /// Waits until the output holds `text`; false when the process closed its output first or
  /// `limit` passed.
  bool waitForOutput(std::string_view text, std::chrono::milliseconds limit);
  /// SIGKILL, unless the process has already closed its output (it has ended or is ending).
  void kill();
  /// Reaps the process.
  Ending wait();

 private:
  void readOutput(int fd);

  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string output_;
  bool outputClosed_ = false;
  bool killSent_ = false;
  std::chrono::steady_clock::time_point closedAt_;
};
