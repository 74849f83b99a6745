// The transfer service crashing under the players: fryer-server in a process of its own on the
// tests' PostgreSQL, killed with SIGKILL at the moment each step of a transfer has made its
// change in the database and has not yet answered, then started again. The change then
// commits or not, as a crash leaves it. The devices are fryer programs whose pages and
// transfers go to that server. No game is lost, none is played on two devices.
#include "scenario_process.h"
#include "test_postgres.h"
#include "transfer_scripts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <libpq-fe.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

using transfer_scripts::kPassword;
using transfer_scripts::kToPanel;
constexpr const char* kOwnGame = R"(store set UD_AGREE_USER bool true
store set UD_DIALOG_SPEEDUP_20 int 0
)";

// Changes of the service that the test holds just before they commit, each a trigger that
// waits for the lock the test holds.
constexpr const char* kCodeMade = "AFTER INSERT ON transfer_codes FOR EACH ROW";
constexpr const char* kCodeHeld =
    "AFTER UPDATE ON transfer_codes FOR EACH ROW WHEN (OLD.state = 'open' AND "
    "NEW.state = 'reserved')";
constexpr const char* kCodeTaken =
    "AFTER UPDATE ON transfer_codes FOR EACH ROW WHEN (OLD.state <> 'taken' AND "
    "NEW.state = 'taken')";
constexpr int64_t kLock = 4242;

enum class Outcome { kCommitted, kRolledBack };

// Below the range the system hands out to outgoing connections, so that no client takes the
// port while the server is down between its runs.
int freePort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int port = 0;
  for (int tried = 0; port == 0 && tried < 1000; ++tried) {
    const int candidate = 20000 + static_cast<int>((::getpid() + tried * 7919) % 10000);
    address.sin_port = htons(static_cast<uint16_t>(candidate));
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) port = candidate;
  }
  ::close(probe);
  return port;
}

class TransferServiceKillTest : public testing::Test {
 protected:
  void SetUp() override {
    conninfo_ = test_postgres::freshDatabase();
    ASSERT_FALSE(conninfo_.empty()) << "no PostgreSQL for the test";
    root_ = fs::temp_directory_path() / ("transfer-kill-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    port_ = freePort();
    ASSERT_NE(port_, 0) << "no free port";
    std::ofstream(root_ / "settings.ini") << "site = http://127.0.0.1:" << port_ << "\n";
    startServer();
    database_.reset(PQconnectdb(conninfo_.c_str()));
    ASSERT_EQ(PQstatus(database_.get()), CONNECTION_OK) << PQerrorMessage(database_.get());
    run("CREATE FUNCTION held_by_test() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "PERFORM pg_advisory_lock_shared(" +
        std::to_string(kLock) + "); PERFORM pg_advisory_unlock_shared(" + std::to_string(kLock) +
        "); RETURN NULL; END $$");
  }
  void TearDown() override {
    server_.reset();
    database_.reset();
    fs::remove_all(root_);
  }

  void startServer() {
    server_ = std::make_unique<ScenarioProcess>(
        FRYER_SERVER_PROGRAM,
        std::vector<std::string>{"--port", std::to_string(port_), "--transfer-postgres", conninfo_,
                                 "--transfer-cost", "test", "--data", (root_ / "server").string()});
    ASSERT_TRUE(server_->waitForOutput("fryer-server: serving", 20s)) << server_->wait().output;
  }

  /// One statement on the test's own connection; its rows, one text per column.
  std::vector<std::vector<std::string>> run(const std::string& sql) {
    PGresult* result = PQexec(database_.get(), sql.c_str());
    const ExecStatusType status = PQresultStatus(result);
    EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        << sql << ": " << PQresultErrorMessage(result);
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(PQntuples(result)));
    for (int r = 0; r < PQntuples(result); ++r) {
      for (int c = 0; c < PQnfields(result); ++c) rows[r].push_back(PQgetvalue(result, r, c));
    }
    PQclear(result);
    return rows;
  }

  /// The next change `when` catches waits, uncommitted, until `crashWhileHeld`.
  void holdAt(const char* when) {
    run("SELECT pg_advisory_lock(" + std::to_string(kLock) + ")");
    run(std::string("CREATE TRIGGER held ") + when + " EXECUTE FUNCTION held_by_test()");
  }

  /// Once the held change is made, the server is killed; the change then commits or not.
  void crashWhileHeld(Outcome outcome) {
    const std::string waiting =
        "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND "
        "wait_event_type = 'Lock' AND wait_event = 'advisory'";
    std::string pid;
    for (auto until = std::chrono::steady_clock::now() + 30s;
         pid.empty() && std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(10ms)) {
      if (const auto rows = run(waiting); !rows.empty()) pid = rows[0][0];
    }
    ASSERT_FALSE(pid.empty()) << "no change of the service came to be held";
    server_->kill();
    EXPECT_TRUE(server_->wait().killed);
    if (outcome == Outcome::kRolledBack) run("SELECT pg_terminate_backend(" + pid + ")");
    run("SELECT pg_advisory_unlock(" + std::to_string(kLock) + ")");
    for (auto until = std::chrono::steady_clock::now() + 10s;
         !run("SELECT 1 FROM pg_stat_activity WHERE pid = " + pid).empty();
         std::this_thread::sleep_for(10ms)) {
      ASSERT_LT(std::chrono::steady_clock::now(), until) << "the held change never ended";
    }
    run("DROP TRIGGER held ON transfer_codes");
  }

  std::unique_ptr<ScenarioProcess> startPlay(const char* name, const std::string& script) {
    const fs::path file = root_ / (std::string(name) + ".scn");
    std::ofstream(file) << script;
    return std::make_unique<ScenarioProcess>(
        FRYER_PROGRAM, std::vector<std::string>{"--headless", "--script", file.string(), "--data",
                                                (root_ / name).string(), "--settings",
                                                (root_ / "settings.ini").string()});
  }

  void finish(std::unique_ptr<ScenarioProcess> play, const char* name) {
    const auto ending = play->wait();
    ASSERT_EQ(ending.exitStatus, 0) << name << ":\n" << ending.output;
  }

  void play(const char* name, const std::string& script) { finish(startPlay(name, script), name); }

  json storeOf(const char* name) {
    const fs::path dump = root_ / (std::string(name) + "-store.json");
    play(name, "store dump " + dump.string() + "\n");
    return json::parse(std::ifstream(dump));
  }

  int setAsideStores(const char* name) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(root_ / name)) {
      count += entry.path().filename().string().starts_with("UserDefault.sqlite.moved-");
    }
    return count;
  }

  std::string conninfo_;
  fs::path root_;
  int port_ = 0;
  std::unique_ptr<ScenarioProcess> server_;
  std::unique_ptr<PGconn, decltype(&PQfinish)> database_{nullptr, &PQfinish};
};

