/*
 * Pins down how the game's values are laid out in the store and how they are read back when
 * absent, damaged or out of range. Longs are kept as decimal text, while wallpapers, collection
 * and fryer slots are byte arrays of fixed length that initialisers create and setters change one
 * element at a time. Many tests write through one layer and read through the other, so the raw
 * stored form is checked as well as the value the game sees.
 */
#include "model/wallet.h"
#include "state/int_array_bytes.h"
#include "state/store_keys.h"
#include "state/utils.h"
#include "state_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Storage = StoreTest;

// The size counts bytes, not elements: 20 wallpapers of 4 bytes make 80, and 22 collection entries
// make 88.
std::vector<uint8_t> zeros(std::size_t n) { return std::vector<uint8_t>(n, 0); }

TEST_F(Storage, LongValuesAreStoredAsDecimalText) {
  struct Case {
    long value;
    const char* text;
  };
  // The two limits are spelled out for a 64-bit long.
  const Case cases[] = {
      {0, "0"},
      {-5, "-5"},
      {1700000000, "1700000000"},
      {LONG_MAX, "9223372036854775807"},
      {LONG_MIN, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    Utils::setLongForKey(StoreKey::kServerBoostStartTime, c.value);
    // The defaults "?" and 77 match no row, so a value that was never stored cannot pass as a
    // correct read.
    EXPECT_EQ(store().getString(StoreKey::kServerBoostStartTime, "?"), c.text);
    EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerBoostStartTime, 77), c.value);
  }
}

TEST_F(Storage, LongReadOfForeignTextFollowsDecimalConversion) {
  struct Case {
    const char* stored;
    long expected;
  };
  // Leading blanks and one sign are accepted, then digits up to the first other character, so
  // "12abc34" gives 12. In "- 3" no digit follows the sign directly, which gives 0, and a number
  // too large stops at LONG_MAX. Even the empty text gives 0 and not the default 5, because the
  // key exists.
  const Case cases[] = {
      {"  42", 42},
      {"+17", 17},
      {"-8x", -8},
      {"12abc34", 12},
      {"abc", 0},
      {"", 0},
      {"- 3", 0},
      {"99999999999999999999", LONG_MAX},
      {"\t\n 1700000000", 1700000000},
  };
  for (const Case& c : cases) {
    store().setString(StoreKey::kLocalAnchorDate, c.stored);
    EXPECT_EQ(Utils::getLongForKey(StoreKey::kLocalAnchorDate, 5), c.expected) << c.stored;
  }
}

TEST_F(Storage, AbsentLongReadsItsDefault) {
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 0);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, -12), -12);
  // Reading with a default must not write that default into the store.
  EXPECT_FALSE(store().has(StoreKey::kServerAnchorDate));
}

TEST_F(Storage, ABalanceBelowZeroReadsAsZeroWithALogLine) {
  EXPECT_EQ(Wallet::balance(), 0);
  EXPECT_EQ(Wallet::balance(1), 1);
  store().setInt(StoreKey::kAPoint, 250);
  EXPECT_EQ(Wallet::balance(), 250);
  // Has to come before -1 is stored, since captured lines stay in the log for the rest of the
  // test.
  EXPECT_FALSE(logged("below 0"));
  store().setInt(StoreKey::kAPoint, -1);
  EXPECT_EQ(Wallet::balance(), 0);
  EXPECT_TRUE(logged("====stored A-POINT balance -1 is below 0; read as 0"));
}

TEST_F(Storage, InitialisersCreateZeroArraysOnce) {
  Utils::initWallpapersStatus();
  Utils::initCollectionStatus();
  Utils::initFryerSlotStatus();
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), zeros(80));
  for (const char* key : StoreKey::kCollectionStatus) EXPECT_EQ(bytesOf(key), zeros(88)) << key;
  EXPECT_EQ(bytesOf(StoreKey::kFryerSlotInfo), SlotRecords::encode(SlotRecords::initialSlots()));

  // Each kind of array is changed away from its starting content, so a second run of the
  // initialisers that overwrote anything would show up. Character 88 sits in the fourth collection
  // array.
  Utils::unlockWallpaper(3);
  Utils::setCollectionStatus(88, 2);
  SlotInfo grown(4, 13, 1700000000, 1500, true, SEEDTYPE::Cool);
  Utils::setFryerSlot(4, grown);
  auto wallpapers = bytesOf(StoreKey::kWallpapersStatus);
  auto fourth = bytesOf(StoreKey::kCollectionStatus4);
  auto slots = bytesOf(StoreKey::kFryerSlotInfo);

  Utils::initWallpapersStatus();
  Utils::initCollectionStatus();
  Utils::initFryerSlotStatus();
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), wallpapers);
  EXPECT_EQ(bytesOf(StoreKey::kCollectionStatus4), fourth);
  EXPECT_EQ(bytesOf(StoreKey::kFryerSlotInfo), slots);
}

