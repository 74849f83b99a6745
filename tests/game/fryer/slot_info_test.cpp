#include "state/slot_info.h"

#include "fryer/fryer_positions.h"
#include "state/store_keys.h"
#include "state/utils.h"
#include "state_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using SlotStore = StoreTest;

// Nothing is checked here: the array must hold at least 28 * (slot + 1) bytes, which is why
// callers that are unsure of the size assert it first.
std::vector<uint8_t> recordBytes(const std::vector<uint8_t>& array, int slot) {
  auto begin = array.begin() + 28 * slot;
  return {begin, begin + 28};
}

// The shifts give the same order on every machine: 1500 is 0x05DC and becomes DC 05 00 00.
std::vector<uint8_t> le32(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The parts give these offsets: slot 0, character 4, occupied 8 with three zero bytes after it,
// seed 12, start 16, duration 20, kind 24.
std::vector<uint8_t> record(uint32_t slot, uint32_t character, uint8_t occupied, uint32_t seed,
                            uint32_t start, uint32_t duration, uint32_t kind) {
  std::vector<uint8_t> bytes;
  for (auto part : {le32(slot), le32(character), std::vector<uint8_t>{occupied, 0, 0, 0},
                    le32(seed), le32(start), le32(duration), le32(kind)}) {
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  return bytes;
}

TEST_F(SlotStore, InitialArrayHoldsFifteenEmptyNumberedSlots) {
  Utils::initFryerSlotStatus();
  auto bytes = bytesOf(StoreKey::kFryerSlotInfo);
  ASSERT_EQ(bytes.size(), 420u);
  // Spelled out byte by byte, so the layout is also checked without record(). Slot 7 begins at 28
  // * 7 = 196; even when empty it carries its own number as character, and seed 1.
  const std::vector<uint8_t> seventh = {7, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 1, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 196, bytes.begin() + 224), seventh);
  for (int slot = 0; slot < 15; ++slot) {
    EXPECT_EQ(recordBytes(bytes, slot), record(slot, slot, 0, 1, 0, 0, 0)) << slot;
  }
  SlotInfo seventhSlot = Utils::getFryerSlots()[7];
  EXPECT_EQ(seventhSlot.slotIndex, 7);
  EXPECT_EQ(seventhSlot.character, 7);
  EXPECT_FALSE(seventhSlot.occupied);
  EXPECT_EQ(seventhSlot.seedType, SEEDTYPE::Normal);
  EXPECT_EQ(seventhSlot.startTime, 0);
  EXPECT_EQ(seventhSlot.duration, 0);
  EXPECT_EQ(seventhSlot.kind, 0);
}

TEST_F(SlotStore, PlantingAndHarvestingRewriteOneRecord) {
  Utils::initFryerSlotStatus();
  SlotInfo planted(4, 13, 1700000000.0, 1500.0, true, SEEDTYPE::Cool);
  // The constructor leaves kind at 0, so it is set separately; 13 % 4 is 1, the last field
  // expected below.
  planted.kind = 13 % 4;
  Utils::setFryerSlot(4, planted);
  auto bytes = bytesOf(StoreKey::kFryerSlotInfo);
  EXPECT_EQ(recordBytes(bytes, 4), record(4, 13, 1, 2, 1700000000, 1500, 1));
  // The neighbours on both sides must still hold their initial bytes, which shows that the write
  // stayed within its own 28.
  EXPECT_EQ(recordBytes(bytes, 3), record(3, 3, 0, 1, 0, 0, 0));
  EXPECT_EQ(recordBytes(bytes, 5), record(5, 5, 0, 1, 0, 0, 0));

  // A default SlotInfo has slot 0 and character 0, so the cleared record differs from the initial
  // one, which held 4 and 4.
  Utils::setFryerSlot(4, SlotInfo());
  bytes = bytesOf(StoreKey::kFryerSlotInfo);
  EXPECT_EQ(recordBytes(bytes, 4), record(0, 0, 0, 1, 0, 0, 0));
  // Only the position in the array says which slot a cleared record describes.
  EXPECT_EQ(Utils::getFryerSlots()[4].slotIndex, 0);
}

TEST_F(SlotStore, StoredRecordsSurviveAReopenByteForByte) {
  SlotRecords::Slots slots = SlotRecords::initialSlots();
  // The fractions are cut when the slot is made, not when it is stored. That is why the slots read
  // back can equal the ones written.
  slots[14] = SlotInfo(14, 88, 1700000123.9, 2250.7, true, SEEDTYPE::Special);
  slots[14].kind = 0;
  Utils::setFryerSlots(slots);
  auto written = bytesOf(StoreKey::kFryerSlotInfo);
  std::string path = store().path();
  store().close();
  ASSERT_TRUE(store().open(path));
  EXPECT_EQ(bytesOf(StoreKey::kFryerSlotInfo), written);
  EXPECT_EQ(Utils::getFryerSlots(), slots);
  EXPECT_EQ(Utils::getFryerSlots()[14].startTime, 1700000123);
  EXPECT_EQ(Utils::getFryerSlots()[14].duration, 2250);
}

// The four bytes of a start time are read as unsigned: 00 00 00 80 must come back as 2147483648,
// where a signed reading would give -2147483648.
TEST(SlotRecords, StartTimesAfter2038KeepTheirValue) {
  struct Case {
    int64_t start;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {2147483647, {0xFF, 0xFF, 0xFF, 0x7F}},  // 2038-01-19 03:14:07, the last signed second
      {2147483648, {0x00, 0x00, 0x00, 0x80}},
      {2200000000, {0x00, 0x56, 0x21, 0x83}},  // 2039-09-18
      {4294967295, {0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    SlotRecords::Slots slots{};
    slots[9].startTime = c.start;
    auto bytes = SlotRecords::encode(slots);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 28 * 9 + 16, bytes.begin() + 28 * 9 + 20),
              c.bytes)
        << c.start;
    auto decoded = SlotRecords::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ((*decoded)[9].startTime, c.start);
  }
}

// Values outside the field are clamped rather than wrapped: -20 becomes 0, and 4294967301 becomes
// 4294967295, not the 5 that its low four bytes would give.
TEST(SlotRecords, StartTimesBeyondFourBytesAreHeldAtTheEdges) {
  SlotRecords::Slots slots{};
  slots[0].startTime = -20;
  slots[1].startTime = 4294967296LL + 5;
  auto decoded = SlotRecords::decode(SlotRecords::encode(slots));
  ASSERT_TRUE(decoded);
  EXPECT_EQ((*decoded)[0].startTime, 0);
  EXPECT_EQ((*decoded)[1].startTime, 4294967295LL);
}

TEST(SlotRecords, DecodeReadsForeignBytesWithoutTrust) {
  std::vector<uint8_t> bytes = SlotRecords::encode(SlotRecords::initialSlots());
  // A 2 reads as occupied and is written back as 1, so decoding and encoding again brings the
  // record to its normal form. The unknown seed below is kept as it is.
  bytes[28 * 2 + 8] = 0x02;  // occupied byte that is neither 0 nor 1
  bytes[28 * 2 + 9] = 0xEE;  // reserved bytes are ignored
  bytes[28 * 2 + 11] = 0x77;
  bytes[28 * 2 + 12] = 0x09;  // a seed the game does not sell
  // Unlike the start time, the duration is signed, so four FF bytes mean -1.
  bytes[28 * 2 + 20] = 0xFF;  // negative duration
  bytes[28 * 2 + 21] = 0xFF;
  bytes[28 * 2 + 22] = 0xFF;
  bytes[28 * 2 + 23] = 0xFF;
  auto decoded = SlotRecords::decode(bytes);
  ASSERT_TRUE(decoded);
  const SlotInfo& slot = (*decoded)[2];
  EXPECT_TRUE(slot.occupied);
  EXPECT_EQ(int(slot.seedType), 9);
  EXPECT_EQ(slot.duration, -1);
  auto rewritten = SlotRecords::encode(*decoded);
  EXPECT_EQ(rewritten[28 * 2 + 8], 1);
  EXPECT_EQ(rewritten[28 * 2 + 9], 0);
  EXPECT_EQ(rewritten[28 * 2 + 11], 0);

  // Sizes one byte off 420, as well as nothing, one record and a doubled array, give no result at
  // all instead of a partly filled one.
  for (std::size_t size : {0u, 28u, 419u, 421u, 840u}) {
    EXPECT_FALSE(SlotRecords::decode(std::vector<uint8_t>(size, 1))) << size;
  }
}

TEST(SlotInfoValues, ConstructorsKeepEveryField) {
  SlotInfo empty;
  EXPECT_EQ(empty, SlotInfo(0, 0, 0.0, 0.0, false, SEEDTYPE::Normal));

  SlotInfo made(3, 61, 1700000000.99, 1949.99, true, SEEDTYPE::Special);
  EXPECT_EQ(made.slotIndex, 3);
  EXPECT_EQ(made.character, 61);
  EXPECT_EQ(made.startTime, 1700000000);
  EXPECT_EQ(made.duration, 1949);
  EXPECT_TRUE(made.occupied);
  EXPECT_EQ(made.seedType, SEEDTYPE::Special);
  EXPECT_EQ(made.kind, 0);

  made.kind = 1;
  SlotInfo copy(made);
  EXPECT_EQ(copy, made);
  // Near 1.7 billion a float can only step by 128, so this last second survives only if the start
  // time is passed in double precision.
  EXPECT_EQ(SlotInfo(0, 1, 1700000001.0, 1.0, true, SEEDTYPE::Cool).startTime, 1700000001);
}

TEST(FryerPositions, SlotsSitOnTheirRowsAndColumns) {
  struct Case {
    int slot;
    engine::Vec2 centre;
  };
  // Slots count from left to right, five to a row: slot 7 is row 1, column 2. The rows are not
  // evenly spaced, 168 apart and then 170.
  const Case cases[] = {{0, {76, 776}},  {4, {480, 776}}, {5, {76, 608}},
                        {7, {282, 608}}, {10, {76, 438}}, {14, {480, 438}}};
  for (const Case& c : cases) EXPECT_EQ(kFryerSlotPositions[c.slot], c.centre) << c.slot;
}

}  // namespace
