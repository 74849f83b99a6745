/*
 * Answers what time it is and which time zone applies, from one mutex-guarded state shared by the
 * whole process. Readings come from a replaceable source function, so whole and fractional seconds
 * follow whatever was set last. A zone name must pass a check of its form and name a file in the
 * zone folder before the environment changes. Local time conversion takes the same lock, so it
 * cannot overlap a zone change made here.
 */
#include "engine/device_clock.h"

#include "engine/log.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

double systemSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

struct ClockState {
  std::mutex mutex;
  std::function<double()> source = systemSeconds;
  std::string zone;
};

ClockState& state() {
  static ClockState* instance = new ClockState;
  return *instance;
}

// An IANA name is letters, digits and "_+-" in "/"-separated parts; nothing may climb out of
// the zone folder.
bool isWellFormedZoneName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/') return false;
  for (char c : name) {
    const bool ok =
        std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '+' || c == '-' || c == '/';
    if (!ok) return false;
  }
  return name.find("..") == std::string::npos && name.find("//") == std::string::npos;
}

bool zoneFileExists(const std::string& name) {
  const char* dir = std::getenv("TZDIR");
  const std::filesystem::path base = dir && *dir ? dir : "/usr/share/zoneinfo";
  std::error_code error;
  return std::filesystem::is_regular_file(base / name, error);
}

}  // namespace

double DeviceClock::nowPrecise() {
  std::function<double()> source;
  {
    std::lock_guard lock(state().mutex);
    // The source is copied and called after the lock is released, so a source that calls back into
    // this clock does not deadlock.
    source = state().source;
  }
  return source();
}

// Flooring keeps times before the epoch in order: -0.5 becomes -1, where a plain cast would give
// 0.
int64_t DeviceClock::now() { return static_cast<int64_t>(std::floor(nowPrecise())); }

void DeviceClock::setSource(std::function<double()> source) {
  std::lock_guard lock(state().mutex);
  // An empty function would throw when called, so it selects the system clock instead.
  state().source = source ? std::move(source) : systemSeconds;
}

void DeviceClock::useSystemClock() { setSource(systemSeconds); }

bool DeviceClock::setTimeZone(const std::string& iana) {
  if (!isWellFormedZoneName(iana) || !zoneFileExists(iana)) {
    log("DeviceClock", "unknown time zone refused: " + iana);
    return false;
  }
  std::lock_guard lock(state().mutex);
  // The C library keeps one zone per process; the leading ':' makes it read the zone file.
  ::setenv("TZ", (":" + iana).c_str(), 1);
  ::tzset();
  state().zone = iana;
  return true;
}

std::string DeviceClock::timeZone() {
  std::lock_guard lock(state().mutex);
  return state().zone;
}

std::tm DeviceClock::localTime(int64_t seconds) {
  std::lock_guard lock(state().mutex);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm result{};
  if (!::localtime_r(&t, &result))
    log("DeviceClock", "date out of range: " + std::to_string(seconds));
  return result;
}

}  // namespace engine
