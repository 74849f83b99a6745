/*
 * Runs SQL on PostgreSQL through a bounded set of connections shared by threads. Each call takes a
 * connection, executes, copies the answer into a result of its own and gives the connection back.
 * A mutex and a condition variable guard the idle list and the count of open connections, while
 * the statements themselves run outside the lock. Failures are reported in the result's error
 * text.
 */
#include "server/transfer/sql_database.h"

#include <condition_variable>
#include <libpq-fe.h>
#include <mutex>

namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Connection connect(const std::string& conninfo, std::string& error) {
  Connection connection(PQconnectdb(conninfo.c_str()), &PQfinish);
  if (!connection || PQstatus(connection.get()) != CONNECTION_OK) {
    // libpq returns null only when it cannot allocate; otherwise even a failed connection holds
    // the message, which must be copied before the connection is freed.
    error = connection ? PQerrorMessage(connection.get()) : "out of memory";
    return Connection(nullptr, &PQfinish);
  }
  // The server's notices ("relation already exists, skipping") are no news to the service.
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);
  return connection;
}

// Connections are opened as requests need them, up to a bound, and kept; a connection the
// server dropped is opened anew by the next request that takes it.
class PostgresDatabase final : public SqlDatabase {
 public:
  // The count starts at 1 for the connection passed in. A limit of 0 becomes 1, so that the
  // connection can be used.
  PostgresDatabase(std::string conninfo, size_t limit, Connection first)
      : conninfo_(std::move(conninfo)), limit_(limit == 0 ? 1 : limit), opened_(1) {
    idle_.push_back(std::move(first));
  }

  SqlResult run(std::string_view sql, const std::vector<SqlValue>& parameters) override {
    // Sized up front: the pointers in `values` point into these strings, and growing the vector
    // could move them.
    std::vector<std::string> texts(parameters.size());
    std::vector<const char*> values(parameters.size(), nullptr);
    for (size_t i = 0; i < parameters.size(); ++i) {
      if (const auto* number = std::get_if<int64_t>(&parameters[i])) {
        texts[i] = std::to_string(*number);
        values[i] = texts[i].c_str();
      } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
        // Text is pointed to where it lies in `parameters`. A value that is neither number nor
        // text keeps its null pointer, which libpq sends as SQL NULL.
        values[i] = text->c_str();
      }
    }
    const std::string statement(sql);
    return withConnection([&](PGconn* connection) {
      // Without parameter types the server infers them from the statement; the final 0 asks for
      // results as text.
      return Result(PQexecParams(connection, statement.c_str(), static_cast<int>(values.size()),
                                 nullptr, values.data(), nullptr, nullptr, 0),
                    &PQclear);
    });
  }

  SqlResult runScript(std::string_view sql) override {
    const std::string script(sql);
    // PQexec accepts several statements in one string, which PQexecParams does not, and returns
    // the last one's result.
    return withConnection(
        [&](PGconn* connection) { return Result(PQexec(connection, script.c_str()), &PQclear); });
  }

  std::string_view name() const override { return "postgresql"; }

 private:
  template <class Execute>
  SqlResult withConnection(Execute execute) {
    SqlResult result;
    Connection connection = take(result.error);
    if (!connection) return result;
    Result answer = execute(connection.get());
    // A connection lost since its last use is opened again once for the same statement; sent
    // twice, one of the service's statements at worst counts a password try twice.
    if (PQstatus(connection.get()) != CONNECTION_OK) {
      PQreset(connection.get());
      // If the reset fails, the first answer stands and the broken connection still goes back to
      // the list, where its next user tries the reset again.
      if (PQstatus(connection.get()) == CONNECTION_OK) answer = execute(connection.get());
    }
    // Must come before `give`: the error text may be read from the connection, which another
    // thread could be using once it is returned.
    read(connection.get(), answer.get(), result);
    give(std::move(connection));
    return result;
  }

  static void read(PGconn* connection, PGresult* answer, SqlResult& result) {
    // libpq gives a null result when it could not allocate one or could not send the statement;
    // the message is then on the connection.
    const ExecStatusType status = answer ? PQresultStatus(answer) : PGRES_FATAL_ERROR;
    result.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!result.ok) {
      result.error = answer ? PQresultErrorMessage(answer) : PQerrorMessage(connection);
      return;
    }
    const char* changed = PQcmdTuples(answer);
    // The count is an empty string for statements such as CREATE TABLE, which gives 0.
    result.changed = changed && *changed ? std::strtoll(changed, nullptr, 10) : 0;
    const int rows = PQntuples(answer);
    const int columns = PQnfields(answer);
    for (int r = 0; r < rows; ++r) {
      SqlRow row;
      for (int c = 0; c < columns; ++c) {
        // Asked separately because PQgetvalue returns an empty string for NULL as well.
        if (PQgetisnull(answer, r, c)) {
          row.columns.emplace_back(std::monostate{});
        } else {
          row.columns.emplace_back(std::string(PQgetvalue(answer, r, c),
                                               static_cast<size_t>(PQgetlength(answer, r, c))));
        }
      }
      result.rows.push_back(std::move(row));
    }
  }

  Connection take(std::string& error) {
    std::unique_lock lock(mutex_);
    // With a limit of 4 and all 4 in use, the caller waits here until one is given back or a
    // failed opening frees its place.
    available_.wait(lock, [&] { return !idle_.empty() || opened_ < limit_; });
    if (!idle_.empty()) {
      Connection connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
    // Counted before the lock is released, so that threads opening at the same time cannot pass
    // the limit; connecting is slow and must not hold up the others.
    ++opened_;
    lock.unlock();
    Connection connection = connect(conninfo_, error);
    if (!connection) {
      lock.lock();
      // Gives the place back and wakes one waiter, which may then try to open a connection itself.
      --opened_;
      available_.notify_one();
    }
    return connection;
  }

  void give(Connection connection) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
    available_.notify_one();
  }

  const std::string conninfo_;
  const size_t limit_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<Connection> idle_;
  // Counts the idle connections, those in use and those being opened.
  size_t opened_;
};

}  // namespace

std::unique_ptr<SqlDatabase> openPostgresDatabase(const std::string& conninfo, size_t connections,
                                                  std::string& error) {
  // Opened at once so that a wrong connection string or an unreachable server shows up here, not
  // at the first statement.
  Connection first = connect(conninfo, error);
  if (!first) return nullptr;
  return std::make_unique<PostgresDatabase>(conninfo, connections, std::move(first));
}
