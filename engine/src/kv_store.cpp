/*
 * Keeps typed values by key in memory, backed by an SQLite table. Opening checks the file and
 * loads every row of a known kind into the committed map; setters and removals only fill a pending
 * map, which reads consult first. A commit writes the pending changes in one transaction and moves
 * them to the committed map only once that has succeeded, so a failed commit can be repeated.
 * Closing, which the destructor and a new open also do, commits what is left. The last problem is
 * kept for the caller to ask about.
 */
#include "engine/kv_store.h"

#include "engine/log.h"
#include "store_place.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

// Sections:
//   helpers    SQL statements and their runner, SQLite errors as store problems, column
//              readers that keep a value in its kind's range
//   The file   open (with the folder's checks), load into the cache, commit the pending
//              writes in one transaction, close
//   Values     the cache: typed reads with their defaults, writes marked pending, keys

namespace engine {
namespace {

// The value column has no declared type, so SQLite stores each value in the class it was bound
// with; the kind column tells how to read it back.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kErase = "DELETE FROM kv WHERE key = ?1";
// The order matters: the opening check compares this list with the table's columns, name by name
// and in sequence.
const std::vector<std::string> kColumns{"key", "kind", "value"};

const char* kindName(KvStore::Kind kind) {
  // The order must follow the numbers of Kind, which are also the positions of the types in Value
  // and the numbers stored in the file. Reordering any of them would make existing stores read
  // wrongly.
  constexpr const char* names[] = {"bool", "int", "float", "double", "string", "bytes"};
  return names[static_cast<int>(kind)];
}

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// The first column of every row of `sql`; false when the query fails.
bool queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& values) {
  sqlite3_stmt* row = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &row, nullptr) != SQLITE_OK) return false;
  int step;
  while ((step = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    values.emplace_back(text ? text : "");
  }
  sqlite3_finalize(row);
  // The loop also stops on an error, so only a query that ran to its end counts; rows gathered
  // before a failure stay in the list.
  return step == SQLITE_DONE;
}

StoreProblem::Kind problemKind(int extendedCode, int systemError) {
  using Kind = StoreProblem::Kind;
  // The low byte of an extended code is its general code: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  switch (extendedCode & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Kind::Damaged;
    case SQLITE_FULL:
      return Kind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Kind::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Kind::Busy;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      break;
    default:
      return Kind::Failed;
  }
  // SQLite keeps the system's reason only for these two codes.
  if (systemError == EROFS || systemError == EACCES || systemError == EPERM) return Kind::ReadOnly;
  if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT) return Kind::DiskFull;
  // A write refused on a sound disk is a limit on room (space, quota, file size); the reason
  // is often gone by the time SQLite reports, unless the disk itself failed.
  if (extendedCode == SQLITE_IOERR_WRITE && systemError != EIO) return Kind::DiskFull;
  return Kind::Failed;
}

// NaN is kept as SQL NULL (SQLite stores no NaN); a NULL in a float row reads back as NaN.
double realFromColumn(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_NULL) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return sqlite3_column_double(row, column);
}

