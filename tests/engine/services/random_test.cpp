/*
 * Checks the engine's two kinds of randomness. systemRandom draws from the device unless a test
 * puts its own source in place, and passing nullptr brings the device back. drawBetween and
 * shuffle work on a generator the caller passes in, and are compared step by step with the
 * standard library's results from equal seeds.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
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
  // The source holds a reference to a local generator, so it must be replaced or removed before
  // that generator goes out of scope.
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
  // Ten 32-bit draws that all come out equal are all but impossible, so more than one distinct
  // value is enough to ask for.
  EXPECT_GT(std::set<uint32_t>(fromDevice.begin(), fromDevice.end()).size(), 1u);
}

TEST(SystemRandomTest, AStandInIsAskedByOneThreadAtATime) {
  uint32_t next = 0;
  // The counter has no lock of its own. If two threads could be in the source at once, numbers
  // might repeat or get lost, and the 4 x 1000 draws would not give 4000 different values.
  engine::setSystemRandomSource([&next] { return next++; });
  std::vector<std::thread> threads;
  std::vector<std::vector<uint32_t>> drawn(4);
  // Each thread fills its own vector, and `drawn` has its full size beforehand, so the references
  // stay valid.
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

// The game's draws are the same on every platform and, on the desktop, the same as the
// standard library's, so the desktop's seeded runs deal as they always did.
TEST(PortableDrawTest, BoundedDrawsAreTheDesktopLibrarysOwn) {
  struct Range {
    int low;
    int high;
  };
  // Includes a range of one value and the whole range of int, whose 4,294,967,296 values are one
  // too many for a 32-bit width.
  const Range ranges[] = {{0, 1},         {1, 3},          {0, 19},
                          {-40, 40},      {0, 640},        {0, 99},
                          {5, 5},         {0, 2147483647}, {-2147483647 - 1, 2147483647},
                          {0, 1000000007}};
  for (const Range& range : ranges) {
    for (uint32_t seed : {1u, 19u, 5489u, 123456789u}) {
      std::mt19937 ours(seed);
      std::mt19937 library(seed);
      std::uniform_int_distribution<int> draw(range.low, range.high);
      for (int i = 0; i < 500; ++i) {
        // Both generators move on together, so taking a different number of raw draws would also
        // show up, in a later value.
        ASSERT_EQ(engine::drawBetween(ours, range.low, range.high), draw(library))
            << range.low << ".." << range.high << " seed " << seed << " draw " << i;
      }
    }
  }
}

TEST(PortableDrawTest, ShufflesAreTheDesktopLibrarysOwnForOddAndEvenCounts) {
  // At 70000 elements the square of the count, 4,900,000,000, no longer fits in 32 bits, so two
  // positions cannot share one 32-bit draw.
  for (std::size_t count : {1u, 2u, 7u, 20u, 24u, 1000u, 70000u}) {
    for (uint32_t seed : {3u, 19u, 5489u}) {
      std::vector<int> ours(count);
      std::iota(ours.begin(), ours.end(), 0);
      std::vector<int> library = ours;
      std::mt19937 ourRandom(seed);
      std::mt19937 libraryRandom(seed);
      engine::shuffle(ours.begin(), ours.end(), ourRandom);
      std::shuffle(library.begin(), library.end(), libraryRandom);
      ASSERT_EQ(ours, library) << count << " elements, seed " << seed;
      ASSERT_EQ(ourRandom(), libraryRandom()) << "as many draws taken";
    }
  }
}

TEST(PortableDrawTest, EveryNumberOfARangeComesUpAlike) {
  std::mt19937 random(42);
  std::array<int, 7> seen{};
  for (int i = 0; i < 70000; ++i)
    ++seen[static_cast<std::size_t>(engine::drawBetween(random, 0, 6))];
  // 70000 draws over 7 numbers give 10000 each. The usual spread is about 93, so 400 is generous,
  // and the fixed seed makes each run alike.
  for (int times : seen) EXPECT_NEAR(times, 10000, 400);
}

}  // namespace
