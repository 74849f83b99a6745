/*
 * Tests the replaceable source behind systemRandom. A function set with setSystemRandomSource
 * supplies the draws until nullptr brings the device back, so each test must end with that reset
 * or later draws stay predictable. The second test draws from several threads at once.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

TEST(SystemRandomTest, AStandInSourceMakesItsDrawsRepeatUntilTheDeviceIsBack) {
  const auto drawTen = [] {
    std::vector<uint32_t> values;
    for (int i = 0; i < 10; ++i) values.push_back(engine::systemRandom());
    return values;
  };
  std::mt19937 first(7);
  // Captured by reference, so the source has to be replaced before the generator goes out of
  // scope.
  engine::setSystemRandomSource([&first] { return static_cast<uint32_t>(first()); });
  const std::vector<uint32_t> once = drawTen();
  std::mt19937 second(7);
  engine::setSystemRandomSource([&second] { return static_cast<uint32_t>(second()); });
  EXPECT_EQ(drawTen(), once);

  int calls = 0;
  engine::setSystemRandomSource([&calls] { return static_cast<uint32_t>(++calls); });
  engine::setSystemRandomSource(nullptr);
  const std::vector<uint32_t> fromDevice = drawTen();
  EXPECT_EQ(calls, 0);
  EXPECT_GT(std::set<uint32_t>(fromDevice.begin(), fromDevice.end()).size(), 1u);
}

TEST(SystemRandomTest, AStandInIsAskedByOneThreadAtATime) {
  uint32_t next = 0;
  // A plain counter without a lock: two threads inside at once could repeat or lose a number. Then
  // the set would hold fewer than 4 * 1000 values.
  engine::setSystemRandomSource([&next] { return next++; });
  std::vector<std::thread> threads;
  std::vector<std::vector<uint32_t>> drawn(4);
  for (auto& values : drawn) {
    threads.emplace_back([&values] {
      for (int i = 0; i < 1000; ++i) values.push_back(engine::systemRandom());
    });
  }
  for (std::thread& thread : threads) thread.join();
  engine::setSystemRandomSource(nullptr);
  std::set<uint32_t> all;
  for (const auto& values : drawn) all.insert(values.begin(), values.end());
  EXPECT_EQ(all.size(), 4000u);
  EXPECT_EQ(next, 4000u);
}

}  // namespace
