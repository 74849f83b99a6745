/*
 * Finds resource files by name, and reads and writes whole files. A name is tried in each search
 * folder in order and then in the root, and a hit is cached until the root or the search paths
 * change. If nothing is found, an optional source may supply the file, after which the search runs
 * once more. The mutex guards the settings and the cache, and it is not held while the source runs
 * or file contents are read.
 */
#include "engine/file_utils.h"

#include "engine/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

bool isRegularFile(const fs::path& path) {
  // With an error code, a missing or unreachable path counts as not a file instead of throwing.
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string currentDirectory() {
  std::error_code error;
  return fs::current_path(error).string();
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write may take only part of the data, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

/// Up to `limit` bytes of an open file; nothing, with `why`, when it holds more or a read
/// fails.
std::optional<std::string> readAtMost(int descriptor, std::size_t limit, std::string& why) {
  // One byte beyond the limit is asked for, so an oversized file shows itself without being read
  // whole. With a limit of 1024, 1024 bytes pass and a 1025th causes a refusal.
  std::string text(limit + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t got = ::read(descriptor, text.data() + size, text.size() - size);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      return std::nullopt;
    }
    size += static_cast<std::size_t>(got);
  }
  if (size > limit) {
    why = "larger than " + std::to_string(limit / 1024) + " KiB";
    return std::nullopt;
  }
  text.resize(size);
  return text;
}

/// What kind of thing `mode` is, for a message about a path that is not a regular file.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::setResourceRoot(const std::string& dir) {
  std::lock_guard lock(mutex_);
  root_ = dir;
  // Cached paths were found under the old root and could now point to the wrong file.
  found_.clear();
}

std::string FileUtils::resourceRoot() const {
  std::lock_guard lock(mutex_);
  return root_.empty() ? currentDirectory() : root_;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  std::lock_guard lock(mutex_);
  searchPaths_ = std::move(paths);
  found_.clear();
}

void FileUtils::addSearchPath(const std::string& dir) {
  std::lock_guard lock(mutex_);
  searchPaths_.push_back(dir);
  found_.clear();
}

std::vector<std::string> FileUtils::searchPaths() const {
  std::lock_guard lock(mutex_);
  return searchPaths_;
}

// Takes no lock itself: the caller must hold the mutex, as find does. With root /app and search
// path hd, the result is /app/hd and then /app. An absolute search path replaces the root when
// joined.
std::vector<std::string> FileUtils::lookupFolders() const {
  const fs::path root = root_.empty() ? currentDirectory() : root_;
  std::vector<std::string> folders;
  folders.reserve(searchPaths_.size() + 1);
  for (const auto& dir : searchPaths_) folders.push_back((root / dir).string());
  folders.push_back(root.string());
  return folders;
}

void FileUtils::setOnDemandSource(OnDemandSource source) {
  std::lock_guard lock(mutex_);
  onDemand_ = std::move(source);
}

std::string FileUtils::resolve(const std::string& name) const {
  if (name.empty()) return {};
  if (std::string full = find(name); !full.empty()) return full;
  OnDemandSource source;
  {
    std::lock_guard lock(mutex_);
    // The source is copied and called without the lock, since it may take long or call back into
    // this object.
    source = onDemand_;
  }
  // The source's answer alone is not enough: the file must then turn up in the normal search, or
  // the result is empty.
  return source && source(name) ? find(name) : std::string();
}

std::string FileUtils::find(const std::string& name) const {
  // Absolute names skip both the search folders and the cache.
  if (fs::path(name).is_absolute()) return isRegularFile(name) ? name : std::string();
  std::lock_guard lock(mutex_);
  if (auto hit = found_.find(name); hit != found_.end()) return hit->second;
  for (const auto& folder : lookupFolders()) {
    fs::path candidate = fs::path(folder) / name;
    if (isRegularFile(candidate)) {
      std::string full = candidate.lexically_normal().string();
      // Only hits are remembered. A name that was missing is searched again each time, so a file
      // that appears later is found.
      found_.emplace(name, full);
      return full;
    }
  }
  return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const { return resolve(name); }

bool FileUtils::isFileExist(const std::string& path) const { return !resolve(path).empty(); }

std::optional<std::vector<uint8_t>> FileUtils::readFile(const std::string& path) const {
  const std::string full = resolve(path);
  if (full.empty()) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> FileUtils::readRegularFile(const fs::path& path, std::size_t maxBytes,
                                                      std::string& why) {
  // Opened without blocking: opening a pipe with no writer would wait for one.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> text;
  struct stat info {};
  // The type is asked of the open descriptor, not the path, so the check and the read concern the
  // same file even if the path is replaced in between.
  if (::fstat(descriptor, &info) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = std::string("it is ") + kindOf(info.st_mode);
  } else {
    text = readAtMost(descriptor, maxBytes, why);
  }
  ::close(descriptor);
  return text;
}

bool FileUtils::writeFile(const std::string& path, std::span<const uint8_t> bytes) const {
  // The temporary file sits beside the target so that the rename stays within one file system and
  // replaces the old file in one step. A reader of the path sees the old content or the new, not a
  // half-written file.
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log("FileUtils", "cannot write " + path);
    return false;
  }
  // The data is flushed before the rename; otherwise a power loss could leave the new name on a
  // file whose content never reached the disk.
  const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // A failed write removes the temporary file and leaves the existing target as it was.
    std::remove(temporary.c_str());
    log("FileUtils", "cannot write " + path);
    return false;
  }
  return true;
}

void FileUtils::setWritableDataPath(const std::string& dir) {
  std::lock_guard lock(mutex_);
  writablePath_ = dir;
}

std::string FileUtils::writableDataPath() const {
  std::lock_guard lock(mutex_);
  return writablePath_.empty() ? currentDirectory() : writablePath_;
}

}  // namespace engine
