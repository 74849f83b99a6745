/*
 * Claims a data folder for one process by holding an exclusive flock on a file inside it. take()
 * returns an object that owns the open descriptor, or fills in the problem and returns null. The
 * lock lasts as long as that object, whose destructor closes the descriptor.
 */
#include "engine/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::string& folder,
                                                     StoreProblem& problem) {
  using Kind = StoreProblem::Kind;
  const std::string file = (std::filesystem::path(folder) / kFileName).string();
  // Close-on-exec: a program the game starts (the URL opener) must not inherit the lock.
  const int handle = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (handle < 0) {
    const int error = errno;
    const bool readOnly = error == EACCES || error == EPERM || error == EROFS;
    problem = {readOnly ? Kind::ReadOnly : Kind::Failed, folder,
               file + ": " + std::strerror(error)};
    return nullptr;
  }
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for its
  // holder.
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(handle);
    problem = error == EWOULDBLOCK
                  ? StoreProblem{Kind::InUse, folder, "another process holds " + file}
                  : StoreProblem{Kind::Failed, folder, file + ": " + std::strerror(error)};
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(handle));
}

DataFolderLock::~DataFolderLock() { ::close(handle_); }

}  // namespace engine
