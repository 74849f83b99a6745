/*
 * Compares snapshots of a key-value store and returns each broken rule as a line of text, so an
 * empty list means the store passed. checkAlwaysHolds judges one store alone; the other checks set
 * the store before a round against the one after it and work out from the differences what
 * happened. They share the small readers at the top, which turn missing keys into defaults or
 * empty optionals. Nothing here writes to a store or keeps state between calls.
 */
#include "store_consistency.h"

#include "engine/kv_store.h"
#include "rules/character_table.h"
#include "state/int_array_bytes.h"
#include "state/key_catalogue.h"
#include "state/store_keys.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace store_consistency {
namespace {

constexpr std::size_t kWallpapers = 20;
constexpr std::size_t kCollectionRows = 22;
constexpr std::size_t kFirstPurchaseWallpaper = 1;

std::string slotName(int slot) { return "slot " + std::to_string(slot); }

long longOf(const engine::KvStore& store, const char* key) {
  return std::strtol(store.getString(key, "0").c_str(), nullptr, 10);
}

int intOf(const engine::KvStore& store, const char* key) { return store.getInt(key, 0); }

std::optional<std::vector<int32_t>> arrayOf(const engine::KvStore& store, const char* key,
                                            std::size_t count) {
  const auto bytes = store.getBytes(key);
  if (!bytes) return std::nullopt;
  return decodeIntArray(*bytes, count);
}

/// Collection status of character n; 0 when its array is missing or n is no character.
int collected(const engine::KvStore& store, int n) {
  if (!rules::isCharacterNumber(n)) return 0;
  // Characters go to the four arrays in turn, four to a row, both counted here from the character
  // number: 5 lies in array 1, row 1, and 88 in array 4, row 21, since (88 + 3) / 4 - 1 = 21.
  const int array = n % 4 == 0 ? 4 : n % 4;
  const auto statuses = arrayOf(store, StoreKey::kCollectionStatus[array - 1], kCollectionRows);
  return statuses ? (*statuses)[std::size_t((n + 3) / 4 - 1)] : 0;
}

// Two empty forms are accepted: the default record, which a harvest leaves behind, and the one the
// slot starts with. Any other unoccupied record counts as torn.
bool isEmptyRecord(const SlotInfo& record, int slot) {
  return record == SlotInfo{} || record == SlotRecords::initialSlots()[std::size_t(slot)];
}

void checkRecord(const SlotInfo& record, int slot, Problems& problems) {
  if (!record.occupied) {
    if (!isEmptyRecord(record, slot)) problems.push_back(slotName(slot) + ": torn empty record");
    return;
  }
  const int seed = int(record.seedType);
  // The kind must be the character's remainder by 4, so character 7 needs kind 3 and character 8
  // kind 0. The slot index must match the position in the array.
  if (!rules::isCharacterNumber(record.character) || record.kind != record.character % 4 ||
      seed < 1 || seed > 3 || record.duration < 1 || record.startTime <= 0 ||
      record.slotIndex != slot) {
    problems.push_back(slotName(slot) + ": torn character record (character " +
                       std::to_string(record.character) + ", kind " + std::to_string(record.kind) +
                       ", seed " + std::to_string(seed) + ", duration " +
                       std::to_string(record.duration) + ")");
  }
}

// A missing array passes, as checkAlwaysHolds judges separately which arrays must be there
// together. The bytes are read before decoding so that a bad array can be reported with its size.
void checkStatusArray(const engine::KvStore& store, const char* key, std::size_t count,
                      Problems& problems) {
  const auto bytes = store.getBytes(key);
  if (!bytes) return;
  const auto statuses = decodeIntArray(*bytes, count);
  if (!statuses) {
    problems.push_back(std::string(key) + ": " + std::to_string(bytes->size()) + " bytes");
    return;
  }
  for (int32_t status : *statuses) {
    if (status < 0 || status > 2) {
      problems.push_back(std::string(key) + ": status " + std::to_string(status));
      return;
    }
  }
}

void checkUnchanged(const engine::KvStore& before, const engine::KvStore& after,
                    std::initializer_list<const char*> keys, const std::string& round,
                    Problems& problems) {
  for (const char* key : keys) {
    if (intOf(before, key) != intOf(after, key)) {
      problems.push_back(std::string(key) + " changed in a " + round +
                         " round: " + std::to_string(intOf(before, key)) + " -> " +
                         std::to_string(intOf(after, key)));
    }
  }
}

/// Statuses only move 0 -> 1 -> 2; a round may raise them but never lower them.
void checkStatusesOnlyRise(const engine::KvStore& before, const engine::KvStore& after,
                           Problems& problems) {
  for (int n = 1; n <= rules::kCharacterCount; ++n) {
    // An array lost during the round reads as status 0, so its characters that stood higher before
    // are reported as fallen.
    if (collected(after, n) < collected(before, n)) {
      problems.push_back("collection status of character " + std::to_string(n) + " fell");
    }
  }
}

// --- The full reset, as the key catalogue describes it. ------------------------------------

bool holdsResetValue(const engine::KvStore& store, const KeyCatalogueEntry& entry) {
  const std::string key(entry.key);
  switch (entry.reset) {
    case ResetRule::Keep:
      return true;
    // The value is drawn anew, so 1, 2 and 3 all count as reset; the default of 0 makes a missing
    // key fail.
    case ResetRule::DrawGrowPattern: {
      const int pattern = store.getInt(key, 0);
      return pattern >= 1 && pattern <= 3;
    }
    case ResetRule::RecreateArray: {
      const auto bytes = store.getBytes(key);
      if (!bytes) return false;
      if (key == StoreKey::kFryerSlotInfo) {
        return *bytes == SlotRecords::encode(SlotRecords::initialSlots());
      }
      return std::all_of(bytes->begin(), bytes->end(), [](uint8_t b) { return b == 0; });
    }
    case ResetRule::StoreValue:
      break;
  }
  // Each value is read with a default that differs from the expected one, so a fallback cannot
  // pass for the stored value: an expected int 5 is read with default 6. Longs are kept as decimal
  // text, which "x" never equals.
  return std::visit(
      [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
          return store.has(key) && store.getBool(key, !value) == value;
        } else if constexpr (std::is_same_v<T, int>) {
          return store.has(key) && store.getInt(key, value + 1) == value;
        } else if constexpr (std::is_same_v<T, float>) {
          return store.has(key) && store.getFloat(key, value + 1) == value;
        } else if constexpr (std::is_same_v<T, long>) {
          return store.getString(key, "x") == std::to_string(value);
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          return store.has(key) && store.getString(key, "\x01") == value;
        } else {
          // The remaining alternative carries no value to compare: reset means the key is gone.
          return !store.has(key);
        }
      },
      entry.resetValue);
}

