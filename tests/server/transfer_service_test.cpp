/*
 * Drives the transfer service directly, without HTTP, once on SQLite and once on PostgreSQL. Each
 * test gets a fresh database, a service on top of it and a clock that the test moves by hand, so
 * that days pass at once. Small helpers build the JSON of an action and pass it to handle(), and
 * the tests follow a code from open through reserved to taken, or until it is gone. They check the
 * answers and, where it matters, the stored rows. Some tests add threads or a second service on
 * the same database to check that the counting and holding stay exact.
 */
#include "server/transfer/transfer_service.h"

#include "server/transfer/sql_database.h"
#include "test_postgres.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Answer = TransferService::Answer;

// The fixed time at which the clock of each test starts, in seconds.
constexpr int64_t kStart = 1800000000;
constexpr const char* kPassword = "fry-2027";

// Every backend the service runs on, each test on a database of its own.
enum class Backend { Sqlite, Postgres };

// Puts the backend's name at the end of the test's name in place of an index.
std::string nameOf(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// A valid snapshot with one value of each of four types. A long travels as decimal text and bytes
// as base64. The argument makes snapshots differ, so a test can tell which one a code holds.
json snapshot(int apoint) {
  return {{"version", 1},
          {"values",
           {{"UD_A_POINT", {{"type", "integer"}, {"value", apoint}}},
            {"UD_VOLUME", {{"type", "float"}, {"value", 0.5}}},
            {"UD_SERVER_BOOST_START_TIME", {{"type", "long"}, {"value", "1799999000"}}},
            {"UD_WALLPAPERS_STATUS", {{"type", "bytes"}, {"value", "AQAAAA=="}}}}}};
}

// A key or reservation in the form the service accepts, 64 hexadecimal digits. The fill must
// therefore be a digit or a letter from a to f; different letters stand for different devices.
std::string secret(char fill) { return std::string(64, fill); }

// Holds the database, the service and the clock they share. The service is built on the database
// and reads the clock through the fixture, so it must not outlive either.
class TransferServiceTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    std::string error;
    if (GetParam() == Backend::Sqlite) {
      // The process id separates parallel runs and the counter separates tests within one process.
      // With PostgreSQL folder_ stays empty, and TearDown removes nothing.
      folder_ = std::filesystem::temp_directory_path() /
                ("transfer-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made_));
      std::filesystem::create_directories(folder_);
    } else {
      conninfo_ = test_postgres::freshDatabase();
      ASSERT_FALSE(conninfo_.empty()) << "no PostgreSQL for the test";
    }
    database_ = openDatabase(error);
    ASSERT_TRUE(database_) << error;
    service_ = makeService(*database_);
    ASSERT_TRUE(service_->ready());
  }
  void TearDown() override {
    // The service goes before the database it works on, and the database is closed before its
    // folder is deleted.
    service_.reset();
    database_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  /// Another connection to the test's database.
  std::unique_ptr<SqlDatabase> openDatabase(std::string& error) {
    // The same file or connection string is used each time, so a second call reaches the same
    // data.
    if (GetParam() == Backend::Sqlite) {
      return openSqliteDatabase((folder_ / "transfers.sqlite").string(), error);
    }
    return openPostgresDatabase(conninfo_, 8, error);
  }

  // Reads triesPerAddress at the time of the call, so a test that changes it has to build the
  // service anew. The clock is a callback: moving now takes effect on the next request without a
  // rebuild.
  std::unique_ptr<TransferService> makeService(SqlDatabase& database) {
    TransferService::Settings settings;
    settings.cost = PasswordHasher::kTestCost;
    settings.triesPerAddress = triesPerAddress;
    return std::make_unique<TransferService>(database, settings, [this] { return now.load(); });
  }

  // Hands the request to handle() as the HTTP server would, with the address as plain text, so a
  // test can act for several players.
  Answer post(const std::string& action, const json& body,
              const std::string& address = "10.0.0.1") {
    return service_->handle(std::string(TransferService::kPathPrefix) + action, body.dump(),
                            address);
  }

  /// Code and key of a new code holding `snapshot(apoint)`.
  std::pair<std::string, std::string> issue(int apoint = 120,
                                            const std::string& password = kPassword) {
    const Answer made = post("issue", {{"password", password}, {"snapshot", snapshot(apoint)}});
    EXPECT_EQ(made.status, 201) << made.body;
    const json body = json::parse(made.body);
    // Checked for every code made through this helper: the lifetime runs from the clock's current
    // time.
    EXPECT_EQ(body["expires"], now.load() + TransferService::kCodeLifetimeSeconds);
    return {body["code"], body["key"]};
  }

  // Peek and reserve both need the code and the password. Only reserve also names a reservation,
  // so the last argument has no effect on a peek.
  Answer take(const std::string& action, const std::string& code, const std::string& password,
              const std::string& address = "10.0.0.1", char reservation = 'a') {
    json body{{"code", code}, {"password", password}};
    if (action == "reserve") body["reservation"] = secret(reservation);
    return post(action, body, address);
  }

  // Asks as the device that made the code. A code and key that do not belong together give the
  // state "gone", not an error.
  std::string stateOf(const std::string& code, const std::string& key) {
    return json::parse(post("status", {{"code", code}, {"key", key}}).body)["state"];
  }

  // Counts all rows, including those of taken codes that are kept as tombstones. -1 marks a failed
  // query, which would otherwise look like an empty table.
  int64_t rowCount() {
    const SqlResult counted = database_->run("SELECT COUNT(*) FROM transfer_codes", {});
    EXPECT_TRUE(counted.ok) << counted.error;
    return counted.rows.empty() ? -1 : counted.rows[0].integer(0);
  }

  // Atomic because services read it from several threads in some tests.
  std::atomic<int64_t> now{kStart};
  // High enough that tests with only a few tries from one address never meet the limit.
  int triesPerAddress = 30;
  std::unique_ptr<SqlDatabase> database_;
  std::unique_ptr<TransferService> service_;
  std::filesystem::path folder_;
  std::string conninfo_;
  // Shared by all tests of the process, so that no two of them get the same folder number.
  static inline std::atomic<int> made_{0};
};

TEST_P(TransferServiceTest, ACodeMovesItsSnapshotOnceAndTellsTheDeviceThatMadeIt) {
  const auto [code, key] = issue(4321);
  EXPECT_EQ(code.size(), 10u);
  // These characters are easily mistaken for one another when a code is copied by hand.
  EXPECT_EQ(code.find_first_of("01ILO"), std::string::npos);
  EXPECT_EQ(stateOf(code, key), "open");

  const Answer seen = take("peek", code, kPassword);
  ASSERT_EQ(seen.status, 200) << seen.body;
  EXPECT_EQ(json::parse(seen.body)["snapshot"], snapshot(4321));
  // The clock has not moved since the code was made.
  EXPECT_EQ(json::parse(seen.body)["made"], kStart);
  // Seeing holds nothing: the device that made the code still sees it open.
  EXPECT_EQ(stateOf(code, key), "open");

  ASSERT_EQ(take("reserve", code, kPassword).status, 200);
  EXPECT_EQ(stateOf(code, key), "reserved");
  const json confirmation{{"code", code}, {"reservation", secret('a')}};
  ASSERT_EQ(post("confirm", confirmation).status, 200);
  EXPECT_EQ(stateOf(code, key), "taken");
  // A confirmation sent again after its answer was lost is still a success, and only that.
  EXPECT_EQ(post("confirm", confirmation).status, 200);
  // Another reservation never took the code, so repeating the confirmation helps only the device
  // that did.
  EXPECT_EQ(post("confirm", {{"code", code}, {"reservation", secret('b')}}).status, 409);

  for (const char* action : {"peek", "reserve"}) {
    const Answer again = take(action, code, kPassword, "10.0.0.1", 'b');
    EXPECT_EQ(again.status, 409) << action;
    EXPECT_EQ(json::parse(again.body)["error"], "used") << action;
  }
  // Typed in lower case with a hyphen, the code is the same code.
  std::string typed = code;
  for (char& c : typed) c = static_cast<char>(std::tolower(c));
  // The 409 is the point here: had the typed form not been recognised as this code, the answer
  // would have been 400 or 404.
  EXPECT_EQ(take("peek", typed.substr(0, 5) + "-" + typed.substr(5), kPassword).status, 409);
}

TEST_P(TransferServiceTest, OnlyTheKeyOfTheDeviceThatMadeACodeLearnsItsState) {
  const auto [code, key] = issue();
  // A wrong key and an unknown code get the same answer, so it does not reveal whether the code
  // exists.
  EXPECT_EQ(stateOf(code, secret('f')), "gone");
  EXPECT_EQ(stateOf("ABCDEFGHJK", key), "gone");
}

TEST_P(TransferServiceTest, AHoldLostOnTheWayIsTakenUpAgainAndAnotherWaitsItsTurn) {
  const auto [code, key] = issue();
  ASSERT_EQ(take("reserve", code, kPassword, "10.0.0.1", 'a').status, 200);
  // The same device asking again (its answer was lost) holds it again.
  EXPECT_EQ(take("reserve", code, kPassword, "10.0.0.1", 'a').status, 200);
  // Another device waits while the first may still write it.
  const Answer other = take("reserve", code, kPassword, "10.0.0.2", 'b');
  EXPECT_EQ(other.status, 409);
  EXPECT_EQ(json::parse(other.body)["error"], "busy");

  // The first device never came back: once its hold has run out the code is open again.
  now += TransferService::Settings{}.reservationSeconds;
  // No purge has run: the state follows from the clock alone, and a hold is over at exactly its
  // last second.
  EXPECT_EQ(stateOf(code, key), "open");
  ASSERT_EQ(take("reserve", code, kPassword, "10.0.0.2", 'b').status, 200);
  // The second device's reservation has replaced the first one's, so the late confirmation of the
  // first must not take the code.
  EXPECT_EQ(post("confirm", {{"code", code}, {"reservation", secret('a')}}).status, 409);
  EXPECT_EQ(post("confirm", {{"code", code}, {"reservation", secret('b')}}).status, 200);
}

TEST_P(TransferServiceTest, ALateConfirmationStillCountsWhileNoOtherDeviceHeldTheCode) {
  const auto [code, key] = issue();
  ASSERT_EQ(take("reserve", code, kPassword).status, 200);
  // Nobody else reserved the code in this hour, so the first reservation is still the one on
  // record. A hold that runs out only lets another device in; it does not cancel the confirmation.
  now += 3600;
  EXPECT_EQ(post("confirm", {{"code", code}, {"reservation", secret('a')}}).status, 200);
  EXPECT_EQ(stateOf(code, key), "taken");
}

TEST_P(TransferServiceTest, ANewCodeReplacesTheDevicesPreviousOneUnlessItWasTaken) {
  const auto [first, firstKey] = issue(1);
  // Another device's key cannot remove the code.
  const Answer foreign = post("issue", {{"password", kPassword},
                                        {"snapshot", snapshot(2)},
                                        {"previous", {{"code", first}, {"key", secret('e')}}}});
  // The wrong key does not fail the request. A new code is made, and the one it could not prove to
  // own is left alone.
  ASSERT_EQ(foreign.status, 201);
  EXPECT_EQ(stateOf(first, firstKey), "open");

  const Answer replaced = post("issue", {{"password", kPassword},
                                         {"snapshot", snapshot(3)},
                                         {"previous", {{"code", first}, {"key", firstKey}}}});
  ASSERT_EQ(replaced.status, 201);
  // Replacing removes the old code for both sides: its maker sees "gone" and a taker gets 404.
  EXPECT_EQ(stateOf(first, firstKey), "gone");
  EXPECT_EQ(take("peek", first, kPassword).status, 404);

  const std::string second = json::parse(replaced.body)["code"];
  const std::string secondKey = json::parse(replaced.body)["key"];
  ASSERT_EQ(take("reserve", second, kPassword).status, 200);
  const json replacing{{"password", kPassword},
                       {"snapshot", snapshot(4)},
                       {"previous", {{"code", second}, {"key", secondKey}}}};
  // Held by another device right now: the code stays, and no new one is made.
  const int64_t before = rowCount();
  // The reservation made above is still running, as the clock has not moved.
  EXPECT_EQ(json::parse(post("issue", replacing).body)["error"], "previous_busy");
  ASSERT_EQ(post("confirm", {{"code", second}, {"reservation", secret('a')}}).status, 200);
  const Answer moved = post("issue", replacing);
  EXPECT_EQ(moved.status, 409);
  EXPECT_EQ(json::parse(moved.body)["error"], "previous_taken");
  // Two rows before and after: the code from the foreign request and the second one. Both refusals
  // happened without storing anything.
  EXPECT_EQ(rowCount(), before);
}

TEST_P(TransferServiceTest, CodesExpireAfterThirtyDaysAndTakenOnesLeaveOnlyATombstone) {
  const auto [kept, keptKey] = issue();
  // The second code is made a day after the first, so their lifetimes end at different times: on
  // day 30 and day 31.
  now += 24 * 3600;
  const auto [taken, takenKey] = issue();
  ASSERT_EQ(take("reserve", taken, kPassword).status, 200);
  ASSERT_EQ(post("confirm", {{"code", taken}, {"reservation", secret('a')}}).status, 200);

  // Seven days on the player's data is gone, but the device that made the code still learns,
  // however late it asks, that its game has moved, and the taker's confirmation still holds.
  now += TransferService::kTakenLifetimeSeconds;
  service_->purge();
  // Reads the row directly, because the service's answers would not show whether the player's data
  // was erased. The row itself has to remain, with both columns empty.
  const SqlResult row =
      database_->run("SELECT snapshot, password_hash FROM transfer_codes WHERE code = $1", {taken});
  ASSERT_EQ(row.rows.size(), 1u);
  EXPECT_EQ(row.rows[0].text(0), "");
  EXPECT_EQ(row.rows[0].text(1), "");
  // Day 31, when the full lifetime of both codes is over. The untaken one has no further use, but
  // the taken one must still answer.
  now = kStart + TransferService::kCodeLifetimeSeconds + 24 * 3600;
  service_->purge();
  EXPECT_EQ(stateOf(taken, takenKey), "taken");
  EXPECT_EQ(post("confirm", {{"code", taken}, {"reservation", secret('a')}}).status, 200);
  // The password hash was erased, so "used" has to be answered without comparing the password.
  EXPECT_EQ(json::parse(take("peek", taken, kPassword).body)["error"], "used");

  // The tombstone's lifetime is counted from day 1, when the code was made and taken. At its end
  // the purge removes the row too, and with the untaken code gone as well the table is empty.
  now = kStart + 24 * 3600 + TransferService::kTombstoneLifetimeSeconds;
  service_->purge();
  EXPECT_EQ(stateOf(taken, takenKey), "gone");
  EXPECT_EQ(rowCount(), 0);
}

TEST_P(TransferServiceTest, AnUntakenCodeIsGoneAfterThirtyDaysEvenForItsHolder) {
  const auto [code, key] = issue();
  ASSERT_EQ(take("reserve", code, kPassword).status, 200);
  // The last second of the lifetime still counts as valid; the expiry time itself, set below, no
  // longer does.
  now = kStart + TransferService::kCodeLifetimeSeconds - 1;
  EXPECT_EQ(take("peek", code, kPassword).status, 200);
  now = kStart + TransferService::kCodeLifetimeSeconds;
  // Past its time a code is gone even before the purge has removed it: its maker plays on,
  // so a device that held it can no longer take it.
  EXPECT_EQ(take("peek", code, kPassword).status, 404);
  EXPECT_EQ(stateOf(code, key), "gone");
  // This differs from a hold that merely ran out: once the code has expired, even its only holder
  // cannot confirm.
  EXPECT_EQ(post("confirm", {{"code", code}, {"reservation", secret('a')}}).status, 404);
  service_->purge();
  EXPECT_EQ(rowCount(), 0);
}

// The device keeps the key of the code it asks for before it asks: an answer lost on the way
// leaves no code that device cannot find, and asking again makes no second one.
TEST_P(TransferServiceTest, ACodeWhoseAnswerWasLostIsFoundByItsKeyAndRenewedNotDoubled) {
  const auto [previous, previousKey] = issue(1);
  // The device chooses the key itself and names the code to replace, so it can send exactly the
  // same request again.
  const json asked{{"password", kPassword},
                   {"snapshot", snapshot(2)},
                   {"key", secret('c')},
                   {"previous", {{"code", previous}, {"key", previousKey}}}};
  const Answer lost = post("issue", asked);
  ASSERT_EQ(lost.status, 201) << lost.body;
  const std::string code = json::parse(lost.body)["code"];
  EXPECT_EQ(json::parse(lost.body)["key"], secret('c'));

  // The key alone is enough here; the answer supplies the code the device never received.
  const json found = json::parse(post("status", {{"key", secret('c')}}).body);
  EXPECT_EQ(found["state"], "open");
  EXPECT_EQ(found["code"], code);
  EXPECT_EQ(found["expires"], kStart + TransferService::kCodeLifetimeSeconds);
  EXPECT_EQ(json::parse(post("status", {{"key", secret('d')}}).body)["state"], "gone");

  // Asked again with another password: the same code, holding the new password and snapshot.
  now += 60;
  json again = asked;
  again["password"] = "new-pass";
  again["snapshot"] = snapshot(3);
  const Answer renewed = post("issue", again);
  ASSERT_EQ(renewed.status, 201) << renewed.body;
  EXPECT_EQ(json::parse(renewed.body)["code"], code);
  // The lifetime starts again at the renewal, so the code now expires 60 seconds later than it
  // first would have.
  EXPECT_EQ(json::parse(renewed.body)["expires"], now + TransferService::kCodeLifetimeSeconds);
  // One row: the first request replaced the previous code, and the second renewed the new one in
  // place. That the request still names a previous code which no longer exists does no harm.
  EXPECT_EQ(rowCount(), 1);
  // Only the new password counts after the renewal.
  EXPECT_EQ(take("peek", code, kPassword).status, 403);
  const Answer seen = take("peek", code, "new-pass");
  ASSERT_EQ(seen.status, 200);
  EXPECT_EQ(json::parse(seen.body)["snapshot"], snapshot(3));

  // A key whose code another device holds or took makes nothing new.
  ASSERT_EQ(take("reserve", code, "new-pass").status, 200);
  EXPECT_EQ(json::parse(post("issue", again).body)["error"], "previous_busy");
  ASSERT_EQ(post("confirm", {{"code", code}, {"reservation", secret('a')}}).status, 200);
  EXPECT_EQ(json::parse(post("issue", again).body)["error"], "previous_taken");
  EXPECT_EQ(rowCount(), 1);
  EXPECT_EQ(json::parse(post("status", {{"key", secret('c')}}).body)["state"], "taken");
}

TEST_P(TransferServiceTest, AThousandGuessesCheckFivePasswordsAndLockTheCodeForAnHour) {
  // Each thread sends 100 tries from one address, more than the usual 30. The limit is raised so
  // that only the lock on the code can stop them, and the service is rebuilt to take it over.
  triesPerAddress = 1000000;
  service_ = makeService(*database_);
  const auto [code, key] = issue();
  std::atomic<int> wrong{0}, locked{0}, other{0};
  std::vector<std::thread> guessers;
  for (int thread = 0; thread < 10; ++thread) {
    guessers.emplace_back([&, thread] {
      for (int guess = 0; guess < 100; ++guess) {
        // Every guess is different: thread 3 with guess 7 gives "g307xx". The shortest, "g0xx",
        // has four characters, so none falls under the refusal of three-character passwords as
        // malformed.
        const std::string password = "g" + std::to_string(thread * 100 + guess) + "xx";
        const int status =
            take("peek", code, password, "10.1." + std::to_string(thread) + ".1").status;
        (status == 403 ? wrong : status == 423 ? locked : other)++;
      }
    });
  }
  for (auto& guesser : guessers) guesser.join();
  // The fifth wrong password is answered with the lock itself.
  EXPECT_EQ(wrong, 4);
  // 4 and 996 make up all 1000 guesses. The numbers are exact whatever order the threads run in,
  // so the service must count wrong passwords without losing any.
  EXPECT_EQ(locked, 996);
  EXPECT_EQ(other, 0);
  // Locked, the right password is refused too, until the hour is over.
  EXPECT_EQ(take("peek", code, kPassword).status, 423);
  now += TransferService::kLockSeconds - 1;
  EXPECT_EQ(take("peek", code, kPassword).status, 423);
  // The lock ends at exactly kLockSeconds; one second earlier the right password was still
  // refused.
  now += 1;
  EXPECT_EQ(take("peek", code, kPassword).status, 200);
}

TEST_P(TransferServiceTest, TheRightPasswordStartsTheCountOfWrongOnesAgain) {
  const auto [code, key] = issue();
  // With a lock at five, the rounds make twelve wrong tries in all, which would lock the code if
  // the right password did not reset the count. The 15 tries in total stay below the address limit
  // of 30.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < TransferService::kWrongPasswordsToLock - 1; ++i) {
      const Answer wrong = take("peek", code, "nope");
      ASSERT_EQ(wrong.status, 403);
      // Counts down to the last try before the lock: with five allowed, the answers are 4, 3, 2
      // and 1.
      EXPECT_EQ(json::parse(wrong.body)["tries_left"],
                TransferService::kWrongPasswordsToLock - 1 - i);
    }
    ASSERT_EQ(take("peek", code, kPassword).status, 200) << "round " << round;
  }
}

