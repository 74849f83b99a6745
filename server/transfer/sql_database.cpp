/*
 * Lets a caller read a column as a number or a text whichever of the two it holds; NULL and a
 * column past the end read as 0 or an empty text.
 */
#include "server/transfer/sql_database.h"

#include <cstdlib>

int64_t SqlRow::integer(size_t column) const {
  if (column >= columns.size()) return 0;
  if (const auto* number = std::get_if<int64_t>(&columns[column])) return *number;
  if (const auto* text = std::get_if<std::string>(&columns[column])) {
    // strtoll stops at the first character that is not a digit: "12ab" gives 12 and "ab" gives 0.
    return std::strtoll(text->c_str(), nullptr, 10);
  }
  return 0;
}

std::string SqlRow::text(size_t column) const {
  if (column >= columns.size()) return "";
  if (const auto* text = std::get_if<std::string>(&columns[column])) return *text;
  if (const auto* number = std::get_if<int64_t>(&columns[column])) return std::to_string(*number);
  return "";
}
