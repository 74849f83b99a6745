/*
 * Checks the fryer's timing rules on plain numbers, then the fryer's actions on stored slot
 * records. The rule tests need no store; the others write a record with a chosen start and
 * duration, run one action at the fixed time kNow, and read the slot, the counters and the boost
 * keys back. Elapsed time is set by moving the start into the past, so no test waits.
 */
#include "model/fryer_model.h"

#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "rules/character_table.h"
#include "rules/growth_timing.h"
#include "rules_store_fixture.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

namespace {

constexpr long kNow = 1'700'000'000;

class FryerModelTest : public RulesStoreTest {
 protected:
  // The clock source is shared by the whole program, so it is fixed after the base fixture is set
  // up and handed back to the system clock before the base is torn down. Without the second step
  // later tests would still read kNow.
  void SetUp() override {
    RulesStoreTest::SetUp();
    engine::DeviceClock::setSource([] { return double(kNow); });
  }
  void TearDown() override {
    engine::DeviceClock::useSystemClock();
    RulesStoreTest::TearDown();
  }

  static SlotInfo record(int slot) { return Utils::getFryerSlots()[std::size_t(slot)]; }
  // Stores an occupied record directly, so a test can choose the character, which a put draws for
  // itself. The kind follows the same character % 4 that a put is expected to write.
  static void storeGrowing(int slot, int character, long start, int duration) {
    SlotInfo growing(slot, character, double(start), double(duration), true, SEEDTYPE::Normal);
    growing.kind = character % 4;
    Utils::setFryerSlot(slot, growing);
  }
};

TEST(FryerModelRulesTest, TheFirstRipeSecondIsWhereTheStagesFirstReachTheLast) {
  for (int duration : {1, 2, 9, 300, 330, 750, 1500, 1649, 1949, 2250, 86399, 86400, 200000}) {
    // The expected second is found by trying every one in turn. It starts as the whole lifetime,
    // which stays the answer for a duration whose last stage does not come within that time.
    long first = growth_timing::kLifetimeSeconds;
    for (long elapsed = 0; elapsed < growth_timing::kLifetimeSeconds; ++elapsed) {
      if (growth_timing::stepAt(elapsed, duration) >= growth_timing::kFinalStage) {
        first = elapsed;
        break;
      }
    }
    EXPECT_EQ(fryer_model::firstRipeSecond(duration), first) << duration;
  }
}

TEST(FryerModelRulesTest, ACharacterGrowsUntilRipeOrGone) {
  SlotInfo occupied(0, 1, 0, 1500, true, SEEDTYPE::Normal);
  struct Case {
    bool occupied;
    long elapsed;
    bool growing;
  } cases[] = {
      // Ripe once the whole duration has passed: the ninth stage lasts to its last second.
      {true, 0, true},      {true, 1500, true},   {true, 1501, false},
      {true, 86399, false}, {true, 90000, false}, {false, 10, false},
  };
  for (const Case& c : cases) {
    occupied.occupied = c.occupied;
    EXPECT_EQ(fryer_model::isGrowing(occupied, c.elapsed), c.growing) << c.elapsed;
  }
}

// The two functions differ when no boost runs and when the division leaves nothing. A put divides
// only while one is running, so 1500 stays 1500, and 3 / 5 gives it 0; a speed-up always divides
// but keeps at least 1. Fractions are dropped, 1949 / 2 = 974, and a factor of 0 leaves the base
// as it is.
TEST(FryerModelRulesTest, ASpeedUpDividesTheBaseSecondsAndNeverLeavesNone) {
  struct Case {
    int base;
    bool running;
    int speedUp;
    int put;
    int spedUp;
  } cases[] = {
      {1500, false, 5, 1500, 300}, {1500, true, 5, 300, 300},   {1949, true, 2, 974, 974},
      {1650, true, 20, 82, 82},    {1500, true, 0, 1500, 1500}, {3, true, 5, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fryer_model::putDuration(c.base, c.running, c.speedUp), c.put) << c.base;
    EXPECT_EQ(fryer_model::speedUpDuration(c.base, c.speedUp), c.spedUp) << c.base;
  }
}

TEST_F(FryerModelTest, APutWritesTheRecordOfTheCharacterDrawnTimedUnderTheBoost) {
  // The second pass puts into slot 4 again over the first record, now under a boost begun 10
  // seconds ago. The character is not fixed, so the expected duration is worked out from the one
  // returned.
  for (bool boost : {false, true}) {
    if (boost) fryer_model::startBoost(5, kNow - 10);
    const SlotInfo put = fryer_model::put(4, SEEDTYPE::Cool, kNow);
    ASSERT_TRUE(rules::isCharacterNumber(put.character));
    const int base = rules::baseGrowthSeconds(put.character);
    EXPECT_EQ(put.duration, boost ? base / 5 : base);
    EXPECT_EQ(record(4), put);
    EXPECT_EQ(put.slotIndex, 4);
    EXPECT_TRUE(put.occupied);
    EXPECT_EQ(put.seedType, SEEDTYPE::Cool);
    EXPECT_EQ(put.startTime, kNow);
    EXPECT_EQ(put.kind, put.character % 4);
    EXPECT_TRUE(fryer_model::isOccupied(4));
    EXPECT_FALSE(fryer_model::isEmpty());
  }
}

// A status of 0 becomes 1, while 1 and 2 stay as they were. Each record is 2000 seconds into a
// duration of 1500 and so is ripe. The count of harvests runs on from case to case, which is why
// it is compared with a running total.
TEST_F(FryerModelTest, AHarvestClearsTheSlotCountsTheCharacterAndGivesItsReward) {
  struct Case {
    int character;
    int statusBefore;
    int statusAfter;
  } cases[] = {{4, 0, 1}, {88, 1, 1}, {13, 2, 2}};
  int made = 0;
  for (const Case& c : cases) {
    Utils::setCollectionStatus(c.character, c.statusBefore);
    storeGrowing(7, c.character, kNow - 2000, 1500);
    EXPECT_EQ(fryer_model::harvest(7, c.character), rules::harvestReward(c.character));
    EXPECT_EQ(record(7), SlotInfo{});
    EXPECT_EQ(Utils::getCollectionStatus(c.character), c.statusAfter) << c.character;
    EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), ++made);
  }
  EXPECT_EQ(rules::harvestReward(4), 20);
  EXPECT_TRUE(fryer_model::isEmpty());
}