std::string textForm(const engine::KvStore& store, const std::string& key) {
  switch (store.kindOf(key).value_or(engine::KvStore::Kind::String)) {
    case engine::KvStore::Kind::Bool:
      return store.getBool(key, false) ? "true" : "false";
    case engine::KvStore::Kind::Int:
      return std::to_string(store.getInt(key, 0));
    case engine::KvStore::Kind::Float:
      return std::to_string(store.getFloat(key, 0));
    case engine::KvStore::Kind::Double:
      return std::to_string(store.getDouble(key, 0));
    case engine::KvStore::Kind::String:
      return store.has(key) ? "\"" + store.getString(key, "") + "\"" : "absent";
    case engine::KvStore::Kind::Bytes:
      return std::to_string(store.getBytes(key)->size()) + " bytes";
  }
  return "";
}

// Kinds must match first, since a float and a double of 1 both read as 1.000000 in text. Bytes are
// compared directly because their text form gives only the size.
bool sameValue(const engine::KvStore& a, const engine::KvStore& b, const std::string& key) {
  if (a.kindOf(key) != b.kindOf(key)) return false;
  if (a.kindOf(key) == engine::KvStore::Kind::Bytes) return a.getBytes(key) == b.getBytes(key);
  return textForm(a, key) == textForm(b, key);
}

}  // namespace

std::optional<SlotRecords::Slots> slotsOf(const engine::KvStore& store) {
  const auto bytes = store.getBytes(StoreKey::kFryerSlotInfo);
  if (!bytes) return std::nullopt;
  return SlotRecords::decode(*bytes);
}

