/*
 * Answers the requests that move a game snapshot from one device to another. A row goes from open
 * to reserved to taken: issue() makes it, peek() shows it, reserve() holds it for a time and
 * confirm() ends it, while status() tells the maker where it stands. Each change of state is one
 * conditional statement whose row count decides the answer, so concurrent requests and several
 * instances need no lock here. Requests can be repeated after a lost answer, because keys and
 * reservations are recognised by their digests. handle() also starts the purge from time to time.
 */
#include "server/transfer/transfer_service.h"

#include "server/transfer/transfer_code.h"
#include "server/transfer/transfer_requests.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <variant>

namespace {

using nlohmann::json;
using Answer = TransferService::Answer;
namespace requests = transfer_requests;

// Every statement can be run again on an existing database, as happens at each start. The unique
// index on key_digest lets a key name one row at most; issue() and findLiveByKey() depend on it.
// The partial index serves the purge step that looks for taken codes whose snapshot is still kept.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS transfer_codes (
  code TEXT PRIMARY KEY,
  password_hash TEXT NOT NULL,
  key_digest TEXT NOT NULL,
  snapshot TEXT NOT NULL,
  made_at BIGINT NOT NULL,
  state TEXT NOT NULL,
  reservation_digest TEXT NOT NULL DEFAULT '',
  reserved_until BIGINT NOT NULL DEFAULT 0,
  taken_at BIGINT NOT NULL DEFAULT 0,
  wrong_tries INTEGER NOT NULL DEFAULT 0,
  locked_until BIGINT NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS transfer_codes_made_at ON transfer_codes (made_at);
CREATE UNIQUE INDEX IF NOT EXISTS transfer_codes_key ON transfer_codes (key_digest);
CREATE INDEX IF NOT EXISTS transfer_codes_taken_at ON transfer_codes (taken_at);
CREATE INDEX IF NOT EXISTS transfer_codes_taken_with_snapshot ON transfer_codes (taken_at)
  WHERE snapshot <> '';
CREATE TABLE IF NOT EXISTS transfer_address_tries (
  address TEXT NOT NULL,
  kind TEXT NOT NULL,
  window_start BIGINT NOT NULL,
  tries INTEGER NOT NULL,
  PRIMARY KEY (address, kind));
)";

// A code lives 30 days unless it was taken; a taken one lives on as a tombstone until the purge.
constexpr const char* kSelectLive =
    "SELECT code, password_hash, key_digest, snapshot, made_at, state, reservation_digest, "
    "reserved_until, locked_until FROM transfer_codes WHERE (made_at > $2 OR state = 'taken') AND ";

// `error` is the fixed word a program can test and `reason` the sentence for people; dump()
// escapes both.
Answer refusal(int status, const char* error, std::string_view reason) {
  return {status, json{{"error", error}, {"reason", reason}}.dump()};
}

// This answer is the only place a key drawn by the service appears, since the table holds just its
// digest. At the second given as "expires" the code is already gone, because a live one needs
// made_at > now - lifetime.
Answer made(const std::string& code, const std::string& key, int64_t now) {
  return {201, json{{"code", code},
                    {"key", key},
                    {"made", now},
                    {"expires", now + TransferService::kCodeLifetimeSeconds}}
                   .dump()};
}

// The database's own message goes to the log only; the caller gets a fixed sentence.
Answer unreachable(const std::string& error) {
  std::cerr << "transfer: database: " << error << "\n";
  return refusal(503, "unavailable", "the transfer service cannot reach its database");
}

// Null when the request was read. The pointer leads into `read`, so it is good only as long as
// that is.
template <class Request>
const requests::Refusal* refusedRead(const requests::Read<Request>& read) {
  return std::get_if<requests::Refusal>(&read);
}

}  // namespace

