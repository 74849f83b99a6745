/*
 * Checks the rules that take their inputs from the shared key-value store: level and title,
 * wallpaper and collection counts, and the milestone checks. Each test starts on an empty store
 * file, writes integers or packed status arrays, then calls the static functions and compares the
 * answers. The milestone checks weigh a count against a marker in the store, and the tests write
 * these markers themselves. Cases in one test share its store, so a value stays in force until a
 * later case overwrites it.
 */
#include "rules_store_fixture.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using UtilsRules = RulesStoreTest;

// Builds 20 statuses, all 0 (locked) but for the given index and status pairs. An index must be
// below 20, because operator[] does not check it.
std::vector<int32_t> wallpapersWith(std::initializer_list<std::pair<int, int32_t>> set) {
  std::vector<int32_t> values(20, 0);
  for (auto [index, status] : set) values[index] = status;
  return values;
}

// Makes `count` characters of the collection, spread over the four arrays, alternating the
// new (1) and seen (2) states.
void storeCollection(int count) {
  // i % 4 picks the array and i / 4 the slot: i = 5 lands in array 1, slot 1, with status 2. The 4
  // x 22 slots hold 88 characters, and a larger count would write past the end. All four arrays
  // are rewritten, so a smaller count leaves nothing over from an earlier call.
  std::vector<std::vector<int32_t>> arrays(4, std::vector<int32_t>(22, 0));
  for (int i = 0; i < count; ++i) arrays[i % 4][i / 4] = 1 + i % 2;
  for (int k = 0; k < 4; ++k) storeArray(StoreKey::kCollectionStatus[k], arrays[k]);
}

TEST_F(UtilsRules, LevelAndTitleFollowTheStoredHistory) {
  // Nothing is stored yet, so an absent history must count as a beginner's.
  EXPECT_EQ(Utils::getLevel(), 1);
  EXPECT_EQ(Utils::getTitle(), "ど素人");
  struct Case {
    int history;
    int level;
    const char* title;
  };
  // 51000 and 52000 lie on either side of a title change. The last row, close to the top of the
  // 32-bit range, checks that the level stops at 999.
  const Case cases[] = {
      {999, 4, "ど素人"},  {3000, 9, "研修中"}, {10000, 23, "頼れる先輩"},
      {51000, 64, "名人"}, {52000, 65, "ネ申"}, {2000000000, 999, "ネ申"},
  };
  for (const Case& c : cases) {
    store().setInt(StoreKey::kAHistory, c.history);
    EXPECT_EQ(Utils::getLevel(), c.level) << c.history;
    EXPECT_EQ(Utils::getTitle(), c.title) << c.history;
  }
}

TEST_F(UtilsRules, PassThroughRulesAgreeWithTheTables) {
  EXPECT_EQ(Utils::getLevelFromPoint(9999), 22);
  EXPECT_EQ(Utils::getRewardLevelUp(11), 100);
  EXPECT_EQ(Utils::sellCharacter(1), 5);
  EXPECT_EQ(Utils::sellCharacter(88), 50);
  // 0 lies below the character numbers, which start at 1, and gets fixed answers instead of a
  // table row: price 1 here and 1.0 from getParama below.
  EXPECT_EQ(Utils::sellCharacter(0), 1);
  EXPECT_FLOAT_EQ(Utils::getParama(88), 1.5f);
  EXPECT_FLOAT_EQ(Utils::getParama(0), 1.0f);
}

TEST_F(UtilsRules, WallpaperCountCountsNewAndSeen) {
  EXPECT_EQ(Utils::getCurrentWallpaper(), 0);
  storeArray(StoreKey::kWallpapersStatus, wallpapersWith({{0, 1}, {7, 2}, {19, 1}}));
  EXPECT_EQ(Utils::getCurrentWallpaper(), 3);
  storeArray(StoreKey::kWallpapersStatus, std::vector<int32_t>(20, 2));
  EXPECT_EQ(Utils::getCurrentWallpaper(), 20);
  storeArray(StoreKey::kWallpapersStatus, std::vector<int32_t>(7, 1));
  EXPECT_EQ(Utils::getCurrentWallpaper(), 0) << "an array of the wrong length is no data";
}

TEST_F(UtilsRules, CollectionCountSpansTheFourArrays) {
  EXPECT_EQ(Utils::getCurrentCollection(), 0);
  // 87 leaves just the last slot of the last array empty, and 88 fills every slot.
  for (int count : {1, 27, 87, 88}) {
    storeCollection(count);
    EXPECT_EQ(Utils::getCurrentCollection(), count);
  }
  // All 88 are stored at this point, so losing one array of 22 leaves 66.
  store().remove(StoreKey::kCollectionStatus3);
  EXPECT_EQ(Utils::getCurrentCollection(), 66) << "a missing array counts 0";
}

TEST_F(UtilsRules, MinigameUnlockReadsBothStatuses) {
  EXPECT_FALSE(Utils::checkIfCanUnlockMinigame(9));
  EXPECT_TRUE(Utils::checkIfCanUnlockMinigame(10));
  store().setInt(StoreKey::kMiniGame1Status, 1);
  // With game 1 unlocked nothing is due until game 2 comes up at level 20, so 15 fails and 25
  // passes.
  EXPECT_FALSE(Utils::checkIfCanUnlockMinigame(15));
  EXPECT_TRUE(Utils::checkIfCanUnlockMinigame(25));
  store().setInt(StoreKey::kMiniGame2Status, 1);
  EXPECT_FALSE(Utils::checkIfCanUnlockMinigame(25));
}

