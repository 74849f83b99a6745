#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/game_clock.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr long kTwentyfoldLength = 600;
constexpr long kDayLongLength = 86400;
}  // namespace

long Utils::getBoostTimeLeft() {
  long start = getLongForKey(StoreKey::kServerBoostStartTime, 0);
  char line[96];
  std::snprintf(line, sizeof line, "====Utils::getBoostTimeLeft() timestampe=%ld", start);
  engine::log("fryer", line);
  if (start == 0) return 0;
  int multiplier = engine::KvStore::shared().getInt(StoreKey::kSpeedUp, 1);
  long length = multiplier == 20 ? kTwentyfoldLength : kDayLongLength;
  long elapsed = GameClock::now() - start;
  if (elapsed < 0) return 0;
  return std::max(length - elapsed, 0L);
}
