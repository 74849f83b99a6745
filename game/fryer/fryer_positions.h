#pragma once

#include "engine/geometry.h"
#include "state/slot_info.h"

#include <array>

/// Slot button centres on the fryer screen, design points: slot i sits in row i / 5 and
/// column i % 5.
inline constexpr std::array<float, 5> kFryerColumnX = {76, 180, 282, 384, 480};
inline constexpr std::array<float, 3> kFryerRowY = {776, 608, 438};
static_assert(kFryerColumnX.size() * kFryerRowY.size() == SlotRecords::kSlotCount,
              "one position for every slot record");

inline constexpr std::array<engine::Vec2, SlotRecords::kSlotCount> kFryerSlotPositions = [] {
  std::array<engine::Vec2, SlotRecords::kSlotCount> positions{};
  for (std::size_t slot = 0; slot < positions.size(); ++slot) {
    positions[slot] = {kFryerColumnX[slot % kFryerColumnX.size()],
                       kFryerRowY[slot / kFryerColumnX.size()]};
  }
  return positions;
}();
