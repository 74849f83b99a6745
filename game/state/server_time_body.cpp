#include "state/server_time_body.h"

#include <cstdlib>

namespace {

std::string_view numberTextOf(std::string_view body) {
  std::size_t colon = body.find(": ");
  std::size_t brace = body.find('}');
  // The number keeps the blank after the colon; a "}" before the ": " does not end it.
  std::size_t start = colon == std::string_view::npos ? 0 : colon + 1;
  if (brace == std::string_view::npos || brace < start) return body.substr(start);
  return body.substr(start, brace - start);
}

}  // namespace

ServerTimeBody parseServerTimeBody(std::string_view body) {
  ServerTimeBody result;
  result.numberText = std::string(numberTextOf(body));
  result.seconds = std::strtol(result.numberText.c_str(), nullptr, 10);
  result.usable = !body.empty() && result.seconds > 0 && result.seconds != kBrokenServerTime &&
                  result.seconds <= kLatestServerTime;
  return result;
}
