#include "engine/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string& folder,
                                                     StoreProblem& problem) {
  using Kind = StoreProblem::Kind;
  // The folder, not a file in it: a lock file deleted or replaced while a game runs would let
  // a second copy take a new one. Close-on-exec: a program the game starts (the URL opener)
  // must not inherit the lock.
  const std::string place = folder.empty() ? "." : folder;
  const int handle = ::open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) {
    problem = {Kind::Failed, folder, "the data folder: " + std::string(std::strerror(errno))};
    return nullptr;
  }
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(handle);
    problem = error == EWOULDBLOCK
                  ? StoreProblem{Kind::InUse, folder, "another process holds the data folder"}
                  : StoreProblem{Kind::Failed, folder, std::strerror(error)};
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(handle));
}

DataFolderLock::~DataFolderLock() { ::close(handle_); }

}  // namespace engine