TEST_F(TransferServiceKillTest, NoGameIsLostOrDoubledWhenTheServiceDiesAtEachStep) {
  const std::string issue = std::string(kToPanel) + "tap transfer_issue\ntype \"" + kPassword +
                            "\"\ntap transfer_go\nwait 1\n"
                            "expect log \"the service refused: not reached (0)\"\n";
  // Killed making the code, before it was kept: no code, and the game is killed too.
  holdAt(kCodeMade);
  auto first = startPlay(
      "first", std::string(kOwnGame) + "store set UD_A_POINT int 4321\n" + issue + "kill\n");
  crashWhileHeld(Outcome::kRolledBack);
  startServer();
  finish(std::move(first), "first");
  EXPECT_TRUE(run("SELECT code FROM transfer_codes").empty());

  // Killed once the code is kept, before the device heard of it: the next start finds it.
  holdAt(kCodeMade);
  first = startPlay("first", issue + "kill\n");
  crashWhileHeld(Outcome::kCommitted);
  startServer();
  finish(std::move(first), "first");
  const auto codes = run("SELECT code FROM transfer_codes");
  ASSERT_EQ(codes.size(), 1u);
  const std::string code = codes[0][0];
  play("first", "launch\nwait 4\nexpect log \"found the code asked for before: " + code +
                    "\"\nwait 2\nexpect scene TitleScene\nquit\n");
  const json issuer = storeOf("first");
  EXPECT_EQ(json::parse(issuer["UD_TRANSFER_ISSUED"].value("value", "{}")).value("code", ""), code);
  EXPECT_FALSE(issuer.contains("UD_TRANSFER_ISSUING"));

  // Killed holding the code for the taker, then again confirming the taking: each time the
  // change is kept while the taker hears nothing, and the taker is killed after the second.
  const std::string upToSummary = std::string("type \"") + kPassword +
                                  "\"\ntap transfer_go\nwait 1\nexpect log \"taking LEVEL\"\n";
  holdAt(kCodeHeld);
  auto second = startPlay(
      "second", std::string(kOwnGame) + "store set UD_A_POINT int 5\n" + kToPanel +
                    "tap transfer_take\ntype \"" + code + "\"\nkey return\n" + upToSummary +
                    "tap transfer_go\nwait 1\nexpect log \"the service refused: not reached "
                    "(0)\"\nexpect store UD_A_POINT 5\n"
                    // Back once the service is: the same hold is taken up again.
                    "sleep 5\ntap transfer_back\n" +
                    upToSummary +
                    "tap transfer_go\nwait 1\nexpect store UD_A_POINT 4321\n"
                    "expect store UD_TRANSFER_PENDING ~.*reservation.*\nkill\n");
  crashWhileHeld(Outcome::kCommitted);
  holdAt(kCodeTaken);
  startServer();
  crashWhileHeld(Outcome::kCommitted);
  startServer();
  finish(std::move(second), "second");

  // The taker's next start settles the taking; the issuer's learns its game moved.
  play("second",
       "launch\nwait 5.9\nexpect log \"the taking is confirmed\"\n"
       "expect scene TitleScene\nexpect store UD_A_POINT 4321\nquit\n");
  play("first",
       "launch\nwait 4\nexpect dialog dialog_moved\npress dialog dialog_moved 1\n"
       "wait 2\nexpect store UD_A_POINT absent\nquit\n");
  EXPECT_EQ(setAsideStores("first"), 1);
  const auto rows = run("SELECT state FROM transfer_codes");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "taken");
}

}  // namespace