// A value written by another program may lie outside the kind's range: it reads as the nearest
// value in range (logged), never wrapped round to a number of the other sign.
int32_t intFromColumn(sqlite3_stmt* row, int column, const std::string& key) {
  const int64_t stored = sqlite3_column_int64(row, column);
  // 3000000000 reads as 2147483647, where a plain cast would give -1294967296.
  const int64_t clamped = std::clamp<int64_t>(stored, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
  if (clamped != stored) {
    log("KvStore", key + " holds " + std::to_string(stored) +
                       ", beyond the range of int; read as " + std::to_string(clamped));
  }
  return static_cast<int32_t>(clamped);
}

float floatFromColumn(sqlite3_stmt* row, int column, const std::string& key) {
  const double stored = realFromColumn(row, column);
  constexpr double kLargest = std::numeric_limits<float>::max();
  // NaN and the infinities have float forms of their own and pass through; only finite values that
  // are too large are clamped.
  if (!std::isfinite(stored) || std::abs(stored) <= kLargest) return static_cast<float>(stored);
  const double clamped = std::clamp(stored, -kLargest, kLargest);
  log("KvStore", key + " holds " + std::to_string(stored) +
                     ", beyond the range of float; read as the largest float of its sign");
  return static_cast<float>(clamped);
}

std::string textFromColumn(sqlite3_stmt* row, int column) {
  // The bytes are taken with their length, so a zero byte inside a text does not cut it short. A
  // null pointer stands for an empty or NULL column.
  const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
  const int size = sqlite3_column_bytes(row, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::vector<uint8_t> bytesFromColumn(sqlite3_stmt* row, int column) {
  const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(row, column));
  const int size = sqlite3_column_bytes(row, column);
  return data ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>();
}

template <class T>
bool sameBits(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    // Comparing bits makes NaN equal to itself, so setting it again is no change, and tells 0.0
    // from -0.0, so a change of sign is still written.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  } else {
    return a == b;
  }
}

}  // namespace

KvStore::KvStore() = default;

KvStore::~KvStore() { close(); }

KvStore& KvStore::shared() {
  static KvStore store;
  return store;
}

// --- The file. -------------------------------------------------------------------------------

bool KvStore::open(const std::string& path) {
  // Closing comes first so that changes waiting for the previous file are committed there.
  // Whatever could not be written is dropped by the clearing below and does not leak into the new
  // store.
  close();
  committed_.clear();
  pending_.clear();
  path_ = path;
  problem_.reset();
  // The place is judged before SQLite is called, because opening may create the file.
  if (auto misplaced = checkStorePlace(path)) return refuse(std::move(*misplaced));
  if (auto failed = openFile(path)) return refuse(std::move(*failed));
  return true;
}

bool KvStore::refuse(StoreProblem problem) {
  log("KvStore", "cannot open store " + problem.describe());
  // The file may be open already and the load may have stopped halfway, so both the handle and the
  // rows read so far are given up. After a refusal the store still works in memory, starting
  // empty.
  closeFile();
  committed_.clear();
  problem_ = std::move(problem);
  return false;
}

std::optional<StoreProblem> KvStore::openFile(const std::string& path) {
  // With NOMUTEX SQLite does not guard the connection, and this class has no lock either, so calls
  // must not overlap between threads.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // SQLite usually hands back a handle even when opening fails. The failure is read from it, and
  // refuse closes it.
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) return failure();
  sqlite3_busy_timeout(db_, kOpenBusyWaitMilliseconds);
  // SQLite falls back to a read-only connection when it may not write. Without this check the
  // trouble would show only later, as a failed write.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    return StoreProblem{StoreProblem::Kind::ReadOnly, path, "the file opens only for reading"};
  }
  // This must precede the journal setting and the schema, which are the first statements that can
  // change the file.
  if (auto unusable = checkContent()) return unusable;
  // The chain stops at the first failure, so the connection still holds that step's error when
  // failure() reads it. The table must exist before the two statements that name it can be
  // prepared.
  const bool ready = exec(db_, "PRAGMA journal_mode=WAL") &&
                     exec(db_, "PRAGMA synchronous=NORMAL") && exec(db_, kSchema) &&
                     sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_,
                                        nullptr) == SQLITE_OK &&
                     sqlite3_prepare_v3(db_, kErase, -1, SQLITE_PREPARE_PERSISTENT, &erase_,
                                        nullptr) == SQLITE_OK &&
                     load();
  if (!ready) return failure();
  sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
  return std::nullopt;
}

