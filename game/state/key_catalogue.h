#pragma once

#include <span>
#include <string_view>
#include <variant>

// The catalogue of every stored value: its kind, what a read gives while the key is absent and
// what the full game reset puts back. The table itself lives in key_catalogue.cpp.

enum class StoredKind { Boolean, Integer, Float, String, LongText, Bytes };

enum class ResetRule {
  Keep,             ///< the reset leaves the value as it is
  StoreValue,       ///< the reset stores `resetValue`
  RecreateArray,    ///< the reset clears the array and runs its initialiser
  DrawGrowPattern,  ///< the reset draws a new grow pattern, uniform 1-3
};

/// No value (arrays: no data), or a value of the entry's kind. Long-as-text values are `long`.
using CatalogueValue = std::variant<std::monostate, bool, int, float, long, std::string_view>;

struct KeyCatalogueEntry {
  std::string_view key;
  StoredKind kind;
  CatalogueValue absent;
  ResetRule reset;
  CatalogueValue resetValue;
};

/// Every "UD_" key of the game, in catalogue order.
std::span<const KeyCatalogueEntry> keyCatalogue();

/// The entry of `key`, or null for a key the game does not know.
const KeyCatalogueEntry* findCatalogueEntry(std::string_view key);
