/*
 * Turns a caption's text fields into what the ticker draws with: a colour, a scroll speed and a
 * clipped text. Unreadable input gets a fallback value instead of an error.
 */
#include "ticker/caption_style.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kShortestColourText = 5;
constexpr float kDefaultSpeed = 100;

constexpr std::array<std::pair<std::string_view, float>, 3> kSpeedsByText = {{
    {"SLOW", 80},
    {"MIDDLE", 100},
    {"FAST", 120},
}};

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to two characters from `start`, read until the first one that is not a hex digit.
uint8_t colourPiece(std::string_view text, std::size_t start) {
  int value = 0;
  for (std::size_t i = start; i < text.size() && i < start + 2; ++i) {
    const int digit = hexDigitValue(text[i]);
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return static_cast<uint8_t>(value % 256);
}

}  // namespace

engine::Color3B hexToColor3B(std::string_view text) {
  if (text.size() < kShortestColourText) return engine::Color3B{255, 255, 255};
  // A piece past the end reads 0, so the five characters "#FF80" give red 255, green 128, blue 0.
  return engine::Color3B{colourPiece(text, 1), colourPiece(text, 3), colourPiece(text, 5)};
}

float getSpeedFromString(std::string_view text) {
  for (const auto& [name, speed] : kSpeedsByText) {
    if (text == name) return speed;
  }
  return kDefaultSpeed;
}

std::string_view clipCaptionText(std::string_view text) {
  std::size_t end = text.size();
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuationByte(text[i])) continue;
    // Tested at the first byte of character 201, so the cut falls after the whole of character
    // 200.
    if (characters == kMaxCaptionCharacters) {
      end = i;
      break;
    }
    ++characters;
  }
  // Well-formed UTF-8 takes at most 4 bytes a character, so 200 characters fit in 800 bytes; this
  // limit catches text with stray continuation bytes, which the count above passes over.
  if (end > kMaxCaptionBytes) {
    end = kMaxCaptionBytes;
    while (end > 0 && isContinuationByte(text[end])) --end;
  }
  // The result points into the caller's text and must not outlive it.
  return text.substr(0, end);
}
