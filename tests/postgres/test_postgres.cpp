/*
 * Gives a test its own database on a PostgreSQL server shared by the process. server() finds or
 * starts that server and returns its connection string; freshDatabase() connects with it, creates
 * a database and returns the string pointing there. Failures are logged to stderr and come back as
 * an empty string, so callers must check for one.
 */
#include "test_postgres.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <libpq-fe.h>
#include <mutex>
#include <unistd.h>

namespace test_postgres {

namespace {

// A missing or empty file gives an empty string, which callers take as no server.
std::string firstLineOf(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// A cluster of this process's own, stopped when the process ends.
class OwnCluster {
 public:
  // The process id keeps test processes running side by side from sharing a state file.
  OwnCluster() : state_("/tmp/fryer-postgres-" + std::to_string(getpid()) + ".state") {
    const std::string start = std::string(FRYER_POSTGRES_CLUSTER_SCRIPT) + " start " + state_;
    if (std::system(start.c_str()) != 0) {
      std::cerr << "test_postgres: the private PostgreSQL did not start\n";
      return;
    }
    conninfo_ = firstLineOf(state_);
  }
  ~OwnCluster() {
    const std::string stop = std::string(FRYER_POSTGRES_CLUSTER_SCRIPT) + " stop " + state_;
    if (std::system(stop.c_str()) != 0) std::cerr << "test_postgres: cannot stop the cluster\n";
  }
  const std::string& conninfo() const { return conninfo_; }

 private:
  std::string state_;
  std::string conninfo_;
};

}  // namespace

std::string server() {
  if (const char* state = std::getenv("FRYER_TEST_POSTGRES_STATE"); state && *state) {
    const std::string conninfo = firstLineOf(state);
    if (!conninfo.empty()) return conninfo;
  }
  // Built on the first call that gets here and kept until the process ends. A failed start is not
  // tried again: later calls return the same empty string.
  static OwnCluster cluster;
  return cluster.conninfo();
}

std::string freshDatabase() {
  const std::string base = server();
  if (base.empty()) return "";
  static std::atomic<int> made{0};
  // Process 4242 makes t4242_1, then t4242_2. The leading letter is needed because an unquoted SQL
  // name cannot begin with a digit.
  const std::string name = "t" + std::to_string(getpid()) + "_" + std::to_string(++made);
  PGconn* connection = PQconnectdb(base.c_str());
  std::string conninfo;
  if (PQstatus(connection) == CONNECTION_OK) {
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    if (PQresultStatus(result) == PGRES_COMMAND_OK) {
      // Everything from "dbname=" on is replaced, so settings that follow it in the base string
      // are lost.
      conninfo = base.substr(0, base.find("dbname=")) + "dbname=" + name;
    } else {
      std::cerr << "test_postgres: " << PQresultErrorMessage(result);
    }
    PQclear(result);
  } else {
    std::cerr << "test_postgres: " << PQerrorMessage(connection);
  }
  // libpq needs this after a failed connection too.
  PQfinish(connection);
  return conninfo;
}

}  // namespace test_postgres