// One row of kSelectLive. findLiveWhere() fills it by position, so the fields here, the columns
// there and the list in that function must change together.
struct TransferService::Code {
  std::string code;
  std::string passwordHash;
  std::string keyDigest;
  std::string snapshot;
  int64_t madeAt = 0;
  std::string state;
  std::string reservationDigest;
  // Means something only while state is "reserved"; a hold whose time has passed counts as open,
  // though the row still says reserved.
  int64_t reservedUntil = 0;
  int64_t lockedUntil = 0;
};

/// A take's request with the code it names, its password right.
struct TransferService::Opened {
  requests::Take request;
  Code code;
};

TransferService::TransferService(SqlDatabase& database, Settings settings, Clock clock)
    : database_(database), settings_(settings), clock_(std::move(clock)), hasher_(settings.cost) {
  SqlResult schema = database_.runScript(kSchema);
  // Two instances starting together on one PostgreSQL may race to create the same table.
  if (!schema.ok) schema = database_.runScript(kSchema);
  // Stays false when both runs of the script failed; the object is still built, and the failure is
  // logged.
  ready_ = schema.ok;
  if (!ready_) std::cerr << "transfer: cannot create the tables: " << schema.error << "\n";
}

Answer TransferService::handle(std::string_view path, std::string_view body,
                               const std::string& address) {
  // The readers have the same limit but would answer 400; tested here, an oversized body gets 413
  // and touches no table.
  if (body.size() > requests::kMaxBodyBytes) {
    return refusal(413, "too_large", "a request is at most 64 KiB");
  }
  purgeNowAndThen();
  // The prefix is cut off by its length, without comparing, so the caller must pass only paths
  // that begin with it; substr throws on a shorter one.
  const std::string_view action = path.substr(std::string_view(kPathPrefix).size());
  if (action == "issue") return issue(body, address);
  if (action == "peek") return peek(body, address);
  if (action == "reserve") return reserve(body, address);
  // confirm() and status() take no address because their requests are not counted; both turn on a
  // 64-digit secret rather than on a password.
  if (action == "confirm") return confirm(body);
  if (action == "status") return status(body);
  return refusal(404, "not_found", "no such transfer request");
}

// Counts this try and tells whether it is within the limit, in one statement, so simultaneous
// requests each get their own number. With a limit of 3, the first three tries return 1, 2 and 3
// and pass, and the fourth returns 4 and is refused. Refused tries count too, but window_start
// stays where the first try put it, so the window still ends on time. After that the count starts
// again at 1. Each kind has its own counter.
bool TransferService::addressMayTry(const std::string& address, const char* kind, int limit) {
  const int64_t now = clock_();
  const SqlResult counted = database_.run(
      "INSERT INTO transfer_address_tries (address, kind, window_start, tries) "
      "VALUES ($1, $2, $3, 1) ON CONFLICT (address, kind) DO UPDATE SET "
      "tries = CASE WHEN transfer_address_tries.window_start <= CAST($4 AS BIGINT) THEN 1 "
      "ELSE transfer_address_tries.tries + 1 END, "
      "window_start = CASE WHEN transfer_address_tries.window_start <= CAST($4 AS BIGINT) "
      "THEN CAST($3 AS BIGINT) ELSE transfer_address_tries.window_start END "
      "RETURNING tries",
      {address, std::string(kind), now, now - settings_.addressWindowSeconds});
  // A database out of reach is answered by the request itself.
  if (!counted.ok || counted.rows.empty()) return true;
  return counted.rows[0].integer(0) <= limit;
}

std::optional<TransferService::Code> TransferService::findLive(const std::string& code,
                                                               std::string& error) {
  return findLiveWhere("code = $1", code, error);
}

std::optional<TransferService::Code> TransferService::findLiveByKey(const std::string& keyDigest,
                                                                    std::string& error) {
  return findLiveWhere("key_digest = $1", keyDigest, error);
}