TEST_F(FryerModelTest, TheCollarTakenAwayClearsOnlyItsRecord) {
  storeGrowing(2, 9, kNow - 90000, 1500);
  storeGrowing(3, 10, kNow - 100, 1500);
  fryer_model::clearCollar(2);
  EXPECT_EQ(record(2), SlotInfo{});
  EXPECT_EQ(record(3).character, 10);
  // Unlike a harvest, taking the collar away adds nothing to this count.
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 0);
}

TEST_F(FryerModelTest, ASpeedUpBoughtWithoutTheScreenHurriesOnlyTheGrowingOnes) {
  storeGrowing(0, 1, kNow - 600, 1500);    // growing: 1500 / 5
  storeGrowing(1, 88, kNow - 3000, 2250);  // ripe: keeps its duration
  storeGrowing(2, 5, kNow - 90000, 1650);  // gone
  fryer_model::startBoostWithoutScreen(5, kNow);
  EXPECT_EQ(record(0).duration, 300);
  EXPECT_EQ(record(1).duration, 2250);
  EXPECT_EQ(record(2).duration, 1650);
  EXPECT_FALSE(record(3).occupied);
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 5);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerBoostStartTime, 0), kNow);
  fryer_model::endBoost();
  // The fallbacks 0 and -1 differ from the values expected, so these checks pass only if ending
  // the boost leaves 1 and 0 stored, not if it removes the keys.
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 0), 1);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerBoostStartTime, -1), 0);
}

TEST_F(FryerModelTest, ARestoreStoresTheInitialRecordsFirstAndNamesEachSlotByItsPlace) {
  const SlotRecords::Slots fresh = fryer_model::restore();
  const auto bytes = store().getBytes(StoreKey::kFryerSlotInfo);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), SlotRecords::kArraySize);
  for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
    EXPECT_EQ(fresh[std::size_t(slot)].slotIndex, slot);
    EXPECT_FALSE(fresh[std::size_t(slot)].occupied);
  }
  // A harvested record stores slot index 0; its place still names it.
  storeGrowing(9, 30, kNow - 10, 1500);
  SlotInfo moved = record(9);
  moved.slotIndex = 0;
  Utils::setFryerSlot(9, moved);
  EXPECT_EQ(fryer_model::restore()[9].slotIndex, 9);
  EXPECT_EQ(fryer_model::restore()[9].character, 30);
}

}  // namespace