TEST_F(UtilsRules, LevelWallpaperDueWhileItsElementIsLocked) {
  EXPECT_FALSE(Utils::checkIfCanUnlockWallpaperAfterReachLevel(4));
  EXPECT_TRUE(Utils::checkIfCanUnlockWallpaperAfterReachLevel(5)) << "absent array is all zeros";
  // Element 6 belongs to level 5 and element 0 to level 10, so levels 5 to 19 have nothing left to
  // give. Elements 9, 13 and 17 are still locked, which makes 20, 30 and 45 due.
  storeArray(StoreKey::kWallpapersStatus, wallpapersWith({{6, 1}, {0, 2}}));
  struct Case {
    int level;
    bool due;
  };
  const Case cases[] = {{4, false},  {5, false}, {9, false}, {10, false},
                        {19, false}, {20, true}, {30, true}, {45, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::checkIfCanUnlockWallpaperAfterReachLevel(c.level), c.due) << c.level;
  }
}

TEST_F(UtilsRules, CharacterCountMilestonesAgainstTheirMarkers) {
  struct Case {
    int made;
    int rewardMarker;
    int wallpaperMarker;
    bool reward;
    bool wallpaper;
  };
  // At 200 only the wallpaper is due, and a marker of 200 settles it. 999500 still brings a reward
  // but 1000000 brings none, even with the marker at 0. The same 999500 brings no wallpaper, so
  // having gone past 200, 500 and 1000 without a record does not make one due.
  const Case cases[] = {
      {199, 0, 0, false, false},        {200, 0, 0, false, true},
      {200, 0, 200, false, false},      {500, 0, 200, true, true},
      {500, 500, 500, false, false},    {1000, 500, 500, true, true},
      {1000, 1000, 1000, false, false}, {1001, 1000, 1000, false, false},
      {1500, 1000, 1000, true, false},  {999500, 0, 0, true, false},
      {1000000, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    store().setInt(StoreKey::kAmerican, c.made);
    store().setInt(StoreKey::kCheckCurrentFrydleUnlockReward, c.rewardMarker);
    store().setInt(StoreKey::kCheckCurrentFrydleUnlockWp, c.wallpaperMarker);
    EXPECT_EQ(Utils::checkIfCanUnlockRewardAfterReachFrydle(), c.reward) << c.made;
    EXPECT_EQ(Utils::checkIfCanUnlockWallpaperAfterReachFrydle(), c.wallpaper) << c.made;
  }
}

TEST_F(UtilsRules, CollectionMilestonesAgainstTheirMarkers) {
  struct Case {
    int collected;
    int marker;  // the same value in all three markers
    bool rewardAndAlert;
    bool wallpaper;
  };
  // Wallpapers come at only some of the reward milestones: 27, 44 and 88 give all three notices,
  // while 36 and 53 give no wallpaper. With the marker at 27, a count of 28 gives nothing until 36
  // is reached.
  const Case cases[] = {
      {26, 0, false, false},  {27, 0, true, true},   {27, 27, false, false},
      {28, 27, false, false}, {36, 27, true, false}, {44, 36, true, true},
      {53, 44, true, false},  {88, 80, true, true},  {88, 88, false, false},
  };
  for (const Case& c : cases) {
    storeCollection(c.collected);
    store().setInt(StoreKey::kCheckCurrentCollectionUnlockReward, c.marker);
    store().setInt(StoreKey::kCheckCurrentCollectionShowBigAlert, c.marker);
    store().setInt(StoreKey::kCheckCurrentCollectionUnlockWp, c.marker);
    EXPECT_EQ(Utils::checkIfCanUnlockRewardAfterReachCollection(), c.rewardAndAlert) << c.collected;
    EXPECT_EQ(Utils::checkIfCanDisplayBigAlertAfterReachCollection(), c.rewardAndAlert)
        << c.collected;
    EXPECT_EQ(Utils::checkIgCanUnlockWallpaperAfterReachCollection(), c.wallpaper) << c.collected;
  }
}

TEST_F(UtilsRules, EachCollectionMarkerGuardsOnlyItsOwnNotice) {
  storeCollection(27);
  // The other two markers are still absent here, which counts as nothing recorded, so their
  // notices stay due.
  store().setInt(StoreKey::kCheckCurrentCollectionShowBigAlert, 27);
  EXPECT_FALSE(Utils::checkIfCanDisplayBigAlertAfterReachCollection());
  EXPECT_TRUE(Utils::checkIfCanUnlockRewardAfterReachCollection());
  EXPECT_TRUE(Utils::checkIgCanUnlockWallpaperAfterReachCollection());
  store().setInt(StoreKey::kCheckCurrentCollectionUnlockReward, 27);
  EXPECT_FALSE(Utils::checkIfCanUnlockRewardAfterReachCollection());
  EXPECT_TRUE(Utils::checkIgCanUnlockWallpaperAfterReachCollection());
}

TEST_F(UtilsRules, ChecksChangeNothingInTheStore) {
  // 27 collected and 500 made, with level 20 below, put the checks on milestones not yet recorded.
  // Each one then takes its true path, the one on which a marker might be written.
  storeCollection(27);
  store().setInt(StoreKey::kAmerican, 500);
  const auto keysBefore = store().keys();
  Utils::checkIfCanUnlockMinigame(20);
  Utils::checkIfCanUnlockWallpaperAfterReachLevel(20);
  Utils::checkIfCanUnlockWallpaperAfterReachFrydle();
  Utils::checkIgCanUnlockWallpaperAfterReachCollection();
  Utils::checkIfCanUnlockRewardAfterReachFrydle();
  Utils::checkIfCanUnlockRewardAfterReachCollection();
  Utils::checkIfCanDisplayBigAlertAfterReachCollection();
  Utils::getCurrentWallpaper();
  Utils::getLevel();
  // The markers were absent: a check that recorded one would have added its key.
  EXPECT_EQ(store().keys(), keysBefore);
}

}  // namespace