std::optional<TransferService::Code> TransferService::findLiveWhere(const char* condition,
                                                                    const std::string& value,
                                                                    std::string& error) {
  // kSelectLive ends in AND and already uses $2 for the age limit, so the condition must complete
  // it and use $1. Both columns searched are unique, so one row at most comes back.
  const SqlResult found =
      database_.run(std::string(kSelectLive) + condition, {value, clock_() - kCodeLifetimeSeconds});
  if (!found.ok) {
    error = found.error;
    return std::nullopt;
  }
  // Not found leaves `error` untouched. Callers pass an empty one and look at it first, to tell a
  // database failure from a missing code.
  if (found.rows.empty()) return std::nullopt;
  const SqlRow& row = found.rows[0];
  return Code{row.text(0), row.text(1), row.text(2),    row.text(3),   row.integer(4),
              row.text(5), row.text(6), row.integer(7), row.integer(8)};
}

// A try is counted before the password is checked, so however many guesses arrive at once,
// no more than five are ever checked before the lock.
std::optional<Answer> TransferService::checkPassword(const Code& code,
                                                     const std::string& password) {
  const int64_t now = clock_();
  // The claims return 1 to 5. A sixth request arriving before the lock is written finds
  // wrong_tries at 5, matches no row and is answered as locked without its password being checked.
  // A lock still running gives the same empty result.
  const SqlResult claimed = database_.run(
      "UPDATE transfer_codes SET wrong_tries = wrong_tries + 1 WHERE code = $1 AND "
      "locked_until <= $2 AND wrong_tries < $3 RETURNING wrong_tries",
      {code.code, now, int64_t{kWrongPasswordsToLock}});
  if (!claimed.ok) return unreachable(claimed.error);
  if (claimed.rows.empty()) {
    return refusal(423, "locked", "five wrong passwords: the code is locked for an hour");
  }
  const int64_t tries = claimed.rows[0].integer(0);
  if (hasher_.verify(code.passwordHash, password)) {
    // Right passwords were counted as well; without this reset, five correct ones would shut the
    // code.
    database_.run("UPDATE transfer_codes SET wrong_tries = 0 WHERE code = $1", {code.code});
    return std::nullopt;
  }
  if (tries >= kWrongPasswordsToLock) {
    // The count goes back to 0 along with the lock. Left at 5, it would keep the claim above from
    // ever matching again once the lock had run out.
    database_.run("UPDATE transfer_codes SET wrong_tries = 0, locked_until = $2 WHERE code = $1",
                  {code.code, now + kLockSeconds});
    return refusal(423, "locked", "five wrong passwords: the code is locked for an hour");
  }
  Answer wrong = refusal(403, "wrong_password", "the password does not match the code");
  json body = json::parse(wrong.body);
  // After the first wrong password tries is 1 and the answer says 4 are left.
  body["tries_left"] = kWrongPasswordsToLock - tries;
  wrong.body = body.dump();
  return wrong;
}

// A device's new code replaces its previous one, unless that one has been taken (the game
// has moved) or another device is writing it right now.
std::optional<Answer> TransferService::replacePrevious(const std::string& code,
                                                       const std::string& key) {
  const int64_t now = clock_();
  const std::string digest = transfer_code::secretDigest(key);
  // State and key are tested in the DELETE itself, so no reservation can slip in between a check
  // and the removal.
  const SqlResult removed = database_.run(
      "DELETE FROM transfer_codes WHERE code = $1 AND key_digest = $2 AND (state = 'open' OR "
      "(state = 'reserved' AND reserved_until <= $3))",
      {code, digest, now});
  if (!removed.ok) return unreachable(removed.error);
  if (removed.changed > 0) return std::nullopt;
  std::string error;
  const auto previous = findLive(code, error);
  if (!error.empty()) return unreachable(error);
  // A previous code that has expired, is unknown or belongs to another key does not stop the new
  // one; it is left alone and the caller is not told which it was.
  if (!previous || previous->keyDigest != digest) return std::nullopt;
  if (previous->state == "taken") {
    return refusal(409, "previous_taken", "this device's game has moved to another device");
  }
  // What remains is a code with this device's key that is not taken and could not be deleted: one
  // under a running hold.
  return refusal(409, "previous_busy", "another device is taking this device's code right now");
}

