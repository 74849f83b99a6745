/*
 * Spawns a program with its output sent into a pipe and gathers that output on a reader thread.
 * The mutex guards the text and flags the reader shares with the callers, and the condition
 * variable wakes a caller waiting for a line. The end of the output stops the reader, releases the
 * waiters and turns a later kill() into a no-op.
 */
#include "scenario_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ScenarioProcess::ScenarioProcess(const std::filesystem::path& program,
                                 const std::vector<std::string>& arguments) {
  int pipeEnds[2];
  // Close-on-exec keeps the raw pipe ends out of the program, while the copies dup2 makes stay
  // open as its stdout and stderr.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);

  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, words[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (pid_ <= 0) {
    ::close(pipeEnds[0]);
    return;
  }
  reader_ = std::thread([this, fd = pipeEnds[0]] { readOutput(fd); });
}

ScenarioProcess::~ScenarioProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    wait();
  }
}

void ScenarioProcess::readOutput(int fd) {
  char buffer[4096];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    std::lock_guard lock(mutex_);
    output_.append(buffer, std::size_t(got));
    changed_.notify_all();
  }
  ::close(fd);
  std::lock_guard lock(mutex_);
  outputClosed_ = true;
  closedAt_ = std::chrono::steady_clock::now();
  changed_.notify_all();
}

bool ScenarioProcess::waitForOutput(std::string_view text, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // A closed output ends the wait as well, so the text is looked for once more: the close alone is
  // no success.
  return changed_.wait_for(lock, limit, [&] {
    return output_.find(text) != std::string::npos || outputClosed_;
  }) && output_.find(text) != std::string::npos;
}

void ScenarioProcess::kill() {
  std::lock_guard lock(mutex_);
  if (pid_ <= 0 || outputClosed_) return;
  ::kill(pid_, SIGKILL);
  killSent_ = true;
}

ScenarioProcess::Ending ScenarioProcess::wait() {
  Ending ending;
  if (pid_ <= 0) return ending;
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // Joining lets the reader drain the pipe, so the output and closing time are complete when
  // copied. With pid_ cleared, a second wait() returns a default Ending.
  if (reader_.joinable()) reader_.join();
  std::lock_guard lock(mutex_);
  // Having sent the signal is not enough: a process that exited by itself first keeps killed false
  // and reports its exit status.
  ending.killed = killSent_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  ending.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ending.output = output_;
  ending.endedAt = closedAt_;
  return ending;
}