TEST_F(Storage, InitialisersTreatEmptyDataAsNoData) {
  // C++ has no zero-length arrays, so a one-byte array viewed with length 0 stands for stored but
  // empty data.
  const uint8_t nothing[] = {0};
  store().setBytes(StoreKey::kWallpapersStatus, std::span(nothing, 0));
  store().setBytes(StoreKey::kFryerSlotInfo, std::span(nothing, 0));
  Utils::initWallpapersStatus();
  Utils::initFryerSlotStatus();
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), zeros(80));
  EXPECT_EQ(bytesOf(StoreKey::kFryerSlotInfo).size(), 420u);
  // Empty data counts as a fresh start, not as damage, so no complaint about the length is logged.
  EXPECT_FALSE(logged("stored array"));
}

// A damaged or foreign store: arrays of the wrong length never crash, read as zeros and are
// replaced by the initialisers.
TEST_F(Storage, ArraysOfTheWrongLengthReadAsZerosAndAreReplaced) {
  // Sizes 1, 3, 79 and 81 are not whole 4-byte elements; 84 and 400 are, but give 21 and 100
  // elements. None of them equals the 80, 88 or 420 bytes expected, so each one is wrong for all
  // three arrays.
  const std::size_t wrongSizes[] = {1, 3, 79, 81, 84, 400};
  for (std::size_t size : wrongSizes) {
    // The filler is not zero, so a zero read below cannot have come from the damaged bytes.
    std::vector<uint8_t> junk(size, 0xAB);
    store().setBytes(StoreKey::kWallpapersStatus, junk);
    store().setBytes(StoreKey::kCollectionStatus2, junk);
    store().setBytes(StoreKey::kFryerSlotInfo, junk);

    EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 20),
              std::vector<int32_t>(20, 0));
    EXPECT_EQ(Utils::getCollectionStatus(2), 0);
    // Until the initialiser runs, damaged slots read as blank records, not as the initial slots
    // that it writes afterwards.
    EXPECT_EQ(Utils::getFryerSlots(), SlotRecords::Slots{});
    EXPECT_FALSE(Utils::hasIntArrayForKey(StoreKey::kWallpapersStatus, 20));
    EXPECT_TRUE(logged("UD_WALLPAPERS_STATUS has " + std::to_string(size) + " bytes"));

    Utils::initWallpapersStatus();
    Utils::initCollectionStatus();
    Utils::initFryerSlotStatus();
    EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), zeros(80));
    EXPECT_EQ(bytesOf(StoreKey::kCollectionStatus2), zeros(88));
    EXPECT_EQ(bytesOf(StoreKey::kFryerSlotInfo), SlotRecords::encode(SlotRecords::initialSlots()));
  }
}

TEST_F(Storage, ArrayOfAnotherKindReadsAsZeros) {
  store().setString(StoreKey::kWallpapersStatus, "not an array");
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 20), std::vector<int32_t>(20, 0));
  Utils::initWallpapersStatus();
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), zeros(80));
}

TEST_F(Storage, ArraysAreLittleEndianWords) {
  Utils::setIntArrayForKey(StoreKey::kWallpapersStatus, {1, -2, 0x01020304});
  // Each element is stored lowest byte first: -2 is 0xFFFFFFFE and becomes FE FF FF FF, and
  // 0x01020304 becomes 4, 3, 2, 1.
  const std::vector<uint8_t> expected = {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1};
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), expected);
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 3),
            (std::vector<int32_t>{1, -2, 0x01020304}));
}

TEST_F(Storage, UnlockWallpaperOnlyMovesLockedToNew) {
  Utils::setIntArrayForKey(StoreKey::kWallpapersStatus,
                           {0, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Status 0 is locked, 1 is new and 2 is seen. Unlocking turns 0 into 1 and leaves 1 and 2 alone,
  // so a wallpaper already seen is not shown as new again. Index 19 is the last one, and index 4
  // is left out to prove that it stays locked.
  for (int index : {0, 1, 2, 3, 19}) Utils::unlockWallpaper(index);
  auto status = Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 20);
  EXPECT_EQ(status[0], 1);
  EXPECT_EQ(status[1], 1);
  EXPECT_EQ(status[2], 2);
  EXPECT_EQ(status[3], 2);
  EXPECT_EQ(status[19], 1);
  EXPECT_EQ(status[4], 0);
}

TEST_F(Storage, UnlockWallpaperOutsideTheGalleryChangesNothing) {
  Utils::initWallpapersStatus();
  // Valid indexes run from 0 to 19, so these are the nearest ones outside on either side.
  Utils::unlockWallpaper(-1);
  Utils::unlockWallpaper(20);
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), zeros(80));
}

TEST_F(Storage, UnlockWallpaperWithoutArrayCreatesIt) {
  Utils::unlockWallpaper(5);
  auto status = Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 20);
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus).size(), 80u);
  EXPECT_EQ(status[5], 1);
}