Answer TransferService::issue(std::string_view body, const std::string& address) {
  const auto read = requests::readIssue(body);
  if (const auto* refused = refusedRead(read)) return refusal(400, "malformed", refused->reason);
  const auto& request = std::get<requests::Issue>(read);
  // Counted only once the body has been read, so a malformed request uses up none of the address's
  // allowance.
  if (!addressMayTry(address, "issue", settings_.issuesPerAddress)) {
    return refusal(429, "too_many", "too many codes made from this address; try again later");
  }
  // readIssue() sets the previous code and key together, so testing one is enough to read both.
  if (request.previousCode) {
    if (auto refused = replacePrevious(*request.previousCode, *request.previousKey)) {
      return *refused;
    }
  }
  // Done once before the loop, as a redrawn code does not change the password.
  const auto passwordHash = hasher_.hash(request.password);
  if (!passwordHash) return refusal(503, "unavailable", "the service is out of memory");
  const std::string key = request.key.value_or(transfer_code::randomSecret());
  const std::string digest = transfer_code::secretDigest(key);
  const int64_t now = clock_();
  // A new code meeting a live one is drawn again; with 31^10 codes that is rare.
  for (int attempt = 0; attempt < 8; ++attempt) {
    // The key of a code made before: the device never heard of it, so nobody can have seen
    // it; it is renewed with what the player has just chosen.
    if (request.key) {
      // Tried before the insert, which the unique key_digest would turn away while a row with this
      // key exists. The code itself stays the same, while its lifetime starts again and any count
      // of wrong tries or lock is lifted. There is no age limit here, so an expired row not yet
      // purged is renewed too.
      const SqlResult renewed = database_.run(
          "UPDATE transfer_codes SET password_hash = $2, snapshot = $3, made_at = $4, "
          "state = 'open', reservation_digest = '', reserved_until = 0, wrong_tries = 0, "
          "locked_until = 0 WHERE key_digest = $1 AND (state = 'open' OR (state = 'reserved' "
          "AND reserved_until <= $4)) RETURNING code",
          {digest, *passwordHash, request.snapshot, now});
      if (!renewed.ok) return unreachable(renewed.error);
      if (!renewed.rows.empty()) return made(renewed.rows[0].text(0), key, now);
    }
    const std::string code = transfer_code::generate();
    // DO NOTHING covers a clash of the code and a clash of the key alike; either shows as no
    // changed row.
    const SqlResult inserted = database_.run(
        "INSERT INTO transfer_codes (code, password_hash, key_digest, snapshot, made_at, state) "
        "VALUES ($1, $2, $3, $4, $5, 'open') ON CONFLICT DO NOTHING",
        {code, *passwordHash, digest, request.snapshot, now});
    if (!inserted.ok) return unreachable(inserted.error);
    if (inserted.changed > 0) return made(code, key, now);
    // Finds out which clash it was. A taken or held key ends the request. Otherwise the loop goes
    // round: a clashing code is drawn anew, and a row that a parallel request with the same key
    // has just made is met by the renewal.
    if (request.key) {
      if (auto refused = refusedKey(digest)) return *refused;
    }
  }
  return refusal(503, "unavailable", "no free code found; try again");
}

// Looks without the age limit of findLive(), because the unique index also counts rows that have
// expired but are not yet purged.
std::optional<Answer> TransferService::refusedKey(const std::string& keyDigest) {
  const SqlResult found = database_.run(
      "SELECT state, reserved_until FROM transfer_codes WHERE key_digest = $1", {keyDigest});
  if (!found.ok) return unreachable(found.error);
  // No row has this key, so the drawn code was what clashed.
  if (found.rows.empty()) return std::nullopt;
  if (found.rows[0].text(0) == "taken") {
    return refusal(409, "previous_taken", "this device's game has moved to another device");
  }
  if (found.rows[0].text(0) == "reserved" && found.rows[0].integer(1) > clock_()) {
    return refusal(409, "previous_busy", "another device is taking this device's code right now");
  }
  return std::nullopt;
}

