#include "state/server_time_body.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

std::string_view numberTextOf(std::string_view body) {
  std::size_t colon = body.find(": ");
  std::size_t brace = body.find('}');
  // The number keeps the blank after the colon; a "}" before the ": " does not end it.
  std::size_t start = colon == std::string_view::npos ? 0 : colon + 1;
  if (brace == std::string_view::npos || brace < start) return body.substr(start);
  return body.substr(start, brace - start);
}

/// What a body says, read wider than `long`, so that a time past what `long` holds (in the
/// browser build) is refused rather than cut to its largest value.
struct ReadTime {
  std::string numberText;
  long long seconds = 0;
};

ReadTime readByColonAndBrace(std::string_view body) {
  ReadTime result;
  result.numberText = std::string(numberTextOf(body));
  result.seconds = std::strtoll(result.numberText.c_str(), nullptr, 10);
  return result;
}

long long integerSeconds(const nlohmann::json& time) {
  if (time.is_number_unsigned()) {
    const auto value = time.get<std::uint64_t>();
    return value > static_cast<std::uint64_t>(LLONG_MAX) ? LLONG_MAX
                                                         : static_cast<long long>(value);
  }
  if (time.is_number_integer()) return static_cast<long long>(time.get<std::int64_t>());
  return 0;
}

/// Nothing when the body is not a JSON object; else its "time" member (0 when it is missing or
/// not an integer).
std::optional<ReadTime> readJsonObject(std::string_view body) {
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || body[first] != '{') return std::nullopt;
  const auto json = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  ReadTime result;
  const auto time = json.find("time");
  if (time == json.end()) return result;
  result.numberText = time->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  result.seconds = integerSeconds(*time);
  return result;
}

}  // namespace

ServerTimeBody parseServerTimeBody(std::string_view body) {
  std::optional<ReadTime> fromJson = readJsonObject(body);
  ReadTime read = fromJson ? std::move(*fromJson) : readByColonAndBrace(body);
  ServerTimeBody result;
  result.numberText = std::move(read.numberText);
  result.seconds = static_cast<long>(std::clamp<long long>(read.seconds, LONG_MIN, LONG_MAX));
  result.usable = read.seconds >= kEarliestServerTime && read.seconds <= kLatestServerTime;
  return result;
}
