#pragma once

#include <string>
#include <string_view>

/// What the time server's answer says. The number follows the first ": " and ends before the
/// first "}" (a one-member JSON object such as {"time": 1700000000}); without ": " it starts at
/// the beginning, without a "}" after it it runs to the end.
struct ServerTimeBody {
  std::string numberText;  ///< the text the number was read from
  long seconds = 0;     ///< its decimal value (leading blanks and sign accepted, 0 without digits)
  bool usable = false;  ///< seconds is a time the game clock can be anchored to
};

/// Largest server time accepted: the slot records keep game-clock seconds in 32 unsigned bits.
inline constexpr long kLatestServerTime = 4294967295L;
/// An answer some servers give when their own clock is broken; never a real time.
inline constexpr long kBrokenServerTime = 1193060347L;

/// Reads a time-server body. Never fails: unusable bodies (empty, no positive number, the
/// broken-clock value, a time beyond kLatestServerTime) come back with usable false.
ServerTimeBody parseServerTimeBody(std::string_view body);