// The common start of peek() and reserve(): either the finished refusal or the request with its
// row. The checks run from the body to the address count to the lookup, and the password comes
// last, so a malformed body or an unknown code never adds to a code's wrong tries.
std::variant<TransferService::Answer, TransferService::Opened> TransferService::open(
    std::string_view body, const std::string& address, bool withReservation) {
  auto read = requests::readTake(body, withReservation);
  if (const auto* refused = refusedRead(read)) return refusal(400, "malformed", refused->reason);
  auto& request = std::get<requests::Take>(read);
  if (!addressMayTry(address, "try", settings_.triesPerAddress)) {
    return refusal(429, "too_many", "too many tries from this address; try again later");
  }
  std::string error;
  auto code = findLive(request.code, error);
  if (!error.empty()) return unreachable(error);
  if (!code) return refusal(404, "unknown_code", "no such code, or it has expired");
  // Answered before the password is looked at, so a used code says so to anyone who names it.
  if (code->state == "taken") return refusal(409, "used", "this code has been used");
  if (auto refused = checkPassword(*code, request.password)) return *refused;
  return Opened{std::move(request), std::move(*code)};
}

Answer TransferService::peek(std::string_view body, const std::string& address) {
  auto opened = open(body, address, false);
  if (auto* refused = std::get_if<Answer>(&opened)) return *refused;
  // A reference into `opened`, which must stay alive until the answer is built. Peeking changes no
  // state, so it may be repeated, but each peek counts as a try for the address.
  const Code& code = std::get<Opened>(opened).code;
  // The snapshot was checked and written out by the service itself: sent as it is kept.
  return {200, "{\"made\":" + std::to_string(code.madeAt) + ",\"snapshot\":" + code.snapshot + "}"};
}

Answer TransferService::reserve(std::string_view body, const std::string& address) {
  auto opened = open(body, address, true);
  if (auto* refused = std::get_if<Answer>(&opened)) return *refused;
  const requests::Take& request = std::get<Opened>(opened).request;
  const int64_t now = clock_();
  // With a hold of 600 seconds taken at 1000, `until` is 1600. Another device asking at 1500 is
  // told busy, and at 1600 it gets the hold. The first device asking again at 1500 moves its own
  // end to 2100.
  const int64_t until = now + settings_.reservationSeconds;
  const std::string digest = transfer_code::secretDigest(request.reservation);
  // Held again by the same device (an answer lost on the way) or after another's hold ran out.
  const SqlResult held = database_.run(
      "UPDATE transfer_codes SET state = 'reserved', reservation_digest = $2, reserved_until = $3 "
      "WHERE code = $1 AND (state = 'open' OR (state = 'reserved' AND (reserved_until <= $4 OR "
      "reservation_digest = $2)))",
      {request.code, digest, until, now});
  if (!held.ok) return unreachable(held.error);
  // The UPDATE tests the state again because the row may have changed since open() read it; a code
  // taken or deleted in between also ends here.
  if (held.changed == 0) {
    return refusal(409, "busy", "another device is taking this code right now; try again soon");
  }
  return {200, json{{"reserved_until", until}}.dump()};
}