Problems checkAlwaysHolds(const engine::KvStore& store) {
  Problems problems;
  // The launch creates the three arrays in one frame, so they are there together or not yet.
  const bool slotsThere = store.has(StoreKey::kFryerSlotInfo);
  if (store.has(StoreKey::kWallpapersStatus) != slotsThere ||
      store.has(StoreKey::kCollectionStatus1) != slotsThere) {
    problems.push_back("the arrays of the launch are only partly there");
  }
  if (slotsThere) {
    const auto slots = slotsOf(store);
    if (!slots) {
      problems.push_back(
          "slot array of " +
          std::to_string(
              store.getBytes(StoreKey::kFryerSlotInfo).value_or(std::vector<uint8_t>{}).size()) +
          " bytes");
    } else {
      for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
        checkRecord((*slots)[std::size_t(slot)], slot, problems);
      }
    }
  }
  checkStatusArray(store, StoreKey::kWallpapersStatus, kWallpapers, problems);
  for (const char* key : StoreKey::kCollectionStatus) {
    checkStatusArray(store, key, kCollectionRows, problems);
  }
  for (const char* key : {StoreKey::kAPoint, StoreKey::kAHistory, StoreKey::kAmerican}) {
    if (intOf(store, key) < 0) {
      problems.push_back(std::string(key) + " below 0: " + std::to_string(intOf(store, key)));
    }
  }
  const int speedUp = store.getInt(StoreKey::kSpeedUp, 1);
  const long boostStart = longOf(store, StoreKey::kServerBoostStartTime);
  // Multiplier 1 must go with start 0, and 2, 5 or 20 with a start other than 0. A store with
  // neither key reads as 1 and 0 and passes; multiplier 5 with start 0 is torn.
  if ((speedUp == 1) != (boostStart == 0) ||
      (speedUp != 1 && speedUp != 2 && speedUp != 5 && speedUp != 20)) {
    problems.push_back("speed-up torn: multiplier " + std::to_string(speedUp) + ", start " +
                       std::to_string(boostStart));
  }
  return problems;
}

Problems checkHarvests(const engine::KvStore& before, const engine::KvStore& after) {
  Problems problems;
  const auto was = slotsOf(before);
  const auto now = slotsOf(after);
  if (!was || !now) return {"no slot array to compare"};
  int harvested = 0;
  long rewards = 0;
  for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
    const SlotInfo& old = (*was)[std::size_t(slot)];
    const SlotInfo& record = (*now)[std::size_t(slot)];
    if (record == old) continue;
    // A harvest turns an occupied slot into exactly the default record. A slot that changed in
    // another way is reported and left out of the count and the rewards.
    if (!old.occupied || record != SlotInfo{}) {
      problems.push_back(slotName(slot) + " changed other than by a harvest");
      continue;
    }
    // Tested before the number reaches harvestReward, so a damaged record from before the round
    // becomes a problem line and adds nothing to the sums.
    if (!rules::isCharacterNumber(old.character)) {
      problems.push_back(slotName(slot) + " harvested, holding no character (" +
                         std::to_string(old.character) + ")");
      continue;
    }
    ++harvested;
    rewards += rules::harvestReward(old.character);
    if (collected(after, old.character) == 0) {
      problems.push_back(slotName(slot) + ": character " + std::to_string(old.character) +
                         " harvested but not collected");
    }
  }
  const int counted = intOf(after, StoreKey::kAmerican) - intOf(before, StoreKey::kAmerican);
  if (counted != harvested) {
    problems.push_back(std::to_string(harvested) + " slots harvested, " + std::to_string(counted) +
                       " counted");
  }
  const long paid = long(intOf(after, StoreKey::kAPoint)) - intOf(before, StoreKey::kAPoint);
  const long earned = long(intOf(after, StoreKey::kAHistory)) - intOf(before, StoreKey::kAHistory);
  // Balance and history must rise by the same amount, and by at least the rewards. With rewards of
  // 80, a rise of 95 in both passes, while 95 in one and 80 in the other is reported.
  if (paid != earned || earned < rewards) {
    problems.push_back("harvest rewards " + std::to_string(rewards) + ", balance rose " +
                       std::to_string(paid) + ", history rose " + std::to_string(earned));
  }
  checkStatusesOnlyRise(before, after, problems);
  return problems;
}