TEST_P(TransferServiceTest, OneAddressMayTryOnlySoOftenInItsWindow) {
  const auto [code, key] = issue();
  // Successful tries count as well: 30 peeks with the right password use up the address's
  // allowance, and the next one is refused.
  for (int i = 0; i < triesPerAddress; ++i) {
    ASSERT_EQ(take("peek", code, kPassword, "192.0.2.7").status, 200);
  }
  const Answer refused = take("peek", code, kPassword, "192.0.2.7");
  EXPECT_EQ(refused.status, 429);
  // Peek and reserve draw on the same count, while another address, tried next, has its own.
  EXPECT_EQ(take("reserve", code, kPassword, "192.0.2.7").status, 429);
  EXPECT_EQ(take("peek", code, kPassword, "192.0.2.8").status, 200);
  // The clock stood still until here, so all earlier tries fell into one window. Moving on by its
  // length frees the address again.
  now += TransferService::Settings{}.addressWindowSeconds;
  EXPECT_EQ(take("peek", code, kPassword, "192.0.2.7").status, 200);
}

TEST_P(TransferServiceTest, UnknownCodesAndWrongPasswordsAreToldApart) {
  const auto [code, key] = issue();
  struct Case {
    const char* what;
    std::string code;
    std::string password;
    int status;
    const char* error;
  };
  // The last case shows that letter case matters in a password, although it does not in a code.
  const Case cases[] = {
      {"unknown code", "ZZZZZZZZZZ", kPassword, 404, "unknown_code"},
      {"wrong password", code, "fry-2028", 403, "wrong_password"},
      {"password in another case", code, "FRY-2027", 403, "wrong_password"},
  };
  for (const Case& c : cases) {
    const Answer answer = take("peek", c.code, c.password);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(json::parse(answer.body)["error"], c.error) << c.what;
  }
}