// Only reads, before anything is written: a file that is not a store of ours stays untouched.
std::optional<StoreProblem> KvStore::checkContent() {
  std::vector<std::string> tables;
  if (!queryColumn(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", tables)) {
    return failure();
  }
  if (tables.empty()) return std::nullopt;  // a new store
  std::vector<std::string> columns;
  if (!queryColumn(db_, "SELECT name FROM pragma_table_info('kv')", columns)) return failure();
  // A database with tables but no kv table gives an empty column list here, so it is refused as
  // foreign just like one with different columns.
  if (columns != kColumns) {
    return StoreProblem{StoreProblem::Kind::ForeignData, path_,
                        "a database without the store's table of keys, kinds and values"};
  }
  std::vector<std::string> verdict;
  if (!queryColumn(db_, "PRAGMA quick_check", verdict)) return failure();
  // A sound file answers with the single row "ok"; otherwise the first row describes the damage.
  if (verdict != std::vector<std::string>{"ok"}) {
    return StoreProblem{StoreProblem::Kind::Damaged, path_, verdict.empty() ? "" : verdict[0]};
  }
  return std::nullopt;
}

// Must run before any further call on the connection, which would replace the error it reads.
// Without a handle there is nothing to ask, and SQLite gives none only when memory runs out.
StoreProblem KvStore::failure() const {
  if (db_ == nullptr) return {StoreProblem::Kind::Failed, path_, "out of memory"};
  return {problemKind(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)), path_,
          sqlite3_errmsg(db_)};
}

bool KvStore::load() {
  sqlite3_stmt* row = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM kv", -1, &row, nullptr) != SQLITE_OK) {
    return false;
  }
  int step;
  while ((step = sqlite3_step(row)) == SQLITE_ROW) {
    std::string key = textFromColumn(row, 0);
    const int kind = sqlite3_column_int(row, 1);
    // The C++ type assigned in each case decides which alternative the cached value holds, and the
    // typed getters later insist on exactly that one.
    switch (static_cast<Kind>(kind)) {
      case Kind::Bool:
        committed_[key] = sqlite3_column_int64(row, 2) != 0;
        break;
      case Kind::Int:
        committed_[key] = intFromColumn(row, 2, key);
        break;
      case Kind::Float:
        committed_[key] = floatFromColumn(row, 2, key);
        break;
      case Kind::Double:
        committed_[key] = realFromColumn(row, 2);
        break;
      case Kind::String:
        committed_[key] = textFromColumn(row, 2);
        break;
      case Kind::Bytes:
        committed_[key] = bytesFromColumn(row, 2);
        break;
      default:
        // The row is left out of the cache but stays in the file, so a later open can still find
        // it.
        log("KvStore", "skipping " + key + " of unknown kind " + std::to_string(kind));
    }
  }
  sqlite3_finalize(row);
  // A load that broke off partway reports failure, so the store is not opened with some of its
  // keys missing.
  return step == SQLITE_DONE;
}

bool KvStore::close() {
  // With no file open nothing can be written, so the answer is whether anything would be lost.
  if (!db_) return pending_.empty();
  const bool written = commitWaiting();
  if (!written) log("KvStore", "closing " + path_ + " with changes that were not written");
  closeFile();
  return written;
}

// Opening and the last commit happen once, where waiting out a moment's hold beats refusing.
bool KvStore::commitWaiting() {
  if (db_) sqlite3_busy_timeout(db_, kOpenBusyWaitMilliseconds);
  const bool written = commit();
  if (db_) sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
  return written;
}

void KvStore::closeFile() {
  // Statements go before the connection, since sqlite3_close refuses to close while any remain.
  // All three calls accept null, so this also cleans up after an open that stopped early.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_close(db_);
  // Null pointers make a second close harmless and let the other methods see that no file is open.
  upsert_ = erase_ = nullptr;
  db_ = nullptr;
}

bool KvStore::commit() {
  if (!pending_.empty() && !writeToFile()) return false;
  // The backing check runs even when nothing is pending, so a commit without changes can still
  // report trouble with earlier ones.
  return backingHasTaken();
}

bool KvStore::backingHasTaken() {
  if (!backingCheck_) return true;
  std::optional<StoreProblem> untaken = backingCheck_();
  if (!untaken) {
    // With no file open, the recorded problem tells why opening failed and must survive a good
    // backing check.
    if (db_ != nullptr) problem_.reset();
    return true;
  }
  // The changes are already in the file and no longer pending here; only the reported result is a
  // failure.
  problem_ = std::move(untaken);
  logOnce("KvStore.backing:" + problem_->detail, "KvStore",
          "the store's storage has not taken its changes: " + problem_->describe());
  return false;
}

