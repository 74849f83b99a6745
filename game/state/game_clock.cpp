#include "state/game_clock.h"

#include "engine/device_clock.h"
#include "engine/log.h"
#include "state/server_time_body.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr const char* kLogTag = "fryer";

/// The sums of the clock are made in 64 bits (`long` has 32 in the browser build) and the
/// result held within `long`.
long toLong(int64_t value) {
  return long(std::clamp<int64_t>(value, std::numeric_limits<long>::min(),
                                  std::numeric_limits<long>::max()));
}

/// The local anchor is the device's second of the server anchor: it differs from a server
/// time by the device clock's error, which stays within one span of server times either way.
long localAnchor() {
  const int64_t stored = Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0);
  const int64_t bound = kLatestServerTime;
  return toLong(std::clamp<int64_t>(stored, -bound, bound));
}

long serverAnchor() { return GameClock::storedMoment(StoreKey::kServerAnchorDate); }
long boostStart() { return GameClock::storedMoment(StoreKey::kServerBoostStartTime); }

}  // namespace

long GameClock::storedMoment(const char* key) {
  const long stored = Utils::getLongForKey(key, 0);
  if (stored == 0) return 0;
  const long held = toLong(std::clamp<int64_t>(stored, kEarliestServerTime, kLatestServerTime));
  if (held != stored) {
    engine::logOnce(std::string("stored-moment:") + key, kLogTag,
                    std::string("====") + key + " holds " + std::to_string(stored) +
                        ", outside the times the game keeps; read as " + std::to_string(held));
  }
  return held;
}

long GameClock::now() {
  return toLong(engine::DeviceClock::now() + int64_t{serverAnchor()} - localAnchor());
}

long GameClock::deviceTimeOf(long gameMoment) {
  return toLong(int64_t{gameMoment} - serverAnchor() + localAnchor());
}

void GameClock::anchorTo(long serverTime) {
  long deviceNow = toLong(engine::DeviceClock::now());
  char line[160];
  long server = serverAnchor();
  if (server == 0) {
    Utils::setLongForKey(StoreKey::kServerAnchorDate, serverTime);
    Utils::setLongForKey(StoreKey::kLocalAnchorDate, deviceNow);
    std::snprintf(line, sizeof line, "=====1anchor time of server/local/serverBoost %ld, %ld, %ld",
                  serverTime, deviceNow, boostStart());
  } else {
    long local = toLong(int64_t{deviceNow} + server - serverTime);
    Utils::setLongForKey(StoreKey::kLocalAnchorDate, local);
    std::snprintf(line, sizeof line,
                  "=====2anchor time of server/local/serverBoost %ld, %ld(%ld), %ld", server, local,
                  deviceNow, boostStart());
  }
  engine::log(kLogTag, line);
}
