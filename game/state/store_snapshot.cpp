/*
 * Turns the store's moving values into a JSON snapshot, and a snapshot back into stored values.
 * `make` walks the key catalogue and writes each value with the name of its kind. The way back has
 * two steps: `check` parses the text into a `Checked` without touching a store, and `write` then
 * applies that to one. `summarise` reads the same `Checked`, so a game can be described before
 * anything is overwritten. The catalogue decides which keys and kinds exist in both directions.
 */
#include "state/store_snapshot.h"

#include "engine/kv_store.h"
#include "state/int_array_bytes.h"
#include "state/key_catalogue.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace store_snapshot {

namespace {

using nlohmann::json;

// `make`, `check` and `write` all skip these keys, so a snapshot neither carries, sets nor removes
// them.
constexpr std::array kDeviceKeys = {StoreKey::kServerAnchorDate,        StoreKey::kLocalAnchorDate,
                                    StoreKey::kTriggerTimeNotification, StoreKey::kCreditedOrders,
                                    StoreKey::kTransferIssued,          StoreKey::kTransferPending,
                                    StoreKey::kTransferIssuing};
/// Larger than any array of the game; a forged snapshot's bytes stop here.
constexpr size_t kMaxBytes = 4096;
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// These words are part of the snapshot format: `make` writes them and `check` compares them.
// Changing one would make `check` drop that kind's values from snapshots already made.
const char* typeName(StoredKind kind) {
  switch (kind) {
    case StoredKind::Boolean:
      return "boolean";
    case StoredKind::Integer:
      return "integer";
    case StoredKind::Float:
      return "float";
    case StoredKind::String:
      return "string";
    case StoredKind::LongText:
      return "long";
    case StoredKind::Bytes:
      return "bytes";
  }
  return "";
}

std::string toBase64(const std::vector<uint8_t>& bytes) {
  std::string text;
  // Three bytes make four digits of six bits each. Missing bytes count as zero and their digits
  // become "=": the single byte 77 gives "TQ==".
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const uint32_t a = bytes[at];
    const uint32_t b = at + 1 < bytes.size() ? bytes[at + 1] : 0;
    const uint32_t c = at + 2 < bytes.size() ? bytes[at + 2] : 0;
    const uint32_t group = (a << 16) | (b << 8) | c;
    text += kBase64[(group >> 18) & 63];
    text += kBase64[(group >> 12) & 63];
    text += at + 1 < bytes.size() ? kBase64[(group >> 6) & 63] : '=';
    text += at + 2 < bytes.size() ? kBase64[group & 63] : '=';
  }
  return text;
}

std::optional<std::vector<uint8_t>> fromBase64(const std::string& text) {
  // Whole groups only. The limit is two bytes looser here because padding is not yet counted: 4096
  // bytes take 1366 groups, which would hold 4098.
  if (text.size() % 4 != 0 || text.size() / 4 * 3 > kMaxBytes + 2) return std::nullopt;
  std::vector<uint8_t> bytes;
  for (size_t at = 0; at < text.size(); at += 4) {
    uint32_t group = 0;
    int padding = 0;
    for (size_t i = 0; i < 4; ++i) {
      const char c = text[at + i];
      const bool last = at + 4 == text.size();
      // Padding is accepted only as the third or fourth character of the last group; elsewhere "="
      // is not found among the digits and the text is refused.
      if (c == '=' && last && i >= 2) {
        ++padding;
        group <<= 6;
        continue;
      }
      const size_t digit = kBase64.find(c);
      // A digit after padding, as in "TQ=A", is refused too.
      if (digit == std::string_view::npos || padding > 0) return std::nullopt;
      group = (group << 6) | static_cast<uint32_t>(digit);
    }
    // The casts keep the low eight bits of each shift. For "TQ==" the digits 19 and 16 fill the
    // top of the group, whose highest byte is 77, and the two padding marks suppress the other
    // bytes.
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(group >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(group));
  }
  // The exact limit: 1366 groups without padding pass the first test but hold 4098 bytes.
  if (bytes.size() > kMaxBytes) return std::nullopt;
  return bytes;
}

std::optional<json> valueOf(const engine::KvStore& store, const KeyCatalogueEntry& entry) {
  // A key without a value is left out rather than given a default, so that `write` removes it on
  // the receiving side.
  if (!store.has(entry.key)) return std::nullopt;
  switch (entry.kind) {
    case StoredKind::Boolean:
      return json(store.getBool(entry.key, false));
    case StoredKind::Integer:
      return json(store.getInt(entry.key, 0));
    case StoredKind::Float: {
      const float value = store.getFloat(entry.key, 0);
      // JSON has no infinity or NaN; such a value would be written as null and dropped by `check`.
      if (!std::isfinite(value)) return std::nullopt;
      return json(value);
    }
    case StoredKind::String:
    case StoredKind::LongText:
      return json(store.getString(entry.key, ""));
    case StoredKind::Bytes: {
      const auto bytes = store.getBytes(entry.key);
      if (!bytes) return std::nullopt;
      return json(toBase64(*bytes));
    }
  }
  return std::nullopt;
}

