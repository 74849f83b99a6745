#pragma once

#include <string>

/// What a time answer far ahead leaves behind once the server's clock is back: a login date,
/// seed times, a boost start and a notification moment ahead of the game clock, which would
/// stop login days, growth and notifications until the clock caught up with them. Brought back
/// to the game clock's now, counting nothing.
class ClockRewind {
 public:
  ClockRewind() = delete;

  /// Called with the game clock just anchored to `gameNow` (whose date text is `dateText`);
  /// `wentBack` when the answer was earlier than the game clock read before it. Seed times and
  /// the boost's start ahead of `gameNow` are set to it, a notification moment more than a day
  /// ahead to its device moment; the last login date, when later than
  /// `dateText`, becomes `dateText` if the clock went back or the date is further ahead than
  /// any change of time zone explains.
  static void bringBack(long gameNow, const std::string& dateText, bool wentBack);
};
