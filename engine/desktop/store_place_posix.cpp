#include "store_place.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using Kind = StoreProblem::Kind;

std::string systemError(int error) { return std::strerror(error); }

// The process's effective rights decide, as for the writes that follow: a process that gave up
// its privileges is refused even when its real user could write.
bool canAccess(const std::string& path, int mode) {
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

std::optional<StoreProblem> checkFolder(const std::string& file, const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    return StoreProblem{Kind::Failed, file, "the folder " + folder + ": " + systemError(errno)};
  }
  if (!S_ISDIR(info.st_mode)) {
    return StoreProblem{Kind::Failed, file, folder + " is not a folder"};
  }
  // The journal files beside the store are made in the folder, so it must be writable too.
  if (!canAccess(folder, W_OK | X_OK)) {
    return StoreProblem{Kind::ReadOnly, file, "the folder " + folder + ": " + systemError(errno)};
  }
  return std::nullopt;
}

/// SQLite's files beside the store: opened by it without a look at what they are, so a pipe
/// there would let the store open and then fail every write.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

std::optional<StoreProblem> checkJournals(const std::string& path) {
  for (const char* suffix : kJournalSuffixes) {
    const std::string journal = path + suffix;
    struct stat info {};
    if (::stat(journal.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;
      return StoreProblem{Kind::Failed, journal, systemError(errno)};
    }
    if (!S_ISREG(info.st_mode)) {
      return StoreProblem{
          Kind::NotAFile, journal,
          S_ISDIR(info.st_mode) ? "a folder is in its place" : "a special file is in its place"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<StoreProblem> checkStorePlace(const std::string& path) {
  const std::filesystem::path file(path);
  const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
  if (auto problem = checkFolder(path, folder)) return problem;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return checkJournals(path);
    return StoreProblem{Kind::Failed, path, systemError(errno)};
  }
  if (S_ISDIR(info.st_mode)) return StoreProblem{Kind::NotAFile, path, "a folder is in its place"};
  if (!S_ISREG(info.st_mode)) {
    return StoreProblem{Kind::NotAFile, path, "a special file is in its place"};
  }
  if (!canAccess(path, R_OK | W_OK)) return StoreProblem{Kind::ReadOnly, path, systemError(errno)};
  return checkJournals(path);
}

}  // namespace engine