// Marks the code taken for the device whose reservation is on the row. The end of the hold is not
// tested: a late confirmation still succeeds as long as no other device has reserved the code
// since, for that would have replaced the digest.
Answer TransferService::confirm(std::string_view body) {
  const auto read = requests::readConfirm(body);
  if (const auto* refused = refusedRead(read)) return refusal(400, "malformed", refused->reason);
  const auto& request = std::get<requests::Confirm>(read);
  const std::string digest = transfer_code::secretDigest(request.reservation);
  const int64_t now = clock_();
  // Past its 30 days a code is gone for its maker too, so it can no longer be taken.
  const SqlResult taken = database_.run(
      "UPDATE transfer_codes SET state = 'taken', taken_at = $3 WHERE code = $1 AND "
      "reservation_digest = $2 AND state = 'reserved' AND made_at > $4",
      {request.code, digest, now, now - kCodeLifetimeSeconds});
  if (!taken.ok) return unreachable(taken.error);
  const std::string done = json{{"state", "taken"}}.dump();
  if (taken.changed > 0) return {200, done};
  // No row changed, so the row is read to tell a repeated confirmation from a code that is gone or
  // held by another.
  std::string error;
  const auto code = findLive(request.code, error);
  if (!error.empty()) return unreachable(error);
  if (!code) return refusal(404, "unknown_code", "no such code, or it has expired");
  // The confirmation sent again after its answer was lost.
  if (code->state == "taken" && code->reservationDigest == digest) return {200, done};
  // Also the answer when the code is open and nobody holds it, as after its maker has renewed it.
  return refusal(409, "superseded", "another device holds or has taken this code");
}

// Reports a code's state to the device that holds its key. An unknown code, an expired one and a
// wrong key all give the same "gone", so the answer does not reveal whether a code exists.
Answer TransferService::status(std::string_view body) {
  const auto read = requests::readStatus(body);
  if (const auto* refused = refusedRead(read)) return refusal(400, "malformed", refused->reason);
  const auto& request = std::get<requests::Status>(read);
  const std::string digest = transfer_code::secretDigest(request.key);
  std::string error;
  // Finding a row by code does not prove the key, so the digest is compared below in both cases.
  const auto code =
      request.code.empty() ? findLiveByKey(digest, error) : findLive(request.code, error);
  if (!error.empty()) return unreachable(error);
  // Only the device that made the code learns anything about it.
  if (!code || code->keyDigest != digest) return {200, json{{"state", "gone"}}.dump()};
  std::string state = code->state;
  // A hold that has run out is reported as open; the row is not changed, and the next reserve()
  // simply overwrites it.
  if (state == "reserved" && code->reservedUntil <= clock_()) state = "open";
  return {200, json{{"state", state},
                    {"code", code->code},
                    {"made", code->madeAt},
                    {"expires", code->madeAt + kCodeLifetimeSeconds}}
                   .dump()};
}

// Clears out old rows by fixed times measured from one `now`. The results are not looked at: a
// step that fails leaves its rows matching, and a later purge takes them.
void TransferService::purge() {
  const int64_t now = clock_();
  // Taken codes are spared whatever their age; open and reserved ones go together.
  database_.run("DELETE FROM transfer_codes WHERE made_at <= $1 AND state <> 'taken'",
                {now - kCodeLifetimeSeconds});
  // The player's data goes; the tombstone keeps only random digests and dates.
  database_.run(
      "UPDATE transfer_codes SET snapshot = '', password_hash = '' WHERE snapshot <> '' AND "
      "taken_at > 0 AND taken_at <= $1 AND state = 'taken'",
      {now - kTakenLifetimeSeconds});
  // Until this point the tombstone lets status() tell the maker that the game has moved, and lets
  // issue() refuse the same key. Afterwards that code reads as gone.
  database_.run(
      "DELETE FROM transfer_codes WHERE taken_at > 0 AND taken_at <= $1 AND state = 'taken'",
      {now - kTombstoneLifetimeSeconds});
  // The same bound at which addressMayTry() would start the count again, so deleting these rows
  // forgives no try that still counts.
  database_.run("DELETE FROM transfer_address_tries WHERE window_start <= $1",
                {now - settings_.addressWindowSeconds});
}

// Any instance purges, at most once a minute; two doing it at once delete nothing twice.
void TransferService::purgeNowAndThen() {
  const int64_t now = clock_();
  int64_t last = lastPurge_.load();
  // With the last purge at 100, a request at 159 returns and one at 160 goes on. If several
  // threads get that far together, the exchange succeeds for just one; the others find the time
  // already changed and return.
  if (now - last < 60 || !lastPurge_.compare_exchange_strong(last, now)) return;
  purge();
}
