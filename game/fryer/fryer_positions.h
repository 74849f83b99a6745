#pragma once

#include "engine/geometry.h"

#include <array>

/// Slot button centres on the fryer screen, design points: slot i sits in row i / 5 and
/// column i % 5.
inline constexpr std::array<float, 5> kFryerColumnX = {76, 180, 282, 384, 480};
inline constexpr std::array<float, 3> kFryerRowY = {776, 608, 438};

inline constexpr std::array<engine::Vec2, 15> kFryerSlotPositions = [] {
  std::array<engine::Vec2, 15> positions{};
  for (int slot = 0; slot < 15; ++slot) {
    positions[slot] = {kFryerColumnX[slot % 5], kFryerRowY[slot / 5]};
  }
  return positions;
}();
