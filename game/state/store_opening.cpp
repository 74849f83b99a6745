/*
 * Takes the data folder's lock, opens the store's file and, when a fresh start is asked for, moves
 * the old file out of the way first. `startAnew` closes the shared store, renames what stands at
 * the path and then goes through `open`, as a first launch does. The lock is kept in `lock_` once
 * taken, so later calls reuse it. An empty result means the store is open.
 */
#include "state/store_opening.h"

#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "engine/log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "StoreOpening";
/// SQLite's journal files beside the store: set aside with it, they keep its last changes.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm"};

bool isTaken(const fs::path& path) {
  // The link itself is looked at, so a dangling link counts as taken; so does a path that cannot
  // be examined, since only a definite "not found" frees a name.
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

/// A name beside `file` that nothing has taken yet.
fs::path freeAsideName(const fs::path& file, int64_t deviceTime, const char* why) {
  const fs::path first =
      file.parent_path() / StoreOpening::setAsideName(file.filename().string(), deviceTime, why);
  fs::path candidate = first;
  // Two stores set aside within one second would share a stamp: the second gets "-2" after the
  // first name, the third "-3".
  for (int again = 2; isTaken(candidate); ++again) {
    candidate = first.string() + "-" + std::to_string(again);
  }
  return candidate;
}

std::optional<engine::StoreProblem> setAside(const fs::path& file, const fs::path& aside) {
  std::error_code error;
  fs::rename(file, aside, error);
  // The store moves before its journals, so a failure here leaves all of them together under the
  // old name.
  if (error) {
    return engine::StoreProblem{
        engine::StoreProblem::Kind::Failed, file.string(),
        "cannot set it aside as " + aside.string() + ": " + error.message()};
  }
  for (const char* suffix : kJournalSuffixes) {
    const fs::path journal = file.string() + suffix;
    // SQLite looks for a journal under its database's full name plus the suffix, so the suffix
    // follows the whole new name.
    if (isTaken(journal)) fs::rename(journal, aside.string() + suffix, error);
  }
  engine::log(kTag, "the store " + file.string() + " is kept as " + aside.string());
  return std::nullopt;
}

}  // namespace

std::optional<engine::StoreProblem> StoreOpening::open(const std::string& storePath) {
  if (!lock_) {
    engine::StoreProblem refused;
    lock_ = engine::DataFolderLock::take(fs::path(storePath).parent_path().string(), refused);
    if (!lock_) {
      engine::log(kTag, "cannot take the data folder: " + refused.describe());
      return refused;
    }
  }
  engine::KvStore& store = engine::KvStore::shared();
  if (store.open(storePath)) return std::nullopt;
  return store.problem();
}

std::optional<engine::StoreProblem> StoreOpening::startAnew(const std::string& storePath,
                                                            const char* why) {
  const fs::path file(storePath);
  engine::KvStore::shared().close();
  if (isTaken(file)) {
    if (auto failed = setAside(file, freeAsideName(file, engine::DeviceClock::now(), why))) {
      return failed;
    }
  }
  return open(storePath);
}

std::string StoreOpening::setAsideName(const std::string& fileName, int64_t deviceTime,
                                       const char* why) {
  const std::tm when = engine::DeviceClock::localTime(deviceTime);
  char stamp[32];
  // `tm_year` counts from 1900 and `tm_mon` from 0: 123, 10 and 14 give "20231114".
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
  return fileName + "." + why + "-" + stamp;
}
