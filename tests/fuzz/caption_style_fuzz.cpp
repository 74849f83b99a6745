// Fuzz entry for a caption's texts: the colour must always be the one the rule gives, here
// worked out a second way with the C library; the speed is one of three; the shown text is a
// start of the text within both limits, cut between characters.
#include "ticker/caption_style.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

  const std::string_view shown = clipCaptionText(text);
  const auto startsCharacter = [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  };
  std::size_t characters = 0;
  for (char c : shown) characters += startsCharacter(c) ? 1 : 0;
  const bool cut = shown.size() < text.size();
  if (text.substr(0, shown.size()) != shown || shown.size() > kMaxCaptionBytes ||
      characters > kMaxCaptionCharacters ||
      (cut && shown.size() > 0 && !startsCharacter(text[shown.size()]))) {
    std::abort();
  }
  if (!cut && (text.size() > kMaxCaptionBytes)) std::abort();
  return 0;
}
