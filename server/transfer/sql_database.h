#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One SQL value: NULL, a 64-bit integer or a text.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;

struct SqlRow {
  std::vector<SqlValue> columns;

  int64_t integer(size_t column) const;
  std::string text(size_t column) const;
};

/// What a statement gave back: its rows (for a SELECT or a RETURNING clause) and how many rows
/// it changed; `ok` false with `error` when the database refused it or could not be reached.
struct SqlResult {
  bool ok = false;
  std::string error;
  std::vector<SqlRow> rows;
  int64_t changed = 0;
};

/// A database that runs parameterised statements. Statements are written once for every
/// database behind this interface: parameters are "$1", "$2" ... in the text, numbers are cast
/// where their type is not plain from the column they meet. Any thread: each implementation
/// serialises or pools its connections itself.
class SqlDatabase {
 public:
  virtual ~SqlDatabase() = default;
  virtual SqlResult run(std::string_view sql, const std::vector<SqlValue>& parameters) = 0;
  /// Statements separated by ";" without parameters (the schema).
  virtual SqlResult runScript(std::string_view sql) = 0;
  /// "sqlite" or "postgresql", for the log.
  virtual std::string_view name() const = 0;
};

/// An SQLite file (created when absent), WAL journal. Null with `error` set on failure.
std::unique_ptr<SqlDatabase> openSqliteDatabase(const std::string& path, std::string& error);

/// A PostgreSQL server by its libpq connection string ("host=... port=... dbname=..."), with
/// up to `connections` connections opened as they are needed. Null with `error` when the
/// first connection fails.
std::unique_ptr<SqlDatabase> openPostgresDatabase(const std::string& conninfo, size_t connections,
                                                  std::string& error);
