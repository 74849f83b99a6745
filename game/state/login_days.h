#pragma once

#include <string>

/// Counts the distinct server dates on which the game fetched the time.
class LoginDays {
 public:
  LoginDays() = delete;

  /// True for a text of the form "YYYY-MM-DD" (such texts sort as their dates do).
  static bool isDateText(const std::string& text);
  /// "%Y-%m-%d" of a Unix time in the device time zone.
  static std::string dateTextOf(long unixSeconds);
  /// Counts `dateText` as a login day when it is later than the last one counted (the count
  /// stops at INT_MAX). True when the count has just become a multiple of 7 (the lucky day).
  static bool countDay(const std::string& dateText);
};
