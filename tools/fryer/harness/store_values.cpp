/*
 * Turns the typed values of a KvStore into scenario text and JSON, compares them with expected
 * text, and writes scenario text back as typed values. Reading a value starts from kindOf, whose
 * answer picks the typed getter and the form of the result. Writing starts from a kind word and
 * reaches a setter only after the text has parsed. Floats leave by way of their shortest text and
 * bytes travel as hex, so a value written from text can be compared with that same text later.
 */
#include "store_values.h"

#include "command_table.h"
#include "shortest_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace harness {
namespace {

// An absolute bound, not a relative one: it stays the same however large the compared numbers are.
constexpr double kFloatTolerance = 1e-6;

const char* kindName(engine::KvStore::Kind kind) {
  switch (kind) {
    case engine::KvStore::Kind::Bool:
      return "bool";
    case engine::KvStore::Kind::Int:
      return "int";
    case engine::KvStore::Kind::Float:
      return "float";
    case engine::KvStore::Kind::Double:
      return "double";
    case engine::KvStore::Kind::String:
      return "string";
    case engine::KvStore::Kind::Bytes:
      return "bytes";
  }
  return "unknown";
}

std::optional<bool> parseBool(const std::string& word) {
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

/// The number a float or double stands for, through its shortest text, so that 0.4f
/// reads as 0.4 and not as 0.4000000059604645.
double decimalValue(float value) { return parseNumber(shortestText(value)).value_or(value); }

// Changes ASCII letters only, whatever the locale, which is enough for hex digits.
std::string lowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Text that is not a number matches nothing, and neither does a stored NaN, since its comparison
// is false.
bool numberNear(double stored, const std::string& expected) {
  auto wanted = parseNumber(expected);
  return wanted && std::fabs(stored - *wanted) <= kFloatTolerance;
}

}  // namespace

std::string toHex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) {
    // The high half comes first, so 0x2f becomes "2f".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xf];
  }
  return hex;
}

std::optional<std::vector<uint8_t>> fromHex(std::string_view hex) {
  // Empty text passes this test and gives an empty byte list, which is a valid value and not a
  // failure.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    uint8_t byte = 0;
    auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
    // Both digits must be used up: "1g" parses as 1 but stops at the "g", so the end check refuses
    // it.
    if (ec != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    bytes.push_back(byte);
  }
  return bytes;
}

std::string storedValueText(const engine::KvStore& store, std::string_view key) {
  auto kind = store.kindOf(key);
  if (!kind) return "absent";
  switch (*kind) {
    case engine::KvStore::Kind::Bool:
      return store.getBool(key, false) ? "true" : "false";
    case engine::KvStore::Kind::Int:
      return std::to_string(store.getInt(key, 0));
    case engine::KvStore::Kind::Float:
      return shortestText(store.getFloat(key, 0));
    case engine::KvStore::Kind::Double:
      return shortestText(store.getDouble(key, 0));
    case engine::KvStore::Kind::String:
      return store.getString(key, "");
    case engine::KvStore::Kind::Bytes:
      return toHex(store.getBytes(key).value_or(std::vector<uint8_t>{}));
  }
  return "absent";
}

bool storedValueEquals(const engine::KvStore& store, std::string_view key,
                       const std::string& expected) {
  auto kind = store.kindOf(key);
  if (!kind) return expected == "absent";
  switch (*kind) {
    case engine::KvStore::Kind::Bool:
      // An empty optional differs from any value, so an expected word other than true or false
      // fails even against a stored false.
      return parseBool(expected) == store.getBool(key, false);
    case engine::KvStore::Kind::Int:
      return parseInteger(expected) == store.getInt(key, 0);
    case engine::KvStore::Kind::Float:
      // The float nearest 1234.567 is about 1234.5670166, which is 1.7e-5 away and outside the
      // tolerance; going through the shortest text gives 1234.567 again, and the comparison holds.
      return numberNear(decimalValue(store.getFloat(key, 0)), expected);
    case engine::KvStore::Kind::Double:
      return numberNear(store.getDouble(key, 0), expected);
    case engine::KvStore::Kind::String:
      return store.getString(key, "") == expected;
    case engine::KvStore::Kind::Bytes:
      // The stored side is already lower case, so only the expected text is folded: "0A" matches
      // the byte 0x0a.
      return storedValueText(store, key) == lowerCase(expected);
  }
  return false;
}

std::optional<std::string> writeStoredValue(engine::KvStore& store, const std::string& key,
                                            const std::string& kind, const std::string& value) {
  const std::string notA = "\"" + value + "\" is not a ";
  if (kind == "int") {
    auto number = parseInteger(value);
    // The range is tested before the cast, which would turn 2147483648 into a different number.
    if (!number || *number < std::numeric_limits<int32_t>::min() ||
        *number > std::numeric_limits<int32_t>::max()) {
      return notA + "32-bit integer";
    }
    store.setInt(key, static_cast<int32_t>(*number));
  } else if (kind == "long") {
    auto number = parseInteger(value);
    if (!number) return notA + "whole number";
    // The entry gets the kind String, so storedValueEquals compares it as text and storeAsJson
    // reports it as "string". Printing the parsed number stores its plain decimal form.
    store.setString(key, std::to_string(*number));
  } else if (kind == "bool") {
    auto flag = parseBool(value);
    if (!flag) return notA + "boolean (true or false)";
    store.setBool(key, *flag);
  } else if (kind == "float" || kind == "double") {
    auto number = parseNumber(value);
    if (!number) return notA + "decimal number";
    if (kind == "float") {
      store.setFloat(key, static_cast<float>(*number));
    } else {
      store.setDouble(key, *number);
    }
  } else if (kind == "string") {
    store.setString(key, value);
  } else if (kind == "bytes") {
    auto bytes = fromHex(value);
    if (!bytes) return notA + "hex byte string";
    store.setBytes(key, *bytes);
  } else {
    return "unknown kind \"" + kind + "\"";
  }
  return std::nullopt;
}

nlohmann::json storeAsJson(const engine::KvStore& store) {
  // Starting from an object makes an empty store come out as {} and not as null.
  nlohmann::json all = nlohmann::json::object();
  for (const std::string& key : store.keys()) {
    const auto kind = store.kindOf(key);
    if (!kind) continue;
    nlohmann::json value;
    switch (*kind) {
      case engine::KvStore::Kind::Bool:
        value = store.getBool(key, false);
        break;
      case engine::KvStore::Kind::Int:
        value = store.getInt(key, 0);
        break;
      case engine::KvStore::Kind::Float:
        value = decimalValue(store.getFloat(key, 0));
        break;
      case engine::KvStore::Kind::Double:
        value = store.getDouble(key, 0);
        break;
      case engine::KvStore::Kind::String:
        value = store.getString(key, "");
        break;
      case engine::KvStore::Kind::Bytes:
        value = storedValueText(store, key);
        break;
    }
    // The kind goes beside the value because JSON alone cannot tell a float from a double, or
    // bytes from a string.
    all[key] = {{"kind", kindName(*kind)}, {"value", std::move(value)}};
  }
  return all;
}

}  // namespace harness
