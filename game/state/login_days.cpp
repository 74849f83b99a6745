#include "state/login_days.h"

#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "state/store_keys.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <ctime>
#include <string_view>

namespace {

constexpr int kLuckyEvery = 7;

}  // namespace

bool LoginDays::isDateText(const std::string& text) {
  static constexpr std::string_view kShape = "0000-00-00";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kShape[i] == '-' ? text[i] != '-' : !digit) return false;
  }
  return true;
}

std::string LoginDays::dateTextOf(long unixSeconds) {
  std::tm local = engine::DeviceClock::localTime(unixSeconds);
  char text[11];
  if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) return {};
  return text;
}

bool LoginDays::countDay(const std::string& dateText) {
  engine::KvStore& store = engine::KvStore::shared();
  const std::string last = store.getString(StoreKey::kLastLoginDate, "");
  // Only a later date is a new day: a time zone moved back and forth, or a server clock gone
  // back, gives dates already counted. A stored text that is no date counts as none.
  if (!isDateText(dateText) || (isDateText(last) && dateText <= last)) return false;
  const int count = std::max(store.getInt(StoreKey::kCountNumLogin, 0), 0);
  const int counted = count == INT_MAX ? count : count + 1;  // stops at its maximum
  store.setInt(StoreKey::kCountNumLogin, counted);
  store.setString(StoreKey::kLastLoginDate, dateText);
  return counted != count && counted % kLuckyEvery == 0;
}