bool KvStore::writeToFile() {
  if (!db_) {
    logOnce("KvStore.closed", "KvStore", "store not open: changes kept in memory only");
    return false;
  }
  // IMMEDIATE claims the write lock at the start, so a store held by another connection is noticed
  // before any row is written rather than midway.
  if (!exec(db_, "BEGIN IMMEDIATE")) return commitFailed();
  if (!writePending() || !exec(db_, "COMMIT")) {
    // The error is recorded before the rollback, which would overwrite it on the connection.
    commitFailed();
    // After some errors SQLite has already rolled back by itself. Autocommit is 0 only while the
    // transaction is still open.
    if (sqlite3_get_autocommit(db_) == 0) exec(db_, "ROLLBACK");
    return false;
  }
  // Only now does the file hold the changes, so the cache may follow. On the failing paths above
  // the pending map stays whole and the next commit tries all of it again.
  for (auto& [key, change] : pending_) {
    if (change) {
      committed_.insert_or_assign(key, std::move(*change));
    } else {
      committed_.erase(key);
    }
  }
  pending_.clear();
  problem_.reset();
  // The listener runs last, when the maps are settled and the old problem is cleared, so it can
  // read the store or record new changes.
  if (commitListener_) commitListener_();
  return true;
}

bool KvStore::commitFailed() {
  problem_ = failure();
  logOnce("KvStore.commit:" + problem_->detail, "KvStore",
          "commit failed: " + problem_->describe());
  return false;
}

bool KvStore::writePending() {
  for (const auto& [key, change] : pending_) {
    // An entry without a value stands for a removal.
    sqlite3_stmt* statement = change ? upsert_ : erase_;
    sqlite3_reset(statement);
    // Resetting alone keeps old bindings. A NaN binds nothing to the third parameter, so the
    // previous key's value would be written in its place.
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC means SQLite keeps only the pointer. The pending map must therefore stay
    // unchanged until the step below has run.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (change) {
      // The position of the type in Value is stored as the kind, which load casts back to Kind.
      sqlite3_bind_int(statement, 2, static_cast<int>(change->index()));
      std::visit(
          [statement](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
              sqlite3_bind_text(statement, 3, value.data(), static_cast<int>(value.size()),
                                SQLITE_STATIC);
            } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
              // A null pointer would bind SQL NULL; an empty value must stay an empty blob.
              sqlite3_bind_zeroblob(statement, 3, 0);
              if (!value.empty()) {
                sqlite3_bind_blob(statement, 3, value.data(), static_cast<int>(value.size()),
                                  SQLITE_STATIC);
              }
            } else if constexpr (std::is_floating_point_v<T>) {
              // NaN leaves the parameter unbound, which SQLite writes as NULL and the reader turns
              // back into NaN.
              if (!std::isnan(value)) sqlite3_bind_double(statement, 3, value);
            } else {
              sqlite3_bind_int64(statement, 3, static_cast<int64_t>(value));
            }
          },
          *change);
    }
    const int step = sqlite3_step(statement);
    // Resetting right after the step frees the statement before COMMIT; the outcome is already in
    // a local variable.
    sqlite3_reset(statement);
    if (step != SQLITE_DONE) return false;
  }
  return true;
}

void KvStore::discardPending() { pending_.clear(); }

// --- Values. ---------------------------------------------------------------------------------

const KvStore::Value* KvStore::find(std::string_view key) const {
  // A pending entry decides alone: a waiting removal hides the committed value instead of falling
  // through to it. The returned pointer refers into the maps and lasts only until that entry
  // changes.
  if (auto change = pending_.find(key); change != pending_.end()) {
    return change->second ? &*change->second : nullptr;
  }
  auto stored = committed_.find(key);
  return stored == committed_.end() ? nullptr : &stored->second;
}

