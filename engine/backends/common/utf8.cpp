/*
 * Steps through and decodes UTF-8 held in a string_view. Both public functions go through
 * validLength, so they agree on which bytes form a sequence and which one stands alone as
 * malformed.
 */
#include "common/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte announces; 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of a well-formed sequence at `pos`, or 0.
std::size_t validLength(std::string_view text, std::size_t pos) {
  // Reads the lead byte unchecked, so callers must first make sure that pos is inside the text.
  std::size_t length = sequenceLength(static_cast<unsigned char>(text[pos]));
  if (length == 0 || pos + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) return 0;
  }
  return length;
}

}  // namespace

std::size_t nextCodePoint(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  std::size_t length = validLength(text, pos);
  return pos + (length == 0 ? 1 : length);
}

char32_t codePointAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return kReplacement;
  std::size_t length = validLength(text, pos);
  if (length == 0) return kReplacement;
  auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[pos + i]));
  };
  switch (length) {
    case 1:
      return byte(0);
    case 2:
      // The lead's marker bits are masked off and each continuation byte adds six bits: C3 A9
      // gives (0x03 << 6) | 0x29 = 0xE9.
      return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
      return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    default:
      return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
             (byte(3) & 0x3F);
  }
}

}  // namespace engine
