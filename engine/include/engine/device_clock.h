#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace engine {

/// The device's wall clock and time zone. Everything that needs the time of day asks here, so
/// tests and the headless harness can drive a virtual clock.
class DeviceClock {
 public:
  /// Whole seconds since the Unix epoch (the source's value rounded down).
  static int64_t now();
  /// Seconds since the Unix epoch with a fraction.
  static double nowPrecise();
  /// Replaces the time source; it returns Unix seconds and is called from any thread.
  static void setSource(std::function<double()> source);
  static void useSystemClock();

  /// Sets the device time zone to an IANA name ("Asia/Tokyo", "UTC"). Unknown or malformed
  /// names are refused with a log line and leave the zone unchanged. Call from the main thread.
  static bool setTimeZone(const std::string& iana);
  /// The zone set last, or "" when the C library's own default is in use.
  static std::string timeZone();
  /// The calendar date and time of `seconds` (since the Unix epoch) in the device time zone.
  static std::tm localTime(int64_t seconds);
};

}  // namespace engine
