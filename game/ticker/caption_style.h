#pragma once

#include "engine/geometry.h"

#include <cstddef>
#include <string_view>

/// The colour of a caption's colour text ("#RRGGBB"). The first character is passed over;
/// characters 2-3, 4-5 and 6-7 are each read as a base-16 number up to the first character
/// that is not a hexadecimal digit (nothing readable reads 0) as red, green and blue. A text
/// of fewer than 5 characters is white.
engine::Color3B hexToColor3B(std::string_view text);

/// Scroll speed of a caption's speed text, design points per second: "SLOW" 80, "MIDDLE" 100,
/// "FAST" 120, compared exactly; anything else 100.
float getSpeedFromString(std::string_view text);

/// The most of a caption's text that is shown: a ticker file could otherwise ask for a line
/// of text far wider than any picture the device can hold.
inline constexpr std::size_t kMaxCaptionCharacters = 200;
inline constexpr std::size_t kMaxCaptionBytes = 800;

/// The start of `text` that is shown: at most `kMaxCaptionCharacters` UTF-8 characters and
/// `kMaxCaptionBytes` bytes, cut between characters; a shorter text is all of it.
std::string_view clipCaptionText(std::string_view text);
