#include "state/clock_rewind.h"

#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/game_clock.h"
#include "state/login_days.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdint>
#include <limits>

namespace {

constexpr const char* kLogTag = "fryer";
/// Two days: more than the widest gap between two time zones' dates.
constexpr long kTimeZoneSpan = 2 * 86400;
/// No character put in by now is ready later than a day from now.
constexpr long kLatestReady = 86400;

void logBroughtBack(const std::string& what, const std::string& from, const std::string& to) {
  engine::log(kLogTag, "====" + what + " " + from + " was ahead of the game clock; now " + to);
}

void bringBackSeeds(long gameNow) {
  SlotRecords::Slots slots = Utils::getFryerSlots();
  bool moved = false;
  for (SlotInfo& slot : slots) {
    if (!slot.occupied || slot.startTime <= gameNow) continue;
    logBroughtBack("the seed time of slot " + std::to_string(slot.slotIndex),
                   std::to_string(slot.startTime), std::to_string(gameNow));
    slot.startTime = gameNow;
    moved = true;
  }
  if (moved) Utils::setFryerSlots(slots);
}

void bringBackBoost(long gameNow) {
  const long start = GameClock::storedMoment(StoreKey::kServerBoostStartTime);
  if (start <= gameNow) return;
  logBroughtBack("the boost start", std::to_string(start), std::to_string(gameNow));
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, gameNow);
}

// The notification moment only ever rises: one far ahead would hold back every later one. The
// characters rebuilt after the time fetch raise it again to their own.
void bringBackNotification(long gameNow) {
  const long deviceNow = GameClock::deviceTimeOf(gameNow);
  const long moment = Utils::getLongForKey(StoreKey::kTriggerTimeNotification, 0);
  if (int64_t{moment} - deviceNow <= kLatestReady) return;
  logBroughtBack("the notification moment", std::to_string(moment), std::to_string(deviceNow));
  Utils::setLongForKey(StoreKey::kTriggerTimeNotification, deviceNow);
}

void bringBackLoginDate(long gameNow, const std::string& dateText, bool wentBack) {
  engine::KvStore& store = engine::KvStore::shared();
  const std::string last = store.getString(StoreKey::kLastLoginDate, "");
  if (!LoginDays::isDateText(last) || !LoginDays::isDateText(dateText) || last <= dateText) {
    return;
  }
  const long beyondZones = gameNow > std::numeric_limits<long>::max() - kTimeZoneSpan
                               ? gameNow
                               : gameNow + kTimeZoneSpan;
  if (!wentBack && last <= LoginDays::dateTextOf(beyondZones)) return;
  logBroughtBack("the last login date", last, dateText);
  store.setString(StoreKey::kLastLoginDate, dateText);
}

}  // namespace

void ClockRewind::bringBack(long gameNow, const std::string& dateText, bool wentBack) {
  bringBackSeeds(gameNow);
  bringBackBoost(gameNow);
  bringBackNotification(gameNow);
  bringBackLoginDate(gameNow, dateText, wentBack);
}
