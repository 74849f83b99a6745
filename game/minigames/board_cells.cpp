/*
 * Converts cell tags to design points and picture numbers to file names.
 */
#include "minigames/board_cells.h"

#include <cstdio>

namespace board_cells {
namespace {

constexpr engine::Vec2 kFirstCentre{68, 288};
constexpr float kPitch = 126;

}  // namespace

// Tag 12 is column 2, row 2: x = 68 + 2 * 126 = 320, y = 288 + 2 * 126 = 540.
engine::Vec2 centreOf(int tag) {
  const int column = tag % kColumns;
  const int row = tag / kColumns;
  return {kFirstCentre.x + kPitch * static_cast<float>(column),
          kFirstCentre.y + kPitch * static_cast<float>(row)};
}

std::string pictureFile(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "mondai_%02d.png", number);
  return name;
}

}  // namespace board_cells
