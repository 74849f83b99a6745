#pragma once

#include <cstdint>
#include <string_view>

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
};

/// The placeholder colour of a resource folder, so a picture's folder shows at a glance.
Rgb folderColour(std::string_view folder);
