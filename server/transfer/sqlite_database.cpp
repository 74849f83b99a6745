/*
 * Runs statements on one SQLite connection. run() looks its text up among the statements already
 * prepared, binds the parameters, steps until the rows end and leaves the statement ready for its
 * next use; runScript() hands a whole text to sqlite3_exec. One mutex covers the connection and
 * the statement cache, so threads take turns. openSqliteDatabase() sets the journal mode before it
 * gives the object out.
 */
#include "server/transfer/sql_database.h"

#include <sqlite3.h>

#include <map>
#include <mutex>

namespace {

class SqliteDatabase final : public SqlDatabase {
 public:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  // sqlite3_close refuses a connection that still has prepared statements, so they are finalised
  // first.
  ~SqliteDatabase() override {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
  }

  SqlResult run(std::string_view sql, const std::vector<SqlValue>& parameters) override {
    // Held until the rows are copied out: the cached statement, the error message and the change
    // count belong to the shared connection, and another thread's statement would overwrite them.
    std::lock_guard lock(mutex_);
    SqlResult result;
    sqlite3_stmt* statement = prepared(sql, result.error);
    if (!statement) return result;
    bind(statement, parameters);
    for (int step = sqlite3_step(statement);; step = sqlite3_step(statement)) {
      if (step == SQLITE_ROW) {
        result.rows.push_back(rowOf(statement));
        continue;
      }
      result.ok = step == SQLITE_DONE;
      if (!result.ok) result.error = sqlite3_errmsg(db_);
      break;
    }
    result.changed = result.ok ? sqlite3_changes(db_) : 0;
    // A statement must be reset before it can be bound again. Clearing the bindings makes them
    // NULL, so a parameter left out next time cannot keep its old value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
  }

  SqlResult runScript(std::string_view sql) override {
    std::lock_guard lock(mutex_);
    SqlResult result;
    char* message = nullptr;
    result.ok =
        sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    if (message) {
      result.error = message;
      sqlite3_free(message);
    }
    return result;
  }

  std::string_view name() const override { return "sqlite"; }

 private:
  // Each distinct text is prepared once and kept until the destructor, so what varies between
  // calls belongs in the parameters. The caller must hold mutex_.
  sqlite3_stmt* prepared(std::string_view sql, std::string& error) {
    const auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      sqlite3_finalize(statement);
      return nullptr;
    }
    statements_.emplace(std::string(sql), statement);
    return statement;
  }

  // "$N" in the text is SQLite's named parameter "$N": found by name, so its number may be
  // used more than once and in any order.
  static void bind(sqlite3_stmt* statement, const std::vector<SqlValue>& parameters) {
    for (size_t i = 0; i < parameters.size(); ++i) {
      const std::string name = "$" + std::to_string(i + 1);
      const int index = sqlite3_bind_parameter_index(statement, name.c_str());
      // Index 0 means the text does not mention this parameter; it is passed over.
      if (index == 0) continue;
      const SqlValue& value = parameters[i];
      if (const auto* number = std::get_if<int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *number);
      } else if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                          SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(statement, index);
      }
    }
  }

  static SqlRow rowOf(sqlite3_stmt* statement) {
    SqlRow row;
    const int count = sqlite3_column_count(statement);
    for (int column = 0; column < count; ++column) {
      switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
          row.columns.emplace_back(std::monostate{});
          break;
        case SQLITE_INTEGER:
          row.columns.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
          break;
        default: {
          // Floating-point numbers and blobs come out as text too. The text is asked for before
          // its size, because the conversion can change the size; an empty blob gives a null
          // pointer.
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
          row.columns.emplace_back(std::string(
              text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))));
        }
      }
    }
    return row;
  }

  std::mutex mutex_;
  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<SqlDatabase> openSqliteDatabase(const std::string& path, std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "out of memory";
    // A failed open can still leave a handle, which has to be closed; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // Another fryer-server on the same folder waits its turn rather than failing at once.
  sqlite3_busy_timeout(db, 5000);
  auto database = std::make_unique<SqliteDatabase>(db);
  const SqlResult setup = database->runScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  if (!setup.ok) {
    // The handle belongs to database by now, so its destructor closes it on this return.
    error = setup.error;
    return nullptr;
  }
  return database;
}
