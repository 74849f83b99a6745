// A year of play in one run: four visits a day to the fryer, speed-ups, videos, packs,
// mini-games, the game in the background between visits and a day away now and then. After
// every day the counters, the collection, the wallpapers and the balance must agree with
// what the player did. How fast it runs is measured in bench/soak.
#include "engine/log.h"
#include "soak_ledger.h"
#include "soak_player.h"
#include "soak_world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

constexpr int kDaysOfAYear = 365;
constexpr std::size_t kProblemsShown = 20;

TEST(SoakTest, AYearOfPlayAgreesWithTheStoreEveryDay) {
  engine::LogCapture::setEchoToStderr(false);
  std::string why;
  auto world = SoakWorld::open(SoakWorld::memoryFolder(), why);
  ASSERT_NE(world, nullptr) << why;
  SoakLedger ledger;
  SoakPlayer player(*world, ledger);
  ASSERT_TRUE(player.start()) << player.problems().front();

  const auto began = std::chrono::steady_clock::now();
  for (int day = 0; day < kDaysOfAYear && player.problems().size() < kProblemsShown; ++day) {
    player.playDay(day);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::string found;
  for (std::size_t i = 0; i < std::min(kProblemsShown, player.problems().size()); ++i) {
    found += "\n  " + player.problems()[i];
  }
  ASSERT_TRUE(player.problems().empty()) << found;
  EXPECT_EQ(ledger.daysPlayed + ledger.daysAway, kDaysOfAYear);
  // A year of play reaches every kind of event at least once.
  EXPECT_GT(ledger.collected.size(), 40u);
  EXPECT_GT(ledger.collars, 0);
  EXPECT_GT(ledger.seedsPut[2] + ledger.seedsPut[3], 0);
  EXPECT_GT(ledger.miniGamesPlayed[0] + ledger.miniGamesPlayed[1], 0);
  std::cout << ledger.summary() << "\n"
            << kDaysOfAYear << " days in " << seconds << " s: " << kDaysOfAYear / seconds
            << " play-days per second, " << world->spent().frames << " frames\n";
  RecordProperty("summary", ledger.summary());
}

}  // namespace
