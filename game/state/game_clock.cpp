/*
 * Turns device time into game time with two stored anchors, which are read from the store on each
 * call, so no anchor is cached here.
 */
#include "state/game_clock.h"

#include "engine/device_clock.h"
#include "engine/log.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>

namespace {

constexpr const char* kLogTag = "fryer";

long serverAnchor() { return Utils::getLongForKey(StoreKey::kServerAnchorDate, 0); }
long localAnchor() { return Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0); }
long boostStart() { return Utils::getLongForKey(StoreKey::kServerBoostStartTime, 0); }

}  // namespace

long GameClock::now() { return long(engine::DeviceClock::now()) + serverAnchor() - localAnchor(); }

// The inverse of now(): the same two anchors with their signs swapped.
long GameClock::deviceTimeOf(long gameMoment) {
  return gameMoment - serverAnchor() + localAnchor();
}

void GameClock::anchorTo(long serverTime) {
  long deviceNow = long(engine::DeviceClock::now());
  char line[160];
  long server = serverAnchor();
  // An anchor that was never stored reads as 0.
  if (server == 0) {
    Utils::setLongForKey(StoreKey::kServerAnchorDate, serverTime);
    Utils::setLongForKey(StoreKey::kLocalAnchorDate, deviceNow);
    std::snprintf(line, sizeof line, "=====1anchor time of server/local/serverBoost %ld, %ld, %ld",
                  serverTime, deviceNow, boostStart());
  } else {
    // Solved from now() == serverTime. With a server anchor of 1000, a device at 5700 and a server
    // time of 1600, the local anchor becomes 5100, and now() gives 5700 + 1000 - 5100 = 1600.
    long local = deviceNow + server - serverTime;
    Utils::setLongForKey(StoreKey::kLocalAnchorDate, local);
    std::snprintf(line, sizeof line,
                  "=====2anchor time of server/local/serverBoost %ld, %ld(%ld), %ld", server, local,
                  deviceNow, boostStart());
  }
  engine::log(kLogTag, line);
}
