#pragma once

#include "server/transfer/password_hasher.h"
#include "server/transfer/sql_database.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

/// The transfer code service: a device keeps a snapshot of its game under a code and a
/// password; another device sees it, holds it, writes it and confirms, and the first device
/// learns that its game has moved. All state is in the database, so any number of instances
/// may serve the same database.
///
/// - issue {password, snapshot, key?, previous?: {code, key}} -> 201 {code, key, made, expires};
///   the same key again renews the code it made rather than making another
/// - peek {code, password} -> 200 {made, snapshot}
/// - reserve {code, password, reservation} -> 200 {reserved_until}
/// - confirm {code, reservation} -> 200 {state: "taken"}
/// - status {code?, key} -> 200 {state: open|reserved|taken|gone, code, made, expires}
///
/// Refusals are JSON {error, reason}: 400 a malformed request, 403 a wrong password, 404 an
/// unknown or expired code, 409 a code used or held by another device, 413 a body over
/// 64 KiB, 423 a code locked after five wrong passwords, 429 too many tries from one address,
/// 503 the database out of reach.
class TransferService {
 public:
  struct Settings {
    PasswordHasher::Cost cost;
    /// Password tries (seeing and holding) and codes made, per address and window.
    int triesPerAddress = 30;
    int issuesPerAddress = 10;
    int64_t addressWindowSeconds = 15 * 60;
    /// How long a device that holds a code has to write it and confirm before another
    /// device may hold it.
    int64_t reservationSeconds = 120;
  };
  static constexpr const char* kPathPrefix = "/transfer/";
  static constexpr int64_t kCodeLifetimeSeconds = 30 * 24 * 3600;
  /// A taken code's snapshot and password hash go after this; what is left (digests of random
  /// secrets and dates) tells the device that made the code that its game has moved, for as
  /// long as a device left in a drawer may still be started again.
  static constexpr int64_t kTakenLifetimeSeconds = 7 * 24 * 3600;
  static constexpr int64_t kTombstoneLifetimeSeconds = 2 * 365 * 24 * 3600;
  static constexpr int kWrongPasswordsToLock = 5;
  static constexpr int64_t kLockSeconds = 3600;

  struct Answer {
    int status = 200;
    std::string body;
  };

  using Clock = std::function<int64_t()>;

  /// Creates the tables when absent. `ready()` says whether that worked.
  TransferService(SqlDatabase& database, Settings settings, Clock clock);
  bool ready() const { return ready_; }

  /// Answers one POST to `path` (under kPathPrefix) from `address`.
  Answer handle(std::string_view path, std::string_view body, const std::string& address);
  /// Deletes codes past their time and address counts past their window.
  void purge();

 private:
  struct Code;
  struct Opened;
  Answer issue(std::string_view body, const std::string& address);
  Answer peek(std::string_view body, const std::string& address);
  Answer reserve(std::string_view body, const std::string& address);
  Answer confirm(std::string_view body);
  Answer status(std::string_view body);

  /// The code a peek or a reservation names, once the request reads, the address may try, the
  /// code is live and unused and the password is right; else the answer that refuses it.
  std::variant<Answer, Opened> open(std::string_view body, const std::string& address,
                                    bool withReservation);
  bool addressMayTry(const std::string& address, const char* kind, int limit);
  std::optional<Code> findLive(const std::string& code, std::string& error);
  std::optional<Code> findLiveByKey(const std::string& keyDigest, std::string& error);
  std::optional<Code> findLiveWhere(const char* condition, const std::string& value,
                                    std::string& error);
  /// A refusal when the password is wrong or the code locked; nullopt when it is right.
  std::optional<Answer> checkPassword(const Code& code, const std::string& password);
  std::optional<Answer> replacePrevious(const std::string& code, const std::string& key);
  /// Why a code cannot be made or renewed under a key already in use; nullopt when none is.
  std::optional<Answer> refusedKey(const std::string& keyDigest);
  void purgeNowAndThen();

  SqlDatabase& database_;
  Settings settings_;
  Clock clock_;
  PasswordHasher hasher_;
  bool ready_ = false;
  std::atomic<int64_t> lastPurge_{0};
};