template <class T>
const T* KvStore::findAs(std::string_view key, Kind wanted) const {
  const Value* value = find(key);
  if (!value) return nullptr;
  // There is no conversion between kinds: a key stored as int and read as double gives the
  // caller's default. The mismatch is logged once for each key and wanted kind.
  if (const T* typed = std::get_if<T>(value)) return typed;
  const auto stored = static_cast<Kind>(value->index());
  logOnce("KvStore.kind:" + std::string(key) + ":" + kindName(wanted), "KvStore",
          std::string(key) + " is stored as " + kindName(stored) + ", read as " + kindName(wanted) +
              "; default used");
  return nullptr;
}

void KvStore::put(std::string_view key, Value value) {
  // Setting the value that a read would already return adds no pending entry, so it costs no write
  // at the next commit. The same number under another kind counts as a change: int 1 replaced by
  // double 1.0 is written.
  if (const Value* current = find(key); current && current->index() == value.index()) {
    const bool same = std::visit(
        [&value](const auto& old) {
          return sameBits(old, std::get<std::decay_t<decltype(old)>>(value));
        },
        *current);
    if (same) return;
  }
  // A later change to a key replaces the earlier one, so a commit writes only the last value.
  pending_.insert_or_assign(std::string(key), std::move(value));
}

bool KvStore::getBool(std::string_view key, bool defaultValue) const {
  const bool* value = findAs<bool>(key, Kind::Bool);
  return value ? *value : defaultValue;
}

void KvStore::setBool(std::string_view key, bool value) { put(key, value); }

int32_t KvStore::getInt(std::string_view key, int32_t defaultValue) const {
  const int32_t* value = findAs<int32_t>(key, Kind::Int);
  return value ? *value : defaultValue;
}

void KvStore::setInt(std::string_view key, int32_t value) { put(key, value); }

float KvStore::getFloat(std::string_view key, float defaultValue) const {
  const float* value = findAs<float>(key, Kind::Float);
  return value ? *value : defaultValue;
}

void KvStore::setFloat(std::string_view key, float value) { put(key, value); }

double KvStore::getDouble(std::string_view key, double defaultValue) const {
  const double* value = findAs<double>(key, Kind::Double);
  return value ? *value : defaultValue;
}

void KvStore::setDouble(std::string_view key, double value) { put(key, value); }

std::string KvStore::getString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = findAs<std::string>(key, Kind::String);
  return value ? *value : std::string(defaultValue);
}

void KvStore::setString(std::string_view key, std::string_view value) {
  // The view is copied into a string of its own, because the store keeps the value beyond this
  // call.
  put(key, std::string(value));
}

std::optional<std::vector<uint8_t>> KvStore::getBytes(std::string_view key) const {
  const auto* value = findAs<std::vector<uint8_t>>(key, Kind::Bytes);
  // Absent and empty stay distinct: a missing key or another kind gives nullopt, while a stored
  // empty value gives an empty vector.
  if (!value) return std::nullopt;
  return *value;
}

void KvStore::setBytes(std::string_view key, std::span<const uint8_t> value) {
  put(key, std::vector<uint8_t>(value.begin(), value.end()));
}

bool KvStore::has(std::string_view key) const { return find(key) != nullptr; }

void KvStore::remove(std::string_view key) {
  // A key that reads as absent needs no removal entry. One that was set but not yet committed
  // still gets it, and its DELETE then matches no row, which does no harm.
  if (!has(key)) return;
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

std::optional<KvStore::Kind> KvStore::kindOf(std::string_view key) const {
  const Value* value = find(key);
  if (!value) return std::nullopt;
  return static_cast<Kind>(value->index());
}

std::vector<std::string> KvStore::keys() const {
  std::vector<std::string> result;
  // Committed keys with a pending entry are skipped here and judged by that entry below, so no key
  // appears twice. With a and b committed, b removed and c set, the result is a and c.
  for (const auto& [key, value] : committed_) {
    if (!pending_.contains(key)) result.push_back(key);
  }
  for (const auto& [key, change] : pending_) {
    if (change) result.push_back(key);
  }
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace engine