TEST_F(Storage, UpdateNewWallpaperMarksNewOnesSeen) {
  std::vector<int32_t> before = {1, 0, 2, 1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  // Every 1 has become 2, while locked and already seen entries are unchanged.
  std::vector<int32_t> after = {2, 0, 2, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  Utils::setIntArrayForKey(StoreKey::kWallpapersStatus, before);
  Utils::updateNewWallpaper();
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 20), after);
}

TEST_F(Storage, CharacterCollectionPositions) {
  struct Case {
    int character;
    const char* key;
    int index;
  };
  // Characters count from 1 and are dealt out over four arrays in turn: the array is (n - 1) % 4 +
  // 1 and the index is (n - 1) / 4. Character 7 gives 6 % 4 + 1 = 3 and 6 / 4 = 1; character 88
  // gives array 4, index 21, the last place.
  const Case cases[] = {
      {1, "UD_COLLECTION_STATUS_1", 0},   {4, "UD_COLLECTION_STATUS_4", 0},
      {5, "UD_COLLECTION_STATUS_1", 1},   {7, "UD_COLLECTION_STATUS_3", 1},
      {52, "UD_COLLECTION_STATUS_4", 12}, {85, "UD_COLLECTION_STATUS_1", 21},
      {88, "UD_COLLECTION_STATUS_4", 21},
  };
  for (const Case& c : cases) {
    auto position = Utils::collectionPositionOf(c.character);
    // Stops here if there is no position, since the lines below dereference it.
    ASSERT_TRUE(position) << c.character;
    EXPECT_STREQ(position->key, c.key) << c.character;
    EXPECT_EQ(position->index, c.index) << c.character;
  }
  for (int outside : {0, -1, 89}) EXPECT_FALSE(Utils::collectionPositionOf(outside));
}

TEST_F(Storage, CollectionStatusTouchesOnlyItsElement) {
  Utils::initCollectionStatus();
  Utils::setCollectionStatus(7, 1);
  Utils::setCollectionStatus(88, 2);
  // Characters 89 and 0 lie just outside 1 to 88. The whole-array comparisons below would reveal a
  // stray write to the first, third or fourth array.
  Utils::setCollectionStatus(89, 1);
  Utils::setCollectionStatus(0, 1);
  EXPECT_EQ(Utils::getCollectionStatus(7), 1);
  EXPECT_EQ(Utils::getCollectionStatus(88), 2);
  // Character 3 shares the third array with character 7, so this shows that the neighbouring
  // element was left alone.
  EXPECT_EQ(Utils::getCollectionStatus(3), 0);
  EXPECT_EQ(Utils::getCollectionStatus(89), 0);
  std::vector<int32_t> third(22, 0);
  third[1] = 1;
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kCollectionStatus3, 22), third);
  std::vector<int32_t> fourth(22, 0);
  fourth[21] = 2;
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kCollectionStatus4, 22), fourth);
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kCollectionStatus1, 22),
            std::vector<int32_t>(22, 0));
}

TEST_F(Storage, FryerSlotWriteKeepsTheOtherRecords) {
  Utils::initFryerSlotStatus();
  SlotInfo grown(4, 13, 1700000000, 1500, true, SEEDTYPE::Cool);
  grown.kind = 1;
  Utils::setFryerSlot(4, grown);
  // Neither 15 nor -1 is a slot, so both writes are ignored and only record 4 differs from the
  // initial slots.
  Utils::setFryerSlot(15, grown);
  Utils::setFryerSlot(-1, grown);
  auto expected = SlotRecords::initialSlots();
  expected[4] = grown;
  EXPECT_EQ(Utils::getFryerSlots(), expected);
  EXPECT_EQ(bytesOf(StoreKey::kFryerSlotInfo).size(), 420u);
}

TEST_F(Storage, FryerResetLeavesOtherKeysAlone) {
  Utils::initFryerSlotStatus();
  Utils::setFryerSlot(2, SlotInfo(2, 40, 1700000000, 1650, true, SEEDTYPE::Special));
  store().setInt(StoreKey::kAPoint, 123);
  Utils::unlockWallpaper(1);
  Utils::resetFryerSlots();
  EXPECT_EQ(Utils::getFryerSlots(), SlotRecords::initialSlots());
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 123);
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, 20)[1], 1);
}

TEST_F(Storage, GrowPatternDrawsCoverOneToThree) {
  // Four counters let the pattern serve as the index; seen[0] stays unused.
  std::vector<int> seen(4, 0);
  // If the three patterns are equally likely, the chance of one missing from 300 draws is about
  // (2/3)^300, far too small to make the test fail now and then.
  for (int i = 0; i < 300; ++i) {
    int pattern = Utils::drawGrowPattern();
    // The range checks stop the test before a bad pattern could index outside the counters.
    ASSERT_GE(pattern, 1);
    ASSERT_LE(pattern, 3);
    ++seen[pattern];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

}  // namespace