// Works out the purchases from the differences: a changed multiplier is a speed-up, newly filled
// slots are seeds, and what the balance gained beyond the seeds' cost is a pack. Each may be there
// or not; only partial ones are reported.
Problems checkPurchases(const engine::KvStore& before, const engine::KvStore& after,
                        const PurchaseRound& round) {
  Problems problems;
  const auto was = slotsOf(before);
  const auto now = slotsOf(after);
  if (!was || !now) return {"no slot array to compare"};
  const int speedUp = after.getInt(StoreKey::kSpeedUp, 1);
  // A speed-up shows only as a change of multiplier, so the round must start from a different one
  // than it buys.
  const bool boughtSpeedUp = speedUp != before.getInt(StoreKey::kSpeedUp, 1);
  if (boughtSpeedUp && speedUp != round.speedUp) {
    problems.push_back("speed-up " + std::to_string(speedUp) + " stored, " +
                       std::to_string(round.speedUp) + " bought");
  }
  int put = 0;
  for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
    const SlotInfo& old = (*was)[std::size_t(slot)];
    const SlotInfo& record = (*now)[std::size_t(slot)];
    if (record == old) continue;
    if (old.occupied || !record.occupied) {
      problems.push_back(slotName(slot) + " changed other than by a seed put in");
      continue;
    }
    ++put;
    // The full time comes from the rules because the stored duration may already be divided. A
    // base of 1500 with multiplier 2 gives 750, and the floor of 1 covers a division that comes to
    // 0.
    const int base = rules::baseGrowthSeconds(record.character);
    // Seeds put before the speed-up grew at once with it, in the same frame.
    const int expected = std::max(boughtSpeedUp ? base / speedUp : base, 1);
    if (record.seedType != round.seed || record.duration != expected ||
        record.startTime < round.firstSecond || record.startTime > round.lastSecond) {
      problems.push_back(slotName(slot) + ": seed " + std::to_string(int(record.seedType)) +
                         ", duration " + std::to_string(record.duration) + " of " +
                         std::to_string(expected) + ", put at " + std::to_string(record.startTime));
    }
  }
  const long moved = long(intOf(after, StoreKey::kAPoint)) - intOf(before, StoreKey::kAPoint);
  // Adding the seeds' cost back leaves what packs brought in. From 1000, two seeds at 22 and a
  // pack of 400 end at 1356, and 356 + 44 = 400. The seeds alone end at 956, and -44 + 44 = 0.
  const long bought = moved + long(put) * round.seedPrice;
  if (bought != 0 && bought != round.packAmount) {
    problems.push_back(std::to_string(put) + " seeds put, balance moved " + std::to_string(moved) +
                       ": not whole purchases");
  }
  checkUnchanged(before, after, {StoreKey::kAHistory, StoreKey::kAmerican}, "purchase", problems);
  checkStatusesOnlyRise(before, after, problems);
  return problems;
}

std::vector<std::string> creditedOrders(const engine::KvStore& store) {
  std::vector<std::string> orders;
  std::istringstream lines(store.getString(StoreKey::kCreditedOrders, ""));
  for (std::string line; std::getline(lines, line);) orders.push_back(line);
  return orders;
}

