/*
 * Judges a game's store in two ways: whether one state is well formed, and whether progress was
 * lost between two states. Both collect plain text lines in a list, so one problem does not hide
 * the next, and an empty list means nothing was found. The store is only read. For the first
 * question a missing array is itself a problem, while a snapshot for the second takes it as all
 * zeros, so a damaged store should go through the first check before its snapshot is compared.
 */
#include "store_invariants.h"

#include "engine/kv_store.h"
#include "model/wallet.h"
#include "state/int_array_bytes.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "state/utils.h"

namespace {

using Problems = std::vector<std::string>;

// Characters count from 1, so in an occupied slot both 0 and 89 are wrong.
constexpr int kLastCharacter = 88;

// A counter that was never stored reads as 0 and passes. The allowance lifts only the upper bound
// of the balance; a negative one is still reported.
void checkCounters(const engine::KvStore& store, bool overLimitAllowed, Problems& problems) {
  for (const char* key : {StoreKey::kAPoint, StoreKey::kAHistory, StoreKey::kAmerican}) {
    const int value = store.getInt(key, 0);
    if (value < 0) problems.push_back(std::string(key) + " is " + std::to_string(value));
  }
  const int balance = store.getInt(StoreKey::kAPoint, 0);
  // The limit itself is already too much: 9,999,999 passes and 10,000,000 does not.
  if (!overLimitAllowed && balance >= Wallet::kBalanceLimit) {
    problems.push_back("UD_A_POINT " + std::to_string(balance) + " reached the limit");
  }
}

void checkSlots(const engine::KvStore& store, Problems& problems) {
  const auto bytes = store.getBytes(StoreKey::kFryerSlotInfo);
  // The length is settled before decoding, and a wrong one ends the check, since records cut from
  // such bytes would mean nothing.
  if (!bytes || bytes->size() != SlotRecords::kArraySize) {
    problems.push_back("UD_FRYER_SLOT_INFO holds " +
                       (bytes ? std::to_string(bytes->size()) + " bytes" : "nothing"));
    return;
  }
  const auto slots = SlotRecords::decode(*bytes);
  for (int i = 0; slots && i < SlotRecords::kSlotCount; ++i) {
    const SlotInfo& slot = (*slots)[i];
    const int seed = static_cast<int>(slot.seedType);
    const bool whole = slot.character >= 1 && slot.character <= kLastCharacter && seed >= 1 &&
                       seed <= 3 && slot.duration > 0;
    // An empty slot may hold anything, as its fields are not in use. An occupied one gives a
    // single line however many of its fields are wrong.
    if (slot.occupied && !whole) {
      problems.push_back("slot " + std::to_string(i) + " is occupied by character " +
                         std::to_string(slot.character) + ", seed " + std::to_string(seed) +
                         ", duration " + std::to_string(slot.duration));
    }
  }
}

void checkStatusArray(const engine::KvStore& store, const char* key, std::size_t count,
                      Problems& problems) {
  const auto bytes = store.getBytes(key);
  const auto values = bytes ? decodeIntArray(*bytes, count) : std::optional<std::vector<int32_t>>();
  // A missing key and bytes that do not decode to `count` values give the same line, and there are
  // then no elements to look at.
  if (!values) {
    problems.push_back(std::string(key) + " is not an array of " + std::to_string(count));
    return;
  }
  for (std::size_t i = 0; i < values->size(); ++i) {
    const int32_t status = (*values)[i];
    // Each bad element gets its own line with its index from 0, such as
    // "UD_COLLECTION_STATUS_4[21] is 3".
    if (status < 0 || status > 2) {
      problems.push_back(std::string(key) + "[" + std::to_string(i) + "] is " +
                         std::to_string(status));
    }
  }
}

}  // namespace

std::vector<std::string> storeProblems(const engine::KvStore& store, bool overLimitAllowed) {
  Problems problems;
  checkCounters(store, overLimitAllowed, problems);
  checkSlots(store, problems);
  checkStatusArray(store, StoreKey::kWallpapersStatus, Utils::kWallpaperCount, problems);
  for (const char* key : StoreKey::kCollectionStatus) {
    checkStatusArray(store, key, Utils::kCollectionRowCount, problems);
  }
  return problems;
}

Progress Progress::of(const engine::KvStore& store) {
  Progress progress;
  progress.history = store.getInt(StoreKey::kAHistory, 0);
  progress.made = store.getInt(StoreKey::kAmerican, 0);
  progress.highScore1 = store.getInt(StoreKey::kHighscore1, 0);
  progress.highScore2 = store.getInt(StoreKey::kHighscore2, 0);
  progress.miniGame1 = store.getInt(StoreKey::kMiniGame1Status, 0);
  progress.miniGame2 = store.getInt(StoreKey::kMiniGame2Status, 0);
  progress.agreed = store.getBool(StoreKey::kAgreeUser, false);
  // An array that is missing or does not decode becomes `count` zeros, never a shorter list. The
  // collection rows are joined end to end, so a short row would shift the later ones and compare
  // the wrong entries. With rows of 22, index 27 is element 5 of the second row.
  const auto statuses = [&store](const char* key, std::size_t count) {
    const auto bytes = store.getBytes(key);
    auto values = bytes ? decodeIntArray(*bytes, count) : std::nullopt;
    return values.value_or(std::vector<int32_t>(count, 0));
  };
  for (const char* key : StoreKey::kCollectionStatus) {
    const std::vector<int32_t> row = statuses(key, Utils::kCollectionRowCount);
    progress.collection.insert(progress.collection.end(), row.begin(), row.end());
  }
  progress.wallpapers = statuses(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  return progress;
}

// All three must hold: history and count at 0 with the terms still accepted is a loss, not a
// reset.
bool Progress::looksReset() const { return !agreed && history == 0 && made == 0; }

namespace {

// An equal value passes, since most moves change nothing here.
void checkNotLower(const char* what, int before, int after, Problems& problems) {
  if (after < before) {
    problems.push_back(std::string(what) + " went back from " + std::to_string(before) + " to " +
                       std::to_string(after));
  }
}

// Only a fall to 0 counts, so 2 becoming 1 is not reported. The loop stops at the shorter list.
void checkStillUnlocked(const char* what, const std::vector<int32_t>& before,
                        const std::vector<int32_t>& after, Problems& problems) {
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] != 0 && after[i] == 0) {
      problems.push_back(std::string(what) + " " + std::to_string(i) + " was locked again");
    }
  }
}

}  // namespace

std::vector<std::string> lostProgress(const Progress& before, const Progress& after) {
  Problems problems;
  // Must come before the comparisons, because after a full reset nearly every one of them would
  // report a loss. Only `after` is looked at, so a player who has not yet accepted the terms or
  // earned anything also gets an empty list.
  if (after.looksReset()) return problems;
  checkNotLower("UD_A_HISTORY", before.history, after.history, problems);
  checkNotLower("UD_AMERICAN", before.made, after.made, problems);
  checkNotLower("UD_HIGHSCORE_1", before.highScore1, after.highScore1, problems);
  checkNotLower("UD_HIGHSCORE_2", before.highScore2, after.highScore2, problems);
  checkNotLower("UD_MINI_GAME1_STATUS", before.miniGame1, after.miniGame1, problems);
  checkNotLower("UD_MINI_GAME2_STATUS", before.miniGame2, after.miniGame2, problems);
  checkStillUnlocked("collection entry", before.collection, after.collection, problems);
  checkStillUnlocked("wallpaper", before.wallpapers, after.wallpapers, problems);
  return problems;
}
