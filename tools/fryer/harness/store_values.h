#pragma once

#include "engine/kv_store.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace harness {

/// The text form of a stored value, as scenarios write and see it: integers in decimal,
/// booleans as true/false, floats in their shortest exact decimal, strings (and long values,
/// stored as text) as they are, bytes as lower-case hex without blanks, "absent" for no value.
std::string storedValueText(const engine::KvStore& store, std::string_view key);

/// Whether the stored value equals `expected`, compared as the stored value's kind: integers
/// and booleans exactly, floats to 1e-6, strings as text, bytes as hex (any letter case);
/// "absent" holds only for no value.
bool storedValueEquals(const engine::KvStore& store, std::string_view key,
                       const std::string& expected);

/// Writes `value` under `key` as `kind` ("int", "bool", "float", "double", "string", "long"
/// or "bytes"; long values are stored as decimal text). Why not, when the value does not fit
/// the kind; nothing is written then.
std::optional<std::string> writeStoredValue(engine::KvStore& store, const std::string& key,
                                            const std::string& kind, const std::string& value);

/// The kinds `writeStoredValue` takes, for the usage line.
inline constexpr const char* kWritableKinds[] = {"int",    "bool", "float", "double",
                                                 "string", "long", "bytes"};

/// Every stored key: {"KEY": {"kind": "int", "value": 22}, ...}, bytes as hex text.
nlohmann::json storeAsJson(const engine::KvStore& store);

/// Lower-case hex of `bytes`; and back (nothing for odd lengths or other characters).
std::string toHex(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> fromHex(std::string_view hex);

}  // namespace harness
