// The simulator plays the same game as the screens: the soak's player drives the real fryer for
// 30 days while every character draw takes its seed from one sequence; the simulator then plays
// the soak's style with the same seeds, the lucky amounts and the mini-game scores the screens
// met, and must end with the same store.
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "player_sim.h"
#include "rules/character_draw.h"
#include "soak_ledger.h"
#include "soak_player.h"
#include "soak_world.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace {

constexpr int kDays = 30;
constexpr uint32_t kDrawSeeds = 20231115;

/// The chances the screens met, handed out in the order they came.
class ReplayedChance : public balance::Chance {
 public:
  ReplayedChance(int growPattern, const SoakLedger& ledger)
      : growPattern_(growPattern),
        seeds_(kDrawSeeds),
        lucky_(ledger.luckyAmounts.begin(), ledger.luckyAmounts.end()),
        scores_(ledger.miniGameScores.begin(), ledger.miniGameScores.end()) {}

  int growPattern() override { return growPattern_; }
  int drawCharacter(const rules::DrawRow& row) override {
    // The game's draw: a fresh generator seeded from the random device for each character.
    std::mt19937 generator(seeds_());
    ++draws;
    return rules::drawCharacter(row, generator);
  }
  int luckyAmount() override { return take(lucky_); }
  int miniGameScore(int, int, int) override { return take(scores_); }

  bool allTaken() const { return lucky_.empty() && scores_.empty(); }
  int draws = 0;
  int missing = 0;

 private:
  int take(std::deque<int>& from) {
    if (from.empty()) {
      ++missing;
      return 0;
    }
    const int value = from.front();
    from.pop_front();
    return value;
  }

  int growPattern_;
  std::mt19937 seeds_;
  std::deque<int> lucky_;
  std::deque<int> scores_;
};

struct Stored {
  int balance = 0;
  int history = 0;
  int made = 0;
  std::vector<bool> collected;
  std::vector<bool> wallpapers;
};

Stored fromStore() {
  Stored stored;
  const engine::KvStore& store = engine::KvStore::shared();
  stored.balance = store.getInt(StoreKey::kAPoint, 0);
  stored.history = store.getInt(StoreKey::kAHistory, 0);
  stored.made = store.getInt(StoreKey::kAmerican, 0);
  for (int n = 1; n <= rules::kCharacterCount; ++n) {
    stored.collected.push_back(Utils::getCollectionStatus(n) > 0);
  }
  for (int32_t status :
       Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount)) {
    stored.wallpapers.push_back(status > 0);
  }
  return stored;
}

Stored fromSimulator(const balance::PlayerState& state) {
  Stored stored;
  stored.balance = state.apoint.balance;
  stored.history = state.apoint.history;
  stored.made = state.made;
  for (int n = 1; n <= rules::kCharacterCount; ++n) {
    stored.collected.push_back(state.collected[std::size_t(n)]);
  }
  for (int32_t status : state.wallpapers) stored.wallpapers.push_back(status > 0);
  return stored;
}

TEST(BalanceEquivalenceTest, ThirtyDaysOfTheSimulatorEndAsTheScreensDo) {
  engine::LogCapture::setEchoToStderr(false);
  engine::sharedRandom();  // seeded from the device before the stand-in takes its place
  std::mt19937 screenSeeds(kDrawSeeds);
  int screenDraws = 0;
  engine::setSystemRandomSource([&] {
    ++screenDraws;
    return uint32_t(screenSeeds());
  });

  std::string why;
  auto world = SoakWorld::open(SoakWorld::memoryFolder(), why);
  ASSERT_NE(world, nullptr) << why;
  SoakLedger ledger;
  SoakPlayer player(*world, ledger);
  ASSERT_TRUE(player.start()) << player.problems().front();
  for (int day = 0; day < kDays; ++day) player.playDay(day);
  engine::setSystemRandomSource({});
  ASSERT_TRUE(player.problems().empty()) << player.problems().front();
  const Stored screens = fromStore();
  const int growPattern = engine::KvStore::shared().getInt(StoreKey::kGrowPattern, 1);
  // The 30 days must reach what the comparison is about.
  ASSERT_GE(Utils::getLevel(), 10);
  ASSERT_FALSE(ledger.luckyAmounts.empty());
  ASSERT_FALSE(ledger.miniGameScores.empty());

  ReplayedChance chance(growPattern, ledger);
  const balance::PlayStyle style = balance::soakPlayStyle();
  balance::PlayerSim sim(style, chance);
  for (int day = 0; day < kDays; ++day) sim.playDay(day);
  const Stored simulated = fromSimulator(sim.state());

  EXPECT_EQ(chance.draws, screenDraws);
  EXPECT_EQ(chance.missing, 0);
  EXPECT_TRUE(chance.allTaken());
  EXPECT_EQ(simulated.balance, screens.balance);
  EXPECT_EQ(simulated.history, screens.history);
  EXPECT_EQ(simulated.made, screens.made);
  EXPECT_EQ(simulated.collected, screens.collected);
  EXPECT_EQ(simulated.wallpapers, screens.wallpapers);
}

}  // namespace
