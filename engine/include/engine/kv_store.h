#pragma once

#include "engine/store_problem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The per-application key-value store: one SQLite file (WAL journal, synchronous NORMAL).
///
/// Reads come from an in-memory cache. Writes change the cache at once and reach the file in
/// one transaction at `commit()`, which the application calls at the end of every frame and
/// on going to the background: a crash loses at most the changes since the last commit and
/// never leaves part of them written. Values come back exactly as given, also after a reopen.
///
/// A commit waits at most `kBusyWaitMilliseconds` for another program's hold on the file, so
/// the frame goes on and the changes wait for the next commit; the last one, at closing,
/// waits as long as opening does.
///
/// Every read names its default. A key stored with one kind and read as another reads as the
/// default (logged once per key and kind). Main thread only.
class KvStore {
 public:
  enum class Kind { Bool, Int, Float, Double, String, Bytes };
  static constexpr int kBusyWaitMilliseconds = 4;
  /// How long opening, and the last commit, wait for another program's hold on the file.
  static constexpr int kOpenBusyWaitMilliseconds = 500;

  KvStore();
  /// Commits what is pending and closes.
  ~KvStore();
  KvStore(const KvStore&) = delete;
  KvStore& operator=(const KvStore&) = delete;

  /// The application's store.
  static KvStore& shared();

  // --- The file. ---------------------------------------------------------------------------
  /// Opens (creating when absent) the store file and loads it into the cache, replacing the
  /// cache; an open store is committed and closed first. False with `problem()` (also logged)
  /// when the file cannot be opened or is not a store; such a file is left exactly as it was.
  /// The cache then starts empty and works in memory, and every commit fails.
  bool open(const std::string& path);
  /// Commits what is pending (`commitWaiting`), then closes; false when changes were not
  /// written. The cache stays readable.
  bool close();
  bool isOpen() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

  /// Writes every change since the last commit in one transaction. True when there was
  /// nothing to write or it was written; false (changes kept for the next try, `problem()`
  /// saying why) when the store is closed or the write failed. False as well while the
  /// storage behind the file reports that it has not taken the file's last changes
  /// (`setBackingCheck`): they are in the file then, and that storage takes them again.
  bool commit();
  /// Commits as `commit` does, but waits for another program's hold on the file as long as
  /// opening does: for the last commit before the game ends, which no later one follows.
  bool commitWaiting();
  /// Why the last open or commit failed; nothing once one has succeeded.
  const std::optional<StoreProblem>& problem() const { return problem_; }
  /// Forgets every change since the last commit (a crash, as the harness plays it).
  void discardPending();
  bool hasPending() const { return !pending_.empty(); }
  /// Called after every commit that wrote changes to the file, for a platform whose files
  /// need writing on to storage of their own (a browser's IndexedDB). Null: none.
  void setCommitListener(std::function<void()> listener) { commitListener_ = std::move(listener); }
  /// For such a platform: why its storage has not taken the file's last changes, nothing when
  /// it has. Asked at every commit. Null: none.
  void setBackingCheck(std::function<std::optional<StoreProblem>()> check) {
    backingCheck_ = std::move(check);
  }

  // --- Values. -----------------------------------------------------------------------------
  bool getBool(std::string_view key, bool defaultValue) const;
  void setBool(std::string_view key, bool value);
  int32_t getInt(std::string_view key, int32_t defaultValue) const;
  void setInt(std::string_view key, int32_t value);
  float getFloat(std::string_view key, float defaultValue) const;
  void setFloat(std::string_view key, float value);
  double getDouble(std::string_view key, double defaultValue) const;
  void setDouble(std::string_view key, double value);
  std::string getString(std::string_view key, std::string_view defaultValue) const;
  void setString(std::string_view key, std::string_view value);
  /// The bytes stored under key; nullopt when absent or of another kind. A value of zero
  /// bytes is a value (not absent).
  std::optional<std::vector<uint8_t>> getBytes(std::string_view key) const;
  void setBytes(std::string_view key, std::span<const uint8_t> value);

  bool has(std::string_view key) const;
  void remove(std::string_view key);
  std::optional<Kind> kindOf(std::string_view key) const;
  /// Every key, sorted.
  std::vector<std::string> keys() const;

 private:
  using Value = std::variant<bool, int32_t, float, double, std::string, std::vector<uint8_t>>;

  const Value* find(std::string_view key) const;
  template <class T>
  const T* findAs(std::string_view key, Kind wanted) const;
  void put(std::string_view key, Value value);
  bool refuse(StoreProblem problem);
  std::optional<StoreProblem> openFile(const std::string& path);
  std::optional<StoreProblem> checkContent();
  StoreProblem failure() const;
  bool commitFailed();
  bool writeToFile();
  bool backingHasTaken();
  bool load();
  bool writePending();
  void closeFile();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::string path_;
  std::optional<StoreProblem> problem_;
  std::map<std::string, Value, std::less<>> committed_;
  /// Changes since the last commit; nullopt marks a removed key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  std::function<void()> commitListener_;
  std::function<std::optional<StoreProblem>()> backingCheck_;
};

}  // namespace engine
