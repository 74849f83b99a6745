// Fuzz entry for the time server's body: the parser must never crash; a JSON object must give
// its first member's number, fraction cut off, or nothing usable, and any other body the number
// that the colon rule gives, here worked out a second, independent way.
#include "state/server_time_body.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The rule as written: the substring from the blank after the first ": " of length
// (first "}") - (first ": ") - 1, with the wrap-around of unsigned string positions.
std::string ruleNumberText(const std::string& body) {
  std::size_t a = body.find(": ");
  std::size_t b = body.find('}');
  return body.substr(a + 1, b - a - 1);
}

// Decimal conversion digit by digit, saturating like the C library.
long ruleValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    int digit = text[i] - '0';
    if (!negative && value > (LONG_MAX - digit) / 10) return LONG_MAX;
    if (negative && value < (LONG_MIN + digit) / 10) return LONG_MIN;
    value = negative ? value * 10 - digit : value * 10 + digit;
  }
  return value;
}

bool isJsonObject(const std::string& body) {
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || body[first] != '{') return false;
  const auto json = nlohmann::json::parse(body, nullptr, false);
  return !json.is_discarded() && json.is_object();
}

void require(bool condition) {
  if (!condition) std::abort();
}

void checkJsonObject(const std::string& body, const ServerTimeBody& parsed) {
  if (!parsed.usable) return;
  const auto json = nlohmann::ordered_json::parse(body, nullptr, false);
  require(!json.empty() && json.begin()->is_number());
  // A usable time is exact as a double: cut toward zero, it is the whole seconds.
  require(static_cast<long>(json.begin()->get<double>()) == parsed.seconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string body(reinterpret_cast<const char*>(data), size);
  ServerTimeBody parsed = parseServerTimeBody(body);
  require(parsed.usable ==
          (parsed.seconds >= kEarliestServerTime && parsed.seconds <= kLatestServerTime));
  if (isJsonObject(body)) {
    checkJsonObject(body, parsed);
    return 0;
  }
  std::string text = ruleNumberText(body);
  require(parsed.numberText == text && parsed.seconds == ruleValue(text));
  return 0;
}
