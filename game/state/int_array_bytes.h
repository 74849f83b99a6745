#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The stored form of every array value: 32-bit signed integers, little-endian, no header.

std::vector<uint8_t> encodeIntArray(std::span<const int32_t> values);

/// The elements of `bytes` when it holds exactly `count` of them; nothing otherwise.
std::optional<std::vector<int32_t>> decodeIntArray(std::span<const uint8_t> bytes,
                                                   std::size_t count);
