#pragma once

// Faults of the file system for tests, played inside the test process: a disk that is full
// and a folder that cannot be written, even for a test run as root.
#include <csignal>
#include <fcntl.h>
#include <linux/capability.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace file_faults {

/// While it lives, every write that would make a file bigger fails as on a full disk (a file
/// size limit of 0, its signal ignored so that the write reports an error instead).
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit none = saved_;
    none.rlim_cur = 0;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &savedAction_);
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  struct sigaction savedAction_ {};
};

/// While it lives, the calling thread is held to the files' permissions like any user: a
/// root's power to write where the permissions forbid it is set aside (and restored after).
class PermissionsHold {
 public:
  PermissionsHold() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct held[2] = {saved_[0], saved_[1]};
    held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
    syscall(SYS_capset, &header_, held);
  }
  ~PermissionsHold() { syscall(SYS_capset, &header_, saved_); }
  PermissionsHold(const PermissionsHold&) = delete;
  PermissionsHold& operator=(const PermissionsHold&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

/// A pipe at `path`: opening it to read waits for ever for a writer, reading it never ends.
inline bool makePipe(const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

/// A file claiming `bytes` that takes no room on disk (all one hole): read whole, it costs
/// that much memory and time.
inline bool makeSparseFile(const std::string& path, off_t bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool made = ::ftruncate(fd, bytes) == 0;
  ::close(fd);
  return made;
}

}  // namespace file_faults
