#include "common/picture_file_size.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// The signature, then the first chunk, which must be IHDR: length, type, width, height.
constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderBytes = 24;
// Beyond what any decoder here would accept; such a header is not believed.
constexpr uint32_t kLargestSide = 16384;

uint32_t bigEndian(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
         uint32_t{bytes[3]};
}

}  // namespace

std::optional<Size> pngFileSize(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  std::array<unsigned char, kHeaderBytes> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::memcmp(header.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
  if (std::memcmp(header.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  const uint32_t width = bigEndian(header.data() + 16);
  const uint32_t height = bigEndian(header.data() + 20);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
