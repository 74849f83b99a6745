/*
 * Puts two faults on the store and takes them back: a file-size limit of 0 for the whole process,
 * and a second SQLite connection that keeps a write transaction open. Asking for the state a fault
 * is already in changes nothing, so `liftAll` may run with none, one or both in place.
 */
#include "store_faults.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace harness {

StoreFaults::~StoreFaults() { liftAll(); }

void StoreFaults::liftAll() {
  std::string ignored;
  holdStore(false, "", ignored);
  setDiskFull(false, ignored);
}

bool StoreFaults::setDiskFull(bool full, std::string& why) {
  if (full == diskFull_) return true;
  if (full) {
    getrlimit(RLIMIT_FSIZE, &freeLimit_);
    rlimit none = freeLimit_;
    // Only the soft limit drops. The hard limit stays, which is what allows the process to raise
    // the soft one again.
    none.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) {
      why = std::string("cannot limit the size of files: ") + std::strerror(errno);
      return false;
    }
    // A write past the limit then fails with an error, as on a full disk, instead of ending
    // the process.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &freeAction_);
  } else {
    // The limit goes up before the old signal action returns, so no write meets the limit with
    // SIGXFSZ active.
    setrlimit(RLIMIT_FSIZE, &freeLimit_);
    sigaction(SIGXFSZ, &freeAction_, nullptr);
  }
  diskFull_ = full;
  return true;
}

bool StoreFaults::holdStore(bool hold, const std::string& path, std::string& why) {
  if (hold == (holder_ != nullptr)) return true;
  if (!hold) {
    sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder_);
    holder_ = nullptr;
    return true;
  }
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  // IMMEDIATE takes the write lock now, not at a first write. The flags leave out CREATE, so a
  // missing file is an error.
  if (sqlite3_open_v2(path.c_str(), &holder_, flags, nullptr) != SQLITE_OK ||
      sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    why = "cannot hold " + path + ": " + sqlite3_errmsg(holder_);
    sqlite3_close(holder_);
    holder_ = nullptr;
    return false;
  }
  return true;
}

}  // namespace harness
