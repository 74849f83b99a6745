/*
 * Copies a picture by reading it whole into memory and writing it to a newly created file. The
 * source is read and the folder made before a name is claimed, so a failure in those steps leaves
 * no empty file behind. Creating the file is also what settles its name, and the bytes go to the
 * descriptor from that very step. When writing or closing fails, the partial file is unlinked.
 */
#include "picture_saver.h"

#include "engine/file_utils.h"
#include "engine/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace desktop_host {
namespace {

constexpr const char* kTag = "DesktopHost";
// Bounds the search, so a crowded folder ends in a log line.
constexpr int kMostNames = 10000;

// Attempt 1 keeps the name and attempt 3 turns "shot.png" into "shot-3.png". Only the last
// extension is split off: "a.tar.gz" becomes "a.tar-2.gz".
std::filesystem::path candidateName(const std::filesystem::path& original, int attempt) {
  if (attempt == 1) return original;
  return original.stem().string() + "-" + std::to_string(attempt) + original.extension().string();
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
  std::size_t done = 0;
  // `write` may take fewer bytes than asked: of 10 bytes it may take 6, and the next round sends
  // the other 4.
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before anything was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

/// Creates a file that did not exist, choosing the first free name. -1 when none can be made.
int createFreshFile(const std::filesystem::path& folder, const std::filesystem::path& original,
                    std::filesystem::path& chosen) {
  for (int attempt = 1; attempt <= kMostNames; ++attempt) {
    chosen = folder / candidateName(original, attempt);
    // O_EXCL also refuses a symbolic link standing at the name, dangling or not.
    const int fd = ::open(chosen.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    // Only a taken name leads to another try; other errors, such as a full disk, end the search.
    if (errno != EEXIST) {
      engine::log(kTag, "cannot create " + chosen.string() + ": " + std::strerror(errno));
      return -1;
    }
  }
  engine::log(kTag, "no free name for " + original.string() + " in " + folder.string());
  return -1;
}

}  // namespace

std::optional<std::filesystem::path> savePictureInto(const std::filesystem::path& source,
                                                     const std::filesystem::path& folder) {
  const std::filesystem::path original = source.filename();
  auto bytes = engine::FileUtils::instance().readFile(source.string());
  // A path ending in a slash has an empty file name, and "." or ".." would name a folder, so none
  // of them can name the copy.
  if (original.empty() || original == "." || original == ".." || !bytes) {
    engine::log(kTag, "cannot read the picture " + source.string());
    return {};
  }
  std::error_code error;
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::log(kTag, "cannot create " + folder.string() + ": " + error.message());
    return {};
  }
  std::filesystem::path chosen;
  const int fd = createFreshFile(folder, original, chosen);
  if (fd < 0) return {};
  const bool written = writeAll(fd, *bytes);
  // Closed even after a failed write, so the descriptor does not leak; `close` can also be the
  // first to report a delayed write error.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(chosen.c_str());
    engine::log(kTag, "cannot write " + chosen.string());
    return {};
  }
  engine::log(kTag, "picture saved as " + chosen.string());
  return chosen;
}

}  // namespace desktop_host
