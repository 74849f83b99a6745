#include "engine/device_clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DeviceClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DeviceClock::useSystemClock();
    DeviceClock::setTimeZone("UTC");
  }
};

TEST_F(DeviceClockTest, AVirtualSourceDrivesNowRoundedDown) {
  struct Case {
    double source;
    int64_t whole;
  };
  const Case cases[] = {{1700000000.0, 1700000000},
                        {1700000000.999, 1700000000},
                        {-0.5, -1},
                        {0.0, 0},
                        {4102444800.25, 4102444800}};
  for (const auto& c : cases) {
    DeviceClock::setSource([&] { return c.source; });
    EXPECT_EQ(DeviceClock::now(), c.whole) << c.source;
    EXPECT_EQ(DeviceClock::nowPrecise(), c.source);
  }
}

TEST_F(DeviceClockTest, TheSystemClockComesBack) {
  DeviceClock::setSource([] { return 5.0; });
  DeviceClock::useSystemClock();
  EXPECT_GT(DeviceClock::now(), 1700000000);
}

TEST_F(DeviceClockTest, LocalDatesFollowTheDeviceZone) {
  struct Case {
    const char* zone;
    int64_t seconds;
    int year, month, day, hour;
  };
  const Case cases[] = {
      // 2023-11-14 22:13:20 UTC is already the 15th in Tokyo.
      {"UTC", 1700000000, 2023, 11, 14, 22},
      {"Asia/Tokyo", 1700000000, 2023, 11, 15, 7},
      // Just before and after Tokyo's midnight.
      {"Asia/Tokyo", 1700060399, 2023, 11, 15, 23},
      {"Asia/Tokyo", 1700060400, 2023, 11, 16, 0},
      // Summer time in New York: 2023-07-01 12:00 UTC is 08:00 EDT; in January EST.
      {"America/New_York", 1688212800, 2023, 7, 1, 8},
      {"America/New_York", 1672574400, 2023, 1, 1, 7},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(DeviceClock::setTimeZone(c.zone)) << c.zone;
    const std::tm local = DeviceClock::localTime(c.seconds);
    EXPECT_EQ(local.tm_year + 1900, c.year) << c.zone << " " << c.seconds;
    EXPECT_EQ(local.tm_mon + 1, c.month) << c.zone << " " << c.seconds;
    EXPECT_EQ(local.tm_mday, c.day) << c.zone << " " << c.seconds;
    EXPECT_EQ(local.tm_hour, c.hour) << c.zone << " " << c.seconds;
  }
  EXPECT_EQ(DeviceClock::timeZone(), "America/New_York");
}

TEST_F(DeviceClockTest, UnknownOrMalformedZonesAreRefusedAndChangeNothing) {
  ASSERT_TRUE(DeviceClock::setTimeZone("Asia/Tokyo"));
  for (const char* bad : {"", "Nowhere/Atlantis", "../../etc/passwd", "/etc/localtime",
                          "Asia/../Asia/Tokyo", "Asia/Tokyo ", "Asia//Tokyo", "JST-9;rm"}) {
    EXPECT_FALSE(DeviceClock::setTimeZone(bad)) << bad;
  }
  EXPECT_EQ(DeviceClock::timeZone(), "Asia/Tokyo");
  EXPECT_EQ(DeviceClock::localTime(1700000000).tm_hour, 7);
}

}  // namespace
}  // namespace engine
