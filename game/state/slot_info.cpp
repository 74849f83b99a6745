/*
 * Turns slot records into a fixed byte layout and back, one 28-byte record after another, so slot
 * i begins at byte 28 * i. The constructor cuts seconds given as double down to whole numbers in
 * range. encode() and decode() share the same offsets, so a changed offset or size would misread
 * saves already stored.
 */
#include "state/slot_info.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kSlotIndexOffset = 0;
constexpr std::size_t kCharacterOffset = 4;
constexpr std::size_t kOccupiedOffset = 8;
constexpr std::size_t kSeedTypeOffset = 12;
constexpr std::size_t kStartTimeOffset = 16;
constexpr std::size_t kDurationOffset = 20;
constexpr std::size_t kKindOffset = 24;

int32_t truncateToInt32(double seconds) {
  if (std::isnan(seconds)) return 0;
  // Clamped before the cast, as converting a double outside the target range is undefined. 90.9
  // becomes 90, -90.9 becomes -90 and infinity becomes 2147483647.
  double clamped = std::clamp(std::trunc(seconds), double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(clamped);
}

int64_t truncateToStartTime(double seconds) {
  if (std::isnan(seconds)) return 0;
  return static_cast<int64_t>(
      std::clamp(std::trunc(seconds), 0.0, double(std::numeric_limits<uint32_t>::max())));
}

uint32_t readWord(std::span<const uint8_t> bytes, std::size_t at) {
  // The bytes are widened before shifting; a plain uint8_t would become a signed int, and a high
  // byte shifted by 24 could reach its sign bit. The bytes 2, 1, 0, 0 read as 2 + 256 = 258.
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

void writeWord(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

// Start times outside the unsigned 32-bit range cannot be stored; the nearest storable second
// keeps a record readable rather than wrapping to a moment a century away.
uint32_t storableStartTime(int64_t startTime) {
  return static_cast<uint32_t>(
      std::clamp<int64_t>(startTime, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

SlotInfo::SlotInfo(int slotIndex, int character, double startTime, double duration, bool occupied,
                   SEEDTYPE seedType)
    : slotIndex(slotIndex),
      character(character),
      occupied(occupied),
      seedType(seedType),
      startTime(truncateToStartTime(startTime)),
      duration(truncateToInt32(duration)),
      kind(0) {}

namespace SlotRecords {

Slots initialSlots() {
  Slots slots;
  for (int i = 0; i < kSlotCount; ++i) {
    slots[i].slotIndex = i;
    slots[i].character = i;
  }
  return slots;
}

std::vector<uint8_t> encode(const Slots& slots) {
  std::vector<uint8_t> bytes(kArraySize, 0);
  for (int i = 0; i < kSlotCount; ++i) {
    const SlotInfo& slot = slots[i];
    std::size_t base = kRecordSize * i;
    writeWord(bytes, base + kSlotIndexOffset, uint32_t(slot.slotIndex));
    writeWord(bytes, base + kCharacterOffset, uint32_t(slot.character));
    // One byte holds the flag; the three after it keep the 0 the vector was filled with.
    bytes[base + kOccupiedOffset] = slot.occupied ? 1 : 0;
    writeWord(bytes, base + kSeedTypeOffset, uint32_t(slot.seedType));
    writeWord(bytes, base + kStartTimeOffset, storableStartTime(slot.startTime));
    writeWord(bytes, base + kDurationOffset, uint32_t(slot.duration));
    writeWord(bytes, base + kKindOffset, uint32_t(slot.kind));
  }
  return bytes;
}

std::optional<Slots> decode(std::span<const uint8_t> bytes) {
  // The reads below are not bounds-checked, so this exact length is what keeps them inside the
  // array.
  if (bytes.size() != kArraySize) return std::nullopt;
  Slots slots;
  for (int i = 0; i < kSlotCount; ++i) {
    SlotInfo& slot = slots[i];
    std::size_t base = kRecordSize * i;
    slot.slotIndex = int32_t(readWord(bytes, base + kSlotIndexOffset));
    slot.character = int32_t(readWord(bytes, base + kCharacterOffset));
    slot.occupied = bytes[base + kOccupiedOffset] != 0;
    slot.seedType = SEEDTYPE(int32_t(readWord(bytes, base + kSeedTypeOffset)));
    // Goes from unsigned straight to 64 bits, so 2147483648 stays positive instead of turning
    // negative.
    slot.startTime = readWord(bytes, base + kStartTimeOffset);
    slot.duration = int32_t(readWord(bytes, base + kDurationOffset));
    slot.kind = int32_t(readWord(bytes, base + kKindOffset));
  }
  return slots;
}

}  // namespace SlotRecords
