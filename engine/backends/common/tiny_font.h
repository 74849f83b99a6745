#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A 5 x 7 pixel bitmap font for the placeholder pictures, so a missing picture can always
/// name itself even when no font file can be found. Letters are shown in capitals.
constexpr int kTinyGlyphWidth = 5;
constexpr int kTinyGlyphHeight = 7;

/// One row per pixel line, top first; bit 4 is the leftmost pixel.
using TinyGlyph = std::array<uint8_t, kTinyGlyphHeight>;

/// The glyph for a code point; '?' for anything the font does not have.
const TinyGlyph& tinyGlyph(char32_t c);

}  // namespace engine
