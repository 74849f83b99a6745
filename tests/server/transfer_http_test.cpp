// The transfer service as fryer-server answers it over loopback: what reaches the service and
// what is refused before it, and a database that goes away and comes back.
#include "server/maker_server.h"
#include "server/transfer/sql_database.h"
#include "test_postgres.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A complete, valid request for a new code. Tests send it as it is or spoil a copy.
const json kIssue{
    {"password", "fry-2027"},
    {"snapshot",
     {{"version", 1}, {"values", {{"UD_A_POINT", {{"type", "integer"}, {"value", 7}}}}}}}};

// SetUp only fills in the storage settings. The server reads them in start(), so a test can change
// them between the two.
class TransferHttpTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run in parallel out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("transfer-http-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    storage.sqliteFile = folder_ / "transfers.sqlite";
    storage.cost = PasswordHasher::kTestCost;
    storage.triesPerAddress = 3;
  }
  void TearDown() override {
    // The server stops first because its database file lies in the folder being removed.
    server.stop();
    std::filesystem::remove_all(folder_);
  }

  // A failed assertion here returns only from start(), not from the test that called it.
  void start() {
    std::string error;
    ASSERT_TRUE(server.serveTransfers(storage, error)) << error;
    ASSERT_TRUE(server.start());
  }

  httplib::Result post(const std::string& path, const std::string& body,
                       const httplib::Headers& headers = {}) {
    httplib::Client client(server.baseUrl());
    client.set_read_timeout(20s);
    return client.Post(path.c_str(), headers, body, "application/json");
  }

  // Counts the rows over a connection of its own, so it shows what is really stored and not what
  // the service reports. A failed query has no row, and at(0) then throws.
  int64_t codesStored() {
    std::string error;
    auto database = openSqliteDatabase(storage.sqliteFile.string(), error);
    return database->run("SELECT COUNT(*) FROM transfer_codes", {}).rows.at(0).integer(0);
  }

  MakerServer server{FRYER_SERVER_CONTENT_DIR};
  MakerServer::TransferStorage storage;
  std::filesystem::path folder_;
};

TEST_F(TransferHttpTest, RequestsTheServiceMustNotReadAreRefusedBeforeIt) {
  start();
  const auto made = post("/transfer/issue", kIssue.dump());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->status, 201);
  EXPECT_EQ(made->get_header_value("Cache-Control"), "no-store");

  // The value alone fills 64 KiB, so the JSON around it takes the body past that size.
  json oversized = kIssue;
  oversized["snapshot"]["values"]["UD_XML_CONTENT"] = {{"type", "string"},
                                                       {"value", std::string(64 * 1024, 'x')}};
  const auto tooLarge = post("/transfer/issue", oversized.dump());
  ASSERT_TRUE(tooLarge);
  EXPECT_EQ(tooLarge->status, 413);
  EXPECT_EQ(json::parse(tooLarge->body)["error"], "too_large");

  httplib::Client client(server.baseUrl());
  const auto fetched = client.Get("/transfer/issue");
  ASSERT_TRUE(fetched);
  EXPECT_EQ(fetched->status, 405);
  EXPECT_EQ(fetched->get_header_value("Allow"), "POST");
  // The rest of the server still takes no body.
  const auto elsewhere = post("/gettime", std::string(2048, 'x'));
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->status, 413);
  const auto unknown = post("/transfer/other", "{}");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 405);
  // Only the first request left a row; none of the refused ones stored anything.
  EXPECT_EQ(codesStored(), 1);
}

TEST_F(TransferHttpTest, AForwardedAddressCountsOnlyBehindTheProxy) {
  const json peek{{"code", "ABCDEFGHJK"}, {"password", "fry-2027"}};
  // Sends each request with a different X-Real-IP, so the statuses show whether that header is
  // believed. A request without an answer is recorded as -1.
  auto statusesFrom = [&](int requests) {
    std::vector<int> statuses;
    for (int i = 0; i < requests; ++i) {
      const auto answer =
          post("/transfer/peek", peek.dump(), {{"X-Real-IP", "198.51.100." + std::to_string(i)}});
      statuses.push_back(answer ? answer->status : -1);
    }
    return statuses;
  };
  start();
  // Without the proxy anyone could write the header: every try counts for the connection's
  // own address.
  EXPECT_EQ(statusesFrom(4), (std::vector<int>{404, 404, 404, 429}));
  // The second server opens the same SQLite file, so the first one is stopped before it.
  server.stop();

  MakerServer proxied{FRYER_SERVER_CONTENT_DIR};
  storage.addressFromProxy = true;
  std::string error;
  ASSERT_TRUE(proxied.serveTransfers(storage, error)) << error;
  ASSERT_TRUE(proxied.start());
  httplib::Client client(proxied.baseUrl());
  // Four tries against a limit of three, but each from another forwarded address. Every address
  // has used one try, so none is refused with 429.
  for (int i = 0; i < 4; ++i) {
    const auto answer =
        client.Post("/transfer/peek", {{"X-Real-IP", "203.0.113." + std::to_string(i)}},
                    peek.dump(), "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 404) << i;
  }
}

// PostgreSQL stopped under the service: requests are answered 503 at once and change
// nothing; started again, the same service carries on with what was stored.
TEST_F(TransferHttpTest, ADatabaseThatGoesAwayIsAnswered503AndFoundAgain) {
  // The script leaves two lines in this file: the connection string first, then the cluster's
  // folder.
  const std::string state = (folder_ / "cluster.state").string();
  const std::string script = FRYER_POSTGRES_CLUSTER_SCRIPT;
  ASSERT_EQ(std::system((script + " start " + state).c_str()), 0);
  std::ifstream stateFile(state);
  std::string conninfo, clusterFolder;
  std::getline(stateFile, conninfo);
  std::getline(stateFile, clusterFolder);
  // Has to be set before start(). The SQLite file stays set as well; the 503 after the cluster
  // stops shows that the service works on PostgreSQL.
  storage.postgres = conninfo;
  start();
  const auto made = post("/transfer/issue", kIssue.dump());
  ASSERT_TRUE(made);
  ASSERT_EQ(made->status, 201);
  const json code{{"code", json::parse(made->body)["code"]}, {"password", "fry-2027"}};

  // sort -V orders by version number, so 10 comes after 9, and tail takes the highest.
  const std::string pgCtl = "ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1";
  // pg_ctl refuses to run as root, so under root the command switches to an unprivileged user
  // first.
  const std::string asOwner =
      ::getuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups -- " : "";
  const std::string control = asOwner + "$(" + pgCtl + ")/pg_ctl -D " + clusterFolder + "/data ";
  // The immediate mode ends the database without waiting for its clients, and -w returns only when
  // it is down, so the next request meets a stopped database.
  ASSERT_EQ(std::system((control + "-m immediate -w stop >/dev/null").c_str()), 0);
  const auto away = post("/transfer/peek", code.dump());
  ASSERT_TRUE(away);
  EXPECT_EQ(away->status, 503);
  EXPECT_EQ(json::parse(away->body)["error"], "unavailable");

  ASSERT_EQ(
      std::system((control + "-l " + clusterFolder + "/server.log -w start >/dev/null").c_str()),
      0);
  // The maker's server was not restarted in between: it has to find the database again by itself,
  // with the code still in it.
  const auto back = post("/transfer/peek", code.dump());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->status, 200) << back->body;
  // The service lets go of the database before the script takes the cluster down.
  server.stop();
  EXPECT_EQ(std::system((script + " stop " + state).c_str()), 0);
}

}  // namespace
