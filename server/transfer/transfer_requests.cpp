/*
 * Turns a request body into a typed request or a reason for refusing it. Each public reader passes
 * readWith() a function that fills in its fields; readWith() has objectOf() limit and parse the
 * text, then runs that function. The small helpers report a problem as a text and success as
 * nullopt, and the first problem ends the reading. Top-level fields that no reader asks for are
 * ignored.
 */
#include "server/transfer/transfer_requests.h"

#include "server/transfer/transfer_code.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace transfer_requests {

namespace {

using nlohmann::json;

// snapshotProblem() admits just these names, and valueFitsType() relies on that; a new type needs
// a branch there as well.
constexpr std::array kValueTypes = {"boolean", "integer", "float", "string", "long", "bytes"};

bool isKeyName(const std::string& key) {
  // The least length of 4 is the prefix and at least one character more, so "UD_" alone is
  // refused.
  if (key.size() < 4 || key.size() > 64 || key.compare(0, 3, "UD_") != 0) return false;
  for (const char c : key) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// Checks the form without decoding. The empty text passes, as its length 0 is a multiple of 4.
bool isBase64(const std::string& text) {
  if (text.size() % 4 != 0) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '+' || c == '/';
    // '=' may stand only in the last two places: in "QQ==" those are i = 2 and 3, where i + 2
    // reaches the size 4.
    const bool padding = c == '=' && i + 2 >= text.size();
    if (!letter && !padding) return false;
  }
  return true;
}

bool isDecimal(const std::string& text) {
  // The sign is not counted: "-5" has one digit and the loop starts at index 1, while "" and "-"
  // have none and are refused. Nineteen digits are as many as the largest int64_t has; the bound
  // is on length, not on value.
  const size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
  if (digits == 0 || digits > 19) return false;
  for (size_t i = text.size() - digits; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// A value's JSON kind must be its type's; the range and the meaning are the game's to judge.
bool valueFitsType(const json& value, const std::string& type) {
  // JSON keeps 1 and 1.0 apart: "integer" takes only the first, "float" takes both. A "long"
  // travels as decimal text, so a reader that holds numbers as doubles cannot round it.
  if (type == "boolean") return value.is_boolean();
  if (type == "integer") return value.is_number_integer();
  if (type == "float") return value.is_number() && std::isfinite(value.get<double>());
  if (type == "string") return value.is_string();
  if (type == "long") return value.is_string() && isDecimal(value.get<std::string>());
  // Only "bytes" is left here, since the caller has already checked the type's name.
  return value.is_string() && isBase64(value.get<std::string>());
}

std::optional<std::string> snapshotProblem(const json& snapshot) {
  if (!snapshot.is_object()) return "snapshot is not an object";
  const auto version = snapshot.find("version");
  // The parser stores a whole number without a minus sign as unsigned, so -1, 1.0 and "1" all fail
  // here. The test for end() has to come first, before the iterator is read.
  if (version == snapshot.end() || !version->is_number_unsigned() || *version == 0) {
    return "snapshot.version is not a positive integer";
  }
  const auto values = snapshot.find("values");
  if (values == snapshot.end() || !values->is_object()) return "snapshot.values is not an object";
  if (values->size() > kMaxSnapshotValues) return "snapshot holds too many values";
  for (const auto& [key, entry] : values->items()) {
    if (!isKeyName(key)) return "snapshot key is not a stored-value name";
    // Exactly two members, with both names found below, means that nothing else can ride along in
    // an entry.
    if (!entry.is_object() || entry.size() != 2) return key + " is not {type, value}";
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string() ||
        std::find(kValueTypes.begin(), kValueTypes.end(), type->get<std::string>()) ==
            kValueTypes.end()) {
      return key + " has no known type";
    }
    if (!valueFitsType(*value, type->get<std::string>())) return key + " does not fit its type";
  }
  return std::nullopt;
}

/// The body as an object, or why not.
std::variant<json, Refusal> objectOf(std::string_view body) {
  // Measured before parsing, so an oversized body costs no parsing work.
  if (body.size() > kMaxBodyBytes) return Refusal{"body too large"};
  // The last argument turns exceptions off; broken JSON comes back as a discarded value instead.
  json parsed = json::parse(body.begin(), body.end(), nullptr, false);
  if (parsed.is_discarded()) return Refusal{"body is not JSON"};
  if (!parsed.is_object()) return Refusal{"body is not a JSON object"};
  return parsed;
}

/// The text field `name`, or nullopt when it is absent or not a text.
std::optional<std::string> textField(const json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

// Fill gets the parsed object and an empty Request and returns a problem or nullopt. On a problem
// the half-filled Request is dropped, so a caller never sees one.
template <class Request, class Fill>
Read<Request> readWith(std::string_view body, Fill fill) {
  auto object = objectOf(body);
  if (auto* refusal = std::get_if<Refusal>(&object)) return *refusal;
  Request request;
  if (auto problem = fill(std::get<json>(object), request)) return Refusal{*problem};
  return request;
}

// Writes `code` only on success and in its canonical spelling, the one stored codes are compared
// in. readSecret() and readPassword() leave their target alone on failure in the same way.
std::optional<std::string> readCode(const json& object, std::string& code) {
  const auto typed = textField(object, "code");
  if (!typed) return "code missing";
  const auto canonical = transfer_code::normalise(*typed);
  if (!canonical) return "code is not ten characters of the code alphabet";
  code = *canonical;
  return std::nullopt;
}

std::optional<std::string> readSecret(const json& object, const char* name, std::string& secret) {
  const auto text = textField(object, name);
  if (!text || !transfer_code::isSecret(*text)) return std::string(name) + " is not 64 hex digits";
  secret = *text;
  return std::nullopt;
}

std::optional<std::string> readPassword(const json& object, std::string& password) {
  const auto text = textField(object, "password");
  if (!text) return "password missing";
  if (!isPassword(*text)) return "password is not 4-16 characters";
  password = *text;
  return std::nullopt;
}

}  // namespace

bool isPassword(std::string_view text) {
  size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "ñandú" is 7
    // bytes but 5 characters. The bounds therefore apply to code points, not to bytes.
    if ((byte & 0xc0) != 0x80) ++characters;
  }
  return characters >= kMinPasswordLength && characters <= kMaxPasswordLength;
}

Read<Issue> readIssue(std::string_view body) {
  return readWith<Issue>(body, [](const json& object, Issue& issue) -> std::optional<std::string> {
    if (auto problem = readPassword(object, issue.password)) return problem;
    const auto snapshot = object.find("snapshot");
    if (snapshot == object.end()) return "snapshot missing";
    if (auto problem = snapshotProblem(*snapshot)) return problem;
    // dump() yields valid JSON text, which the service later places in an answer without parsing
    // it again.
    issue.snapshot = snapshot->dump();
    // A key that is present must be valid, even null is refused; only a missing one lets the
    // service draw its own.
    if (object.contains("key")) {
      std::string key;
      if (auto problem = readSecret(object, "key", key)) return problem;
      issue.key = key;
    }
    const auto previous = object.find("previous");
    // Unlike "key", a null "previous" counts as absent.
    if (previous == object.end() || previous->is_null()) return std::nullopt;
    if (!previous->is_object()) return "previous is not an object";
    std::string code, key;
    if (auto problem = readCode(*previous, code)) return "previous " + *problem;
    if (auto problem = readSecret(*previous, "key", key)) return "previous " + *problem;
    // Both are set together or not at all; the service reads previousKey after testing
    // previousCode alone.
    issue.previousCode = code;
    issue.previousKey = key;
    return std::nullopt;
  });
}

Read<Take> readTake(std::string_view body, bool withReservation) {
  return readWith<Take>(
      body, [withReservation](const json& object, Take& take) -> std::optional<std::string> {
        if (auto problem = readCode(object, take.code)) return problem;
        if (auto problem = readPassword(object, take.password)) return problem;
        // A reservation in the body is not read in this case, and take.reservation stays empty.
        if (!withReservation) return std::nullopt;
        return readSecret(object, "reservation", take.reservation);
      });
}

Read<Status> readStatus(std::string_view body) {
  return readWith<Status>(body,
                          [](const json& object, Status& status) -> std::optional<std::string> {
                            // A missing code leaves status.code empty, which sends the service to
                            // look by key; a code that is present but malformed is refused.
                            if (object.contains("code")) {
                              if (auto problem = readCode(object, status.code)) return problem;
                            }
                            return readSecret(object, "key", status.key);
                          });
}

Read<Confirm> readConfirm(std::string_view body) {
  return readWith<Confirm>(body,
                           [](const json& object, Confirm& confirm) -> std::optional<std::string> {
                             if (auto problem = readCode(object, confirm.code)) return problem;
                             return readSecret(object, "reservation", confirm.reservation);
                           });
}

}  // namespace transfer_requests