TEST_P(TransferServiceTest, MalformedRequestsAreRefusedWithAReasonAndStoreNothing) {
  const json good = snapshot(1);
  // Copies the valid snapshot and sets a single entry, so that entry is the only thing wrong with
  // the request.
  auto withValue = [&](const char* key, json entry) {
    json forged = good;
    forged["values"][key] = std::move(entry);
    return forged;
  };
  struct Case {
    const char* what;
    std::string action;
    // Kept as text, not as json, so that a case can also hold something that does not parse.
    std::string body;
  };
  // Each request breaks one rule and is otherwise valid, so a 400 can be traced to the rule named
  // in the first column.
  const Case cases[] = {
      {"not JSON", "issue", "{\"password\":"},
      {"an array", "issue", "[1,2]"},
      {"no password", "issue", json{{"snapshot", good}}.dump()},
      {"password of 3", "issue", json{{"password", "abc"}, {"snapshot", good}}.dump()},
      {"password of 17", "issue",
       json{{"password", std::string(17, 'a')}, {"snapshot", good}}.dump()},
      {"password with a new line", "issue",
       json{{"password", "ab\ncd"}, {"snapshot", good}}.dump()},
      {"password a number", "issue", json{{"password", 12345}, {"snapshot", good}}.dump()},
      {"no snapshot", "issue", json{{"password", kPassword}}.dump()},
      {"snapshot without version", "issue",
       json{{"password", kPassword}, {"snapshot", {{"values", json::object()}}}}.dump()},
      {"key not a stored value", "issue",
       json{{"password", kPassword},
            {"snapshot", withValue("A_POINT", {{"type", "integer"}, {"value", 1}})}}
           .dump()},
      {"unknown type", "issue",
       json{{"password", kPassword},
            {"snapshot", withValue("UD_X", {{"type", "code"}, {"value", 1}})}}
           .dump()},
      {"integer given as text", "issue",
       json{{"password", kPassword},
            {"snapshot", withValue("UD_X", {{"type", "integer"}, {"value", "1"}})}}
           .dump()},
      {"long not decimal", "issue",
       json{{"password", kPassword},
            {"snapshot", withValue("UD_X", {{"type", "long"}, {"value", "1e9"}})}}
           .dump()},
      {"bytes not base64", "issue",
       json{{"password", kPassword},
            {"snapshot", withValue("UD_X", {{"type", "bytes"}, {"value", "a*=="}})}}
           .dump()},
      {"previous without key", "issue",
       json{{"password", kPassword}, {"snapshot", good}, {"previous", {{"code", "ABCDEFGHJK"}}}}
           .dump()},
      {"code with a look-alike", "peek",
       json{{"code", "ABCDEFGHJ0"}, {"password", kPassword}}.dump()},
      {"code too short", "peek", json{{"code", "ABCDE"}, {"password", kPassword}}.dump()},
      {"reserve without reservation", "reserve",
       json{{"code", "ABCDEFGHJK"}, {"password", kPassword}}.dump()},
      {"reservation not hex", "confirm",
       json{{"code", "ABCDEFGHJK"}, {"reservation", std::string(64, 'z')}}.dump()},
      {"status without key", "status", json{{"code", "ABCDEFGHJK"}}.dump()},
      {"status key not hex", "status", json{{"key", "abc"}}.dump()},
      {"issue key not hex", "issue",
       json{{"password", kPassword}, {"snapshot", good}, {"key", 7}}.dump()},
  };
  for (const Case& c : cases) {
    const Answer answer =
        service_->handle(std::string(TransferService::kPathPrefix) + c.action, c.body, "10.0.0.1");
    EXPECT_EQ(answer.status, 400) << c.what;
    const json body = json::parse(answer.body, nullptr, false);
    EXPECT_EQ(body.value("error", ""), "malformed") << c.what;
    // The reason has to be given, but its wording is left open.
    EXPECT_FALSE(body.value("reason", "").empty()) << c.what;
  }
  EXPECT_EQ(rowCount(), 0);
  // One byte over 64 KiB. The body is not JSON either, so 413 instead of 400 shows that the size
  // is checked before parsing.
  EXPECT_EQ(service_->handle("/transfer/issue", std::string(64 * 1024 + 1, ' '), "10.0.0.1").status,
            413);
}

