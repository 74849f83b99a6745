/*
 * Gives each folder a stable colour: a fixed table is searched first, and a folder not listed gets
 * a colour worked out from its name's hash, so a new folder needs no table entry.
 */
#include "folder_palette.h"

#include "name_hash.h"

#include <array>
#include <utility>

Rgb folderColour(std::string_view folder) {
  static constexpr std::array<std::pair<std::string_view, Rgb>, 18> kPalette{{
      {".", {150, 150, 150}},
      {"misc", {120, 144, 156}},
      {"S-100 Title", {255, 183, 77}},
      {"S-130 Wall", {129, 199, 132}},
      {"fonts", {200, 200, 200}},
      {"sound", {200, 200, 200}},
      {"alert", {144, 202, 249}},
      {"minigame", {255, 138, 128}},
      {"set_up", {179, 157, 219}},
      {"S-131 Wall A", {165, 214, 167}},
      {"S-113 Setting-H", {206, 147, 216}},
      {"S-111 Setting-N", {159, 168, 218}},
      {"S-120 Staff", {188, 170, 164}},
      {"S-160 Shop", {255, 213, 79}},
      {"S-140 Collect", {128, 222, 234}},
      {"S-141 Collect-D", {128, 203, 196}},
      {"S-300 Main", {255, 171, 145}},
      {"S-310 Item", {230, 238, 156}},
  }};
  for (const auto& [name, colour] : kPalette) {
    if (name == folder) return colour;
  }
  // Each channel takes its own byte of the hash and lands in 96 to 223: a byte of 200 gives 96 +
  // 72 = 168. Unlisted folders thus never come out very dark.
  const uint32_t hash = nameHash(folder);
  return {static_cast<uint8_t>(96 + hash % 128), static_cast<uint8_t>(96 + (hash >> 8) % 128),
          static_cast<uint8_t>(96 + (hash >> 16) % 128)};
}
