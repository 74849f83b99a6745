/*
 * Gathers what the boost countdown needs, the stored start moment, the stored speed-up value (1
 * when absent) and the game clock's present time, and leaves the arithmetic to growth_timing.
 */
#include "engine/kv_store.h"
#include "engine/log.h"
#include "rules/growth_timing.h"
#include "state/game_clock.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>

long Utils::getBoostTimeLeft() {
  long start = GameClock::storedMoment(StoreKey::kServerBoostStartTime);
  char line[96];
  std::snprintf(line, sizeof line, "====Utils::getBoostTimeLeft() timestampe=%ld", start);
  engine::log("fryer", line);
  return growth_timing::boostSecondsLeft(
      start, engine::KvStore::shared().getInt(StoreKey::kSpeedUp, 1), GameClock::now());
}