// Instances share nothing but the database: two of them racing to hold one code never both
// succeed.
TEST_P(TransferServiceTest, TwoInstancesNeverHandTheSameCodeToTwoDevices) {
  // A second connection and a second service stand for another instance; the two meet only in the
  // database.
  std::string error;
  auto secondDatabase = openDatabase(error);
  ASSERT_TRUE(secondDatabase) << error;
  auto second = makeService(*secondDatabase);
  for (int round = 0; round < 5; ++round) {
    // Each round needs a new code, because the one from the round before is still held.
    const auto [code, key] = issue(round);
    std::atomic<int> held{0};
    // Adds 1 for a success and 0 otherwise. The threads use different reservations on purpose:
    // with the same one, the later request would count as a repeat and succeed too.
    std::thread a([&] { held += take("reserve", code, kPassword, "10.2.0.1", 'a').status == 200; });
    std::thread b([&] {
      held +=
          second
              ->handle("/transfer/reserve",
                       json{{"code", code}, {"password", kPassword}, {"reservation", secret('b')}}
                           .dump(),
                       "10.2.0.2")
              .status == 200;
    });
    // Both threads must have ended before the result is read and before the locals they refer to
    // go away.
    a.join();
    b.join();
    // Exactly one: two would mean a code handed out twice, and none that the instances blocked
    // each other.
    EXPECT_EQ(held, 1) << "round " << round;
  }
}

// Runs each test of the suite once per backend. A new backend needs an entry here, in nameOf, and
// in the fixture's SetUp and openDatabase.
INSTANTIATE_TEST_SUITE_P(Stores, TransferServiceTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), nameOf);

}  // namespace