// As the store reads a value beyond its kind's range: the nearest value in range.
std::optional<Value> checkedValue(StoredKind kind, const json& value) {
  switch (kind) {
    case StoredKind::Boolean:
      if (!value.is_boolean()) return std::nullopt;
      return Value(value.get<bool>());
    case StoredKind::Integer:
      // Unsigned numbers come first because they also count as integers, and one above the signed
      // 64-bit range would turn negative in the branch below. 3000000000 becomes 2147483647.
      if (value.is_number_unsigned()) {
        return Value(static_cast<int32_t>(
            std::min<uint64_t>(value.get<uint64_t>(), std::numeric_limits<int32_t>::max())));
      }
      if (!value.is_number_integer()) return std::nullopt;
      return Value(static_cast<int32_t>(std::clamp<int64_t>(value.get<int64_t>(),
                                                            std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max())));
    case StoredKind::Float: {
      if (!value.is_number()) return std::nullopt;
      const double number = value.get<double>();
      if (!std::isfinite(number)) return std::nullopt;
      constexpr double kLargest = std::numeric_limits<float>::max();
      // The clamp comes before the cast, since converting a double outside float's range is
      // undefined.
      return Value(static_cast<float>(std::clamp(number, -kLargest, kLargest)));
    }
    case StoredKind::String:
      if (!value.is_string()) return std::nullopt;
      return Value(value.get<std::string>());
    case StoredKind::LongText: {
      // Written again as the game writes long values, from the number the game would read.
      if (!value.is_string()) return std::nullopt;
      const std::string text = value.get<std::string>();
      // `strtol` takes the leading number and ignores the rest: "12abc" becomes "12", and text
      // without a number becomes "0". A number too large for `long` becomes its limit.
      const long number = std::strtol(text.c_str(), nullptr, 10);
      return Value(std::to_string(number));
    }
    case StoredKind::Bytes: {
      if (!value.is_string()) return std::nullopt;
      auto bytes = fromBase64(value.get<std::string>());
      if (!bytes) return std::nullopt;
      return Value(std::move(*bytes));
    }
  }
  return std::nullopt;
}

const Value* find(const Checked& checked, std::string_view key) {
  for (const Entry& entry : checked.entries) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

// A missing value, one of another kind, or bytes that do not decode as an array of `count`
// elements all count as zero.
int countNonZero(const Value* value, size_t count) {
  const auto* bytes = value ? std::get_if<std::vector<uint8_t>>(value) : nullptr;
  if (!bytes) return 0;
  const auto elements = decodeIntArray(*bytes, count);
  if (!elements) return 0;
  return static_cast<int>(std::count_if(elements->begin(), elements->end(),
                                        [](int32_t status) { return status != 0; }));
}

int integerOf(const Value* value) {
  const auto* number = value ? std::get_if<int32_t>(value) : nullptr;
  return number ? *number : 0;
}

}  // namespace

bool staysWithDevice(std::string_view key) {
  return std::find(kDeviceKeys.begin(), kDeviceKeys.end(), key) != kDeviceKeys.end();
}

std::string make(const engine::KvStore& store) {
  json values = json::object();
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    if (staysWithDevice(entry.key)) continue;
    if (auto value = valueOf(store, entry)) {
      values[std::string(entry.key)] = {{"type", typeName(entry.kind)}, {"value", *value}};
    }
  }
  return json{{"version", kVersion}, {"values", values}}.dump();
}

std::optional<Checked> check(std::string_view snapshotJson) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and is refused by the next line.
  const json snapshot = json::parse(snapshotJson.begin(), snapshotJson.end(), nullptr, false);
  if (!snapshot.is_object()) return std::nullopt;
  const auto version = snapshot.find("version");
  if (version == snapshot.end() || !version->is_number_integer() || *version != kVersion) {
    return std::nullopt;
  }
  const auto values = snapshot.find("values");
  if (values == snapshot.end() || !values->is_object()) return std::nullopt;
  Checked checked;
  for (const auto& [key, item] : values->items()) {
    const KeyCatalogueEntry* entry = findCatalogueEntry(key);
    const bool wellFormed = item.is_object() && item.contains("type") && item.contains("value");
    // The order matters: `entry` is used, and `item` indexed, only after both are known to be
    // good. Indexing a constant JSON object by a key it lacks is undefined.
    if (!entry || staysWithDevice(key) || !wellFormed || item["type"] != typeName(entry->kind)) {
      ++checked.dropped;
      continue;
    }
    auto value = checkedValue(entry->kind, item["value"]);
    // A bad value costs only its own key; the rest of the snapshot is still used.
    if (!value) {
      ++checked.dropped;
      continue;
    }
    checked.entries.push_back({key, std::move(*value)});
  }
  return checked;
}

void write(const Checked& checked, engine::KvStore& store) {
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    // Keys that `check` dropped are absent as well and are removed, so no value of the previous
    // game stays mixed into the new one. An empty `checked` clears every moving key.
    if (!staysWithDevice(entry.key) && !find(checked, entry.key)) store.remove(entry.key);
  }
  for (const Entry& entry : checked.entries) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          // The type held by the variant picks the setter. `check` has already matched it to the
          // key's kind, and bytes are what remains for the last branch.
          if constexpr (std::is_same_v<T, bool>) {
            store.setBool(entry.key, value);
          } else if constexpr (std::is_same_v<T, int32_t>) {
            store.setInt(entry.key, value);
          } else if constexpr (std::is_same_v<T, float>) {
            store.setFloat(entry.key, value);
          } else if constexpr (std::is_same_v<T, std::string>) {
            store.setString(entry.key, value);
          } else {
            store.setBytes(entry.key, value);
          }
        },
        entry.value);
  }
}

Summary summarise(const Checked& checked) {
  Summary summary;
  // Negative points are shown as 0, and a missing key reads as 0.
  summary.apoint = std::max(0, integerOf(find(checked, StoreKey::kAPoint)));
  summary.level = Utils::getLevelFromPoint(integerOf(find(checked, StoreKey::kAHistory)));
  for (const char* key : StoreKey::kCollectionStatus) {
    summary.collection += countNonZero(find(checked, key), Utils::kCollectionRowCount);
  }
  summary.wallpapers =
      countNonZero(find(checked, StoreKey::kWallpapersStatus), Utils::kWallpaperCount);
  return summary;
}

}  // namespace store_snapshot
