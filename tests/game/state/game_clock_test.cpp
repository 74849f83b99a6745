/*
 * Pins down the arithmetic of the game clock and of what is timed by it, the boost and the count
 * of login days. The clock reads as device time plus the stored server anchor minus the stored
 * local anchor, and as plain device time while nothing is anchored. Tests set the device clock,
 * pass server times to anchorTo and then read back both the stored keys and the derived time.
 * Login days work on date texts in the device's zone, so the zone has to be set before a time is
 * turned into a date.
 */
#include "state/game_clock.h"

#include "state/login_days.h"
#include "state/store_keys.h"
#include "state/utils.h"
#include "state_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using GameClockTest = StoreTest;

TEST_F(GameClockTest, EqualsTheDeviceClockBeforeTheFirstFetch) {
  setDeviceNow(1650000000);
  EXPECT_EQ(GameClock::now(), 1650000000);
  EXPECT_EQ(GameClock::deviceTimeOf(1650000100), 1650000100);
}

TEST_F(GameClockTest, FirstFetchFixesBothAnchors) {
  setDeviceNow(1600000000);
  GameClock::anchorTo(1700000000);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 1700000000);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0), 1600000000);
  EXPECT_EQ(GameClock::now(), 1700000000);
  EXPECT_TRUE(logged("=====1anchor time of server/local/serverBoost 1700000000, 1600000000, 0"));

  // The offset is 100000000 s, so 1600000090 on the device reads 1700000090, and deviceTimeOf
  // takes the same offset off again.
  advanceDevice(90);
  EXPECT_EQ(GameClock::now(), 1700000090);
  EXPECT_EQ(GameClock::deviceTimeOf(1700001650), 1600001650);
}

// The server anchor keeps its first value, and the local one is recomputed as device now plus
// server anchor minus the new server time. Here that is 1600086400, so now() gives 1600090000 +
// 1700000000 - 1600086400 = 1700003600.
TEST_F(GameClockTest, LaterFetchesMoveOnlyTheLocalAnchor) {
  setDeviceNow(1600000000);
  GameClock::anchorTo(1700000000);
  // The player moved the device clock forward a whole day; the server says one hour passed.
  setDeviceNow(1600090000);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, 1700000500);
  GameClock::anchorTo(1700003600);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kServerAnchorDate, 0), 1700000000);
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0),
            1600090000L + 1700000000L - 1700003600L);
  EXPECT_EQ(GameClock::now(), 1700003600);
  EXPECT_TRUE(
      logged("=====2anchor time of server/local/serverBoost 1700000000, 1600086400("
             "1600090000), 1700000500"));
}

// The local anchor becomes 1700099900, later than the server anchor, so the offset is negative:
// 1700100000 - 99900 = 1700000100.
TEST_F(GameClockTest, ServerBehindTheDeviceGivesALocalAnchorAhead) {
  setDeviceNow(1700000000);
  GameClock::anchorTo(1700000000);
  setDeviceNow(1700100000);
  GameClock::anchorTo(1700000100);
  EXPECT_EQ(GameClock::now(), 1700000100);
  EXPECT_EQ(GameClock::deviceTimeOf(GameClock::now()), 1700100000);
}

// A damaged or tampered store can hold any number as a time: read within the times the game
// keeps, it can neither overflow the clock's sums nor stop the clock.
TEST_F(GameClockTest, StoredMomentsOutsideTheKeptTimesAreHeldWithinThem) {
  struct Case {
    const char* stored;
    long read;
  };
  // Zero stays zero, meaning no moment, while other values are held between 1577836800 and
  // 4294967295. Where long has 32 bits the upper limit drops to LONG_MAX.
  const Case cases[] = {
      {"9223372036854775807", long(std::min<long long>(4294967295LL, LONG_MAX))},
      {"-9223372036854775808", 1577836800},
      {"1000", 1577836800},
      {"0", 0},
      {"1700000000", 1700000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    for (const char* key : {StoreKey::kServerAnchorDate, StoreKey::kServerBoostStartTime}) {
      store().setString(key, c.stored);
      EXPECT_EQ(GameClock::storedMoment(key), c.read) << key;
    }
    // The server anchor still holds the same damaged text here, so anchorTo has to work from two
    // bad anchors and still arrive at the server's time.
    store().setString(StoreKey::kLocalAnchorDate, c.stored);
    setDeviceNow(1700000000);
    GameClock::anchorTo(1700000500);
    EXPECT_EQ(GameClock::now(), 1700000500);
    // Runs the boost sum on the damaged start time left in the store by the loop above.
    Utils::getBoostTimeLeft();
  }
}

struct BoostCase {
  int multiplier;  // 0: key absent
  long startedAgo;
  long expected;
};

// A multiplier of 20 lasts 600 s, and the others tried here, an absent one included, last 86400 s.
// The boost is over at exactly its length, and a start later than now gives 0 rather than more
// than the full length.
TEST_F(GameClockTest, BoostTimeLeftAtItsBoundaries) {
  const BoostCase cases[] = {
      {20, 0, 600},    {20, 599, 1},    {20, 600, 0},     {20, 601, 0}, {5, 0, 86400},
      {5, 86399, 1},   {5, 86400, 0},   {2, 3600, 82800}, {2, -10, 0},  {20, -1, 0},
      {0, 100, 86300}, {1, 100, 86300}, {5, 1000000, 0},
  };
  // The game clock runs 5000 s ahead of the device: the boost must follow the game clock.
  setDeviceNow(1600000000);
  GameClock::anchorTo(1600005000);
  for (const BoostCase& c : cases) {
    if (c.multiplier == 0) {
      store().remove(StoreKey::kSpeedUp);
    } else {
      store().setInt(StoreKey::kSpeedUp, c.multiplier);
    }
    // Started 599 s ago means 1600004401, which leaves 600 - 599 = 1. Measured on the device
    // clock, that start would lie 4401 s ahead and read as 0.
    Utils::setLongForKey(StoreKey::kServerBoostStartTime, GameClock::now() - c.startedAgo);
    EXPECT_EQ(Utils::getBoostTimeLeft(), c.expected)
        << "x" << c.multiplier << " started " << c.startedAgo << " s ago";
  }
}

TEST_F(GameClockTest, NoBoostWithoutAStartTime) {
  store().setInt(StoreKey::kSpeedUp, 20);
  EXPECT_EQ(Utils::getBoostTimeLeft(), 0);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, 0);
  EXPECT_EQ(Utils::getBoostTimeLeft(), 0);
  EXPECT_TRUE(logged("====Utils::getBoostTimeLeft() timestampe=0"));
}

