/*
 * Packs integers into bytes and back, lowest byte first, the two functions being exact inverses.
 */
#include "state/int_array_bytes.h"

std::vector<uint8_t> encodeIntArray(std::span<const int32_t> values) {
  std::vector<uint8_t> bytes;
  bytes.reserve(values.size() * 4);
  for (int32_t value : values) {
    // Unsigned, so the shifts bring in zeros: -2 becomes FE FF FF FF.
    auto word = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(word >> shift));
  }
  return bytes;
}

std::optional<std::vector<int32_t>> decodeIntArray(std::span<const uint8_t> bytes,
                                                   std::size_t count) {
  // Checked before any byte is read, since the loop below relies on it; count 0 needs empty bytes
  // and gives an empty vector.
  if (bytes.size() != count * 4) return std::nullopt;
  std::vector<int32_t> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* p = &bytes[4 * i];
    values[i] = static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                     uint32_t(p[3]) << 24);
  }
  return values;
}
