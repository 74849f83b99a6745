#pragma once

#include "engine/geometry.h"

#include <array>

/// Centre of each fryer slot's button in design points; slot i sits in row i / 5, column i % 5.
inline constexpr std::array<engine::Vec2, 15> kFryerSlotPositions = {{
    {76, 776},
    {180, 776},
    {282, 776},
    {384, 776},
    {480, 776},
    {76, 608},
    {180, 608},
    {282, 608},
    {384, 608},
    {480, 608},
    {76, 438},
    {180, 438},
    {282, 438},
    {384, 438},
    {480, 438},
}};
