#include "state/server_time_body.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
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

/// A JSON number as whole seconds: a fraction is cut off, as the plain reading stops at the
/// point; beyond what `long long` holds it is its largest or smallest value. Anything else is
/// no time (0).
long long wholeSeconds(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    return unsignedValue > static_cast<std::uint64_t>(LLONG_MAX)
               ? LLONG_MAX
               : static_cast<long long>(unsignedValue);
  }
  if (value.is_number_integer()) return static_cast<long long>(value.get<std::int64_t>());
  if (!value.is_number_float()) return 0;
  const double seconds = std::trunc(value.get<double>());
  if (std::isnan(seconds)) return 0;
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (seconds >= 9223372036854775808.0) return LLONG_MAX;
  if (seconds <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(seconds);
}

/// Nothing when the body is not a JSON object; else its first member, whatever its name (0
/// when there is none or it is not a number).
std::optional<ReadTime> readJsonObject(std::string_view body) {
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || body[first] != '{') return std::nullopt;
  // Ordered: the first member is the one written first, not the first by name.
  const auto json = nlohmann::ordered_json::parse(body.begin(), body.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  ReadTime result;
  if (json.empty()) return result;
  const auto& value = json.begin().value();
  result.numberText = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  result.seconds = wholeSeconds(value);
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
