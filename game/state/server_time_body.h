#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

/// What the time server's answer says. A JSON object gives its first member, whatever its name,
/// which must be a number (a fraction is cut off). Any other body gives the number that follows the
/// first ": " and ends before the first "}"; without ": " it starts at the beginning, without a "}"
/// after it it runs to the end.
struct ServerTimeBody {
  std::string numberText;  ///< the text the number was read from
  long seconds = 0;     ///< its decimal value (leading blanks and sign accepted, 0 without digits)
  bool usable = false;  ///< seconds is a time the game clock can be anchored to
};

/// Earliest server time accepted, 2020-01-01 00:00:00 UTC: anything before it is a broken
/// clock or a misread answer (as is 1193060347, which some broken servers give), and the game
/// clock anchored to it would stay in the past.
inline constexpr long kEarliestServerTime = 1577836800L;
/// Largest server time accepted: the slot records keep game-clock seconds in 32 unsigned bits,
/// and where `long` has 32 bits (the browser build) the game clock ends at its largest value.
inline constexpr long long kLatestServerTime =
    std::min(4294967295LL, static_cast<long long>(std::numeric_limits<long>::max()));

/// Reads a time-server body. Never fails: unusable bodies (empty, no number, a time outside
/// kEarliestServerTime to kLatestServerTime) come back with usable false.
ServerTimeBody parseServerTimeBody(std::string_view body);