struct LoginCase {
  const char* zone;
  std::vector<long> fetches;
  int expectedCount;
  const char* expectedDate;
};

// In UTC two hours more cross midnight and count a second day, while in Tokyo they only go from
// 07:13:20 to 09:13:20 on the same date.
TEST_F(GameClockTest, LoginDaysCountDistinctLocalDates) {
  // 1700000000 is 2023-11-14 22:13:20 UTC, 2023-11-15 07:13:20 in Tokyo.
  const LoginCase cases[] = {
      {"UTC", {1700000000}, 1, "2023-11-14"},
      {"UTC", {1700000000, 1700003600}, 1, "2023-11-14"},
      {"UTC", {1700000000, 1700007200}, 2, "2023-11-15"},
      {"Asia/Tokyo", {1700000000, 1700007200}, 1, "2023-11-15"},
      {"Asia/Tokyo", {1700000000, 1700080000}, 2, "2023-11-16"},
      {"America/Los_Angeles", {1700000000, 1700007200, 1700060000}, 2, "2023-11-15"},
      // A date earlier than the last one counted is no new day.
      {"UTC", {1700000000, 1700090000, 1700000000}, 2, "2023-11-15"},
  };
  for (const LoginCase& c : cases) {
    // Both keys go before each case, or the last date of one case would hide the days of the next.
    store().remove(StoreKey::kCountNumLogin);
    store().remove(StoreKey::kLastLoginDate);
    ASSERT_TRUE(engine::DeviceClock::setTimeZone(c.zone));
    for (long t : c.fetches) LoginDays::countDay(LoginDays::dateTextOf(t));
    EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), c.expectedCount) << c.zone;
    EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), c.expectedDate) << c.zone;
  }
}

// Moving the device's zone back and forth across the date line gives each date once.
TEST_F(GameClockTest, SwitchingTimeZonesCountsNoExtraDays) {
  int luckyDays = 0;
  for (int i = 0; i < 14; ++i) {
    // At this moment it is 2023-11-15 in Kiritimati (UTC+14) and 2023-11-14 in Etc/GMT+12, which
    // despite its sign is UTC-12. The later date is counted first, so the earlier one never
    // counts.
    ASSERT_TRUE(engine::DeviceClock::setTimeZone(i % 2 == 0 ? "Pacific/Kiritimati" : "Etc/GMT+12"));
    if (LoginDays::countDay(LoginDays::dateTextOf(1700000000))) ++luckyDays;
  }
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 1);
  EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), "2023-11-15");
  EXPECT_EQ(luckyDays, 0);
}

// One more than INT_MAX would overflow the int, so the count stays and the day is not lucky, yet
// the date still moves on.
TEST_F(GameClockTest, TheLoginCountStopsAtItsMaximum) {
  store().setInt(StoreKey::kCountNumLogin, INT_MAX);
  store().setString(StoreKey::kLastLoginDate, "2023-11-13");
  EXPECT_FALSE(LoginDays::countDay("2023-11-14"));
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), INT_MAX);
  EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), "2023-11-14");
}

// Compared as text, "zzzz" sorts after every date, so taking it for the last day would stop the
// count for good.
TEST_F(GameClockTest, AStoredTextThatIsNoDateCountsAsNone) {
  store().setInt(StoreKey::kCountNumLogin, 3);
  store().setString(StoreKey::kLastLoginDate, "zzzz");
  LoginDays::countDay("2023-11-14");
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 4);
  EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), "2023-11-14");
}

TEST_F(GameClockTest, EverySeventhDistinctDateIsLucky) {
  std::vector<int> luckyDays;
  for (int day = 1; day <= 21; ++day) {
    std::string date = LoginDays::dateTextOf(1700000000L + 86400L * day);
    if (LoginDays::countDay(date)) luckyDays.push_back(day);
    // The same date a second time must give false even on days 7, 14 and 21, so a lucky day is
    // reported once.
    EXPECT_FALSE(LoginDays::countDay(date)) << "second fetch on day " << day;
  }
  EXPECT_EQ(luckyDays, (std::vector<int>{7, 14, 21}));
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 21);
}

// With year, month and day at fixed widths, the order of the texts is the order of the dates.
TEST_F(GameClockTest, DateTextIsTenCharacters) {
  EXPECT_EQ(LoginDays::dateTextOf(0), "1970-01-01");
  EXPECT_EQ(LoginDays::dateTextOf(4294967295L), "2106-02-07");
}

}  // namespace
