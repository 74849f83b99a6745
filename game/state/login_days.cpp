#include "state/login_days.h"

#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "state/store_keys.h"

#include <ctime>

namespace {
constexpr int kLuckyEvery = 7;
}

std::string LoginDays::dateTextOf(long unixSeconds) {
  std::tm local = engine::DeviceClock::localTime(unixSeconds);
  char text[11];
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) return {};
  return text;
}

bool LoginDays::countDay(const std::string& dateText) {
  engine::KvStore& store = engine::KvStore::shared();
  int count = store.getInt(StoreKey::kCountNumLogin, 0);
  if (store.getString(StoreKey::kLastLoginDate, "") == dateText) return false;
  store.setInt(StoreKey::kCountNumLogin, count + 1);
  store.setString(StoreKey::kLastLoginDate, dateText);
  return (count + 1) % kLuckyEvery == 0;
}
