#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The seed a character grew from, stored as a 32-bit integer.
enum class SEEDTYPE : int32_t { Normal = 1, Cool = 2, Special = 3 };

/// The record of one fryer slot: what grows there, from which seed, since when and for how long.
/// Slot records, not the character nodes, are the truth about the fryer.
struct SlotInfo {
  int32_t slotIndex = 0;
  int32_t character = 0;  ///< 1-88 while occupied
  bool occupied = false;  ///< growing, grown, or gone and leaving its collar
  SEEDTYPE seedType = SEEDTYPE::Normal;
  /// Game-clock second the seed went in. Stored in four bytes read as unsigned, which keeps the
  /// bytes of every earlier moment and stays valid until 2106.
  int64_t startTime = 0;
  int32_t duration = 0;  ///< seconds, after the speed-up running when last computed
  int32_t kind = 0;      ///< character number mod 4: picks the final-stage pictures

  SlotInfo() = default;
  SlotInfo(const SlotInfo&) = default;
  SlotInfo& operator=(const SlotInfo&) = default;
  /// Start time and duration are truncated to whole seconds; kind starts at 0.
  SlotInfo(int slotIndex, int character, double startTime, double duration, bool occupied,
           SEEDTYPE seedType);

  friend bool operator==(const SlotInfo&, const SlotInfo&) = default;
};

/// The stored form of the whole fryer: 15 records of 28 bytes, little-endian.
namespace SlotRecords {

inline constexpr int kSlotCount = 15;
inline constexpr std::size_t kRecordSize = 28;
inline constexpr std::size_t kArraySize = kRecordSize * kSlotCount;  ///< 420 bytes

using Slots = std::array<SlotInfo, kSlotCount>;

/// What the initialiser stores: slot i holds slot index i and character i, nothing occupied.
Slots initialSlots();

/// The 420 bytes of `slots`; reserved bytes are written as 0.
std::vector<uint8_t> encode(const Slots& slots);

/// The records of a 420-byte array; nothing for any other length. Reserved bytes are ignored,
/// any non-zero occupied byte counts as occupied.
std::optional<Slots> decode(std::span<const uint8_t> bytes);

}  // namespace SlotRecords
