#pragma once

#include "engine/geometry.h"

#include <string>

/// The 5 x 5 grid both mini-games play on. The cell in column c (left to right) and row r
/// (bottom to top) has the tag 5 r + c; the centre cell is tag 12.
namespace board_cells {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr int kCount = kColumns * kRows;
inline constexpr int kCentre = 12;

/// Design point at the centre of cell `tag`.
engine::Vec2 centreOf(int tag);
/// The picture file of mini-game picture `number` ("mondai_07.png").
std::string pictureFile(int number);

}  // namespace board_cells