// Unlike checkPurchases, this is told what was paid and demands exactly that. The multiplier and
// the first-purchase flag are read only from the store after the round, so the round must not
// start with its own speed-up running, and with `firstPurchase` false the flag must be stored.
Problems checkPaidOnce(const engine::KvStore& before, const engine::KvStore& after,
                       const PurchaseRound& round, const Paid& paid, bool firstPurchase) {
  Problems problems;
  const auto now = creditedOrders(after);
  const std::set<std::string> distinct(now.begin(), now.end());
  if (distinct.size() != now.size()) problems.push_back("an order was credited twice");
  for (const std::string& order : distinct) {
    problems.push_back("order " + order + " kept among the credited after the store finished it");
  }
  const auto slotsBefore = slotsOf(before);
  const auto slotsAfter = slotsOf(after);
  int put = 0;
  // Without both slot arrays no seeds are counted, and the balance must then have moved by the
  // packs alone.
  for (int slot = 0; slotsBefore && slotsAfter && slot < SlotRecords::kSlotCount; ++slot) {
    put += !(*slotsBefore)[std::size_t(slot)].occupied && (*slotsAfter)[std::size_t(slot)].occupied;
  }
  const long moved = long(intOf(after, StoreKey::kAPoint)) - intOf(before, StoreKey::kAPoint);
  const long bought = moved + long(put) * round.seedPrice;
  if (bought != long(paid.packs) * round.packAmount) {
    problems.push_back(std::to_string(paid.packs) + " packs paid, " + std::to_string(bought) +
                       " A-POINT credited");
  }
  const int speedUp = after.getInt(StoreKey::kSpeedUp, 1);
  if ((speedUp == round.speedUp) != paid.speedUp) {
    problems.push_back(std::string("speed-up ") + (paid.speedUp ? "paid" : "not paid") +
                       ", multiplier " + std::to_string(speedUp) + " stored");
  }
  const bool firstPack = firstPurchase && paid.packs > 0;
  const bool flagged = intOf(after, StoreKey::kFirstBuyInShop) == 1;
  // On a later purchase the flag must be 1 whatever was paid. On a first one it must be 1 exactly
  // when a pack was paid; a speed-up alone does not set it.
  if (flagged != (firstPack || !firstPurchase)) {
    problems.push_back(std::string("first purchase ") + (flagged ? "stored" : "not stored") +
                       " with " + std::to_string(paid.packs) + " packs paid");
  }
  const auto wallpapers = arrayOf(after, StoreKey::kWallpapersStatus, kWallpapers);
  // A missing or undecodable array counts as locked, which is a problem once a first pack was
  // paid.
  const bool gift = wallpapers && (*wallpapers)[kFirstPurchaseWallpaper] != 0;
  if (firstPurchase && gift != firstPack) {
    problems.push_back(std::string("gift wallpaper ") + (gift ? "unlocked" : "locked") + " with " +
                       std::to_string(paid.packs) + " packs paid");
  }
  return problems;
}

// Sorts the resettable keys by whether they kept their value or took their reset value, then looks
// for a mixture. The fryer's slots are judged apart, as they may be reset while the rest is not.
Problems checkResets(const engine::KvStore& before, const engine::KvStore& after) {
  Problems problems;
  const auto initial = SlotRecords::encode(SlotRecords::initialSlots());
  const auto slots = after.getBytes(StoreKey::kFryerSlotInfo);
  // A missing slot array does not equal the initial one, so it is not taken as reset; the next
  // test lets it through only if it was missing before too.
  const bool fryerReset = slots == initial;
  if (!fryerReset && slots != before.getBytes(StoreKey::kFryerSlotInfo)) {
    problems.push_back("fryer neither as it was nor reset");
  }
  std::vector<std::string> reset, kept, neither;
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    const std::string key(entry.key);
    if (entry.reset == ResetRule::Keep || key == StoreKey::kFryerSlotInfo) continue;
    // A grow pattern that goes from 2 to 3 counts as reset, since 3 is a valid draw and differs
    // from before. One that stays at 2 fits both and settles nothing.
    const bool asBefore = sameValue(before, after, key);
    const bool asReset = holdsResetValue(after, entry);
    // A key that held its reset value already tells nothing either way.
    if (asBefore && asReset) continue;
    (asReset ? reset : asBefore ? kept : neither).push_back(key);
  }
  if (!neither.empty()) problems.push_back(neither.front() + " neither as it was nor reset");
  // Either list alone is consistent, as the game was then wholly reset or wholly kept. One key in
  // each means the reset stopped part way.
  if (!reset.empty() && !kept.empty()) {
    problems.push_back("half a game reset: " + reset.front() + " reset, " + kept.front() + " not");
  }
  // The fryer reset comes first in the round, so a reset game beside the fryer's old slots breaks
  // the order.
  if (!reset.empty() && !fryerReset) problems.push_back("game reset without the fryer's");
  return problems;
}

}  // namespace store_consistency
