#pragma once

#include <cstdint>
#include <string_view>

/// FNV-1a of a name: a stable number for choosing tones and colours, the same on every build.
constexpr uint32_t nameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}
