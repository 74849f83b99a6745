// The progression rules of Utils: each reads the counters it needs from the store and asks the
// pure rules of this folder. None of them writes.
#include "engine/kv_store.h"
#include "rules/character_table.h"
#include "rules/level_table.h"
#include "rules/level_up_reward_table.h"
#include "rules/level_wallpaper_table.h"
#include "rules/milestone_table.h"
#include "rules/minigame_unlock_rule.h"
#include "rules/title_table.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

engine::KvStore& store() { return engine::KvStore::shared(); }

int storedCount(const char* key) { return store().getInt(key, 0); }

// New (1) and seen (2) both count, so statuses {0, 1, 2, 0} give 2.
int countAboveZero(const std::vector<int32_t>& statuses) {
  return static_cast<int>(
      std::count_if(statuses.begin(), statuses.end(), [](int32_t s) { return s > 0; }));
}

}  // namespace

int Utils::getLevelFromPoint(const int& history) { return rules::levelFromHistory(history); }

// The level is worked out from the counter on every call, so a change to the counter shows at
// once; an absent counter reads as 0.
int Utils::getLevel() { return getLevelFromPoint(storedCount(StoreKey::kAHistory)); }

std::string Utils::getTitle() { return std::string(rules::titleForLevel(getLevel())); }

int Utils::getRewardLevelUp(const int& level) { return rules::levelUpReward(level); }

float Utils::getParama(const int& n) { return rules::durationFactor(n); }

int Utils::sellCharacter(const int& n) { return rules::harvestReward(n); }

// Gives how many wallpapers are unlocked, not the index of a chosen one. An absent or damaged
// array reads as zeros and so gives 0.
int Utils::getCurrentWallpaper() {
  return countAboveZero(getIntArrayForKey(StoreKey::kWallpapersStatus, kWallpaperCount));
}

int Utils::getCurrentCollection() {
  int collected = 0;
  // The 88 characters are spread over four arrays of 22, so the total needs all of them and lies
  // between 0 and 88.
  for (const char* key : StoreKey::kCollectionStatus) {
    collected += countAboveZero(getIntArrayForKey(key, kCollectionRowCount));
  }
  return collected;
}

bool Utils::checkIfCanUnlockMinigame(const int& level) {
  return rules::isMinigameUnlockDue(level, storedCount(StoreKey::kMiniGame1Status),
                                    storedCount(StoreKey::kMiniGame2Status));
}

bool Utils::checkIfCanUnlockWallpaperAfterReachLevel(const int& level) {
  const auto wallpaper = rules::levelWallpaperFor(level);
  // A level to which the table gives no wallpaper has nothing to unlock.
  if (!wallpaper) return false;
  const auto statuses = getIntArrayForKey(StoreKey::kWallpapersStatus, kWallpaperCount);
  // The array read has kWallpaperCount elements even when the stored data is missing or damaged,
  // so the table's element must stay within 0-19. Missing data reads as locked and answers true.
  return statuses[wallpaper->element] == 0;
}

// Only asks: nothing here records that the milestone was dealt with, so the answer stays the same
// until the caller changes the stored values.
bool Utils::checkIfCanUnlockWallpaperAfterReachFrydle() {
  const int made = storedCount(StoreKey::kAmerican);
  return rules::isMilestoneDue(rules::isCharacterCountWallpaperMilestone(made), made,
                               storedCount(StoreKey::kCheckCurrentFrydleUnlockWp));
}

bool Utils::checkIgCanUnlockWallpaperAfterReachCollection() {
  const int collected = getCurrentCollection();
  return rules::isMilestoneDue(rules::isCollectionWallpaperMilestone(collected), collected,
                               storedCount(StoreKey::kCheckCurrentCollectionUnlockWp));
}

// Uses the same counter as the wallpaper check but its own milestone rule and its own stored mark,
// so the two can be due at different counts.
bool Utils::checkIfCanUnlockRewardAfterReachFrydle() {
  const int made = storedCount(StoreKey::kAmerican);
  return rules::isMilestoneDue(rules::isCharacterCountRewardMilestone(made), made,
                               storedCount(StoreKey::kCheckCurrentFrydleUnlockReward));
}

bool Utils::checkIfCanUnlockRewardAfterReachCollection() {
  const int collected = getCurrentCollection();
  return rules::isMilestoneDue(rules::isCollectionMilestone(collected), collected,
                               storedCount(StoreKey::kCheckCurrentCollectionUnlockReward));
}

// Shares the milestone rule with the collection reward but reads a separate mark. Reading one mark
// for both would let settling the reward silence the alert, or the other way round.
bool Utils::checkIfCanDisplayBigAlertAfterReachCollection() {
  const int collected = getCurrentCollection();
  return rules::isMilestoneDue(rules::isCollectionMilestone(collected), collected,
                               storedCount(StoreKey::kCheckCurrentCollectionShowBigAlert));
}
