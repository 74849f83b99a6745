// Fuzz entry for a caption's colour and speed texts: the colour must always be the one the
// rule gives, here worked out a second way with the C library, and the speed one of three.
#include "screens/caption_style.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Up to two characters from `start`, cut at the first non-hex one, read by strtol.
long rulePiece(const std::string& text, std::size_t start) {
  std::string digits;
  for (std::size_t i = start; i < text.size() && i < start + 2; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) break;
    digits += text[i];
  }
  return digits.empty() ? 0 : std::strtol(digits.c_str(), nullptr, 16) % 256;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::Color3B colour = hexToColor3B(text);
  const bool white = text.size() < 5;
  if (colour.r != (white ? 255 : rulePiece(text, 1)) ||
      colour.g != (white ? 255 : rulePiece(text, 3)) ||
      colour.b != (white ? 255 : rulePiece(text, 5))) {
    std::abort();
  }
  const float speed = getSpeedFromString(text);
  const float expected = text == "SLOW" ? 80 : text == "FAST" ? 120 : 100;
  if (speed != expected) std::abort();
  return 0;
}
