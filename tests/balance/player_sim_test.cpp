// The simulator's own long play: what the rules say must hold after every day of every style,
// and the balance check that holds a rich player's walks before the count wallpapers. Most
// harvests are credited many at a time, so these are what a run that skipped a notice would
// break.
#include "player_sim.h"

#include "chance.h"
#include "dialogs/apoint_wallpaper_table.h"
#include "play_style.h"
#include "rules/level_table.h"
#include "rules/level_wallpaper_table.h"
#include "rules/milestone_table.h"
#include "rules/minigame_unlock_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr uint64_t kSeed = 1;

/// The balance wallpapers, lowest balance first.
std::vector<ApointWallpaper> apointWallpapers() {
  std::vector<int32_t> statuses(20, 0);
  std::vector<ApointWallpaper> wallpapers;
  while (const auto due = apointWallpaperDue(std::numeric_limits<int32_t>::max(), statuses)) {
    wallpapers.push_back(*due);
    statuses[std::size_t(due->element)] = 1;
  }
  return wallpapers;
}

bool unlocked(const balance::PlayerState& state, int element) {
  return state.wallpapers[std::size_t(element)] != 0;
}

TEST(PlayerSimTest, EveryDayOfEveryStyleKeepsTheRulesOfItsHistoryAndCollection) {
  constexpr int kPlayers = 8;
  constexpr int kDays = 400;
  for (const balance::PlayStyle& style : balance::playStyles()) {
    for (int player = 0; player < kPlayers; ++player) {
      balance::PlayerChance chance(kSeed, player);
      balance::PlayerSim sim(style, chance);
      for (int day = 0; day < kDays; ++day) {
        sim.playDay(day);
        const balance::PlayerState& state = sim.state();
        SCOPED_TRACE(style.name + " player " + std::to_string(player) + " day " +
                     std::to_string(day));
        ASSERT_EQ(state.level, rules::levelFromHistory(state.apoint.history));
        ASSERT_EQ(state.apoint.balance, state.earned - state.spent);
        ASSERT_EQ(state.collection,
                  std::count(state.collected.begin(), state.collected.end(), true));
        for (int element : rules::levelWallpaperElementsUpTo(state.level)) {
          ASSERT_TRUE(unlocked(state, element)) << "LEVEL " << state.level;
        }
        ASSERT_EQ(state.miniGame1 != 0, state.level >= rules::kMiniGame1Level);
        ASSERT_EQ(state.miniGame2 != 0, state.level >= rules::kMiniGame2Level);
      }
    }
  }
}

TEST(PlayerSimTest, ABalanceHeldAboveTheFloorPassesTheCountWallpapersASpendingPlayerGets) {
  const std::span<const rules::WallpaperMilestone> counts = rules::characterCountWallpapers();
  const int lastCount = counts.back().count;
  const std::vector<ApointWallpaper> apoint = apointWallpapers();
  ASSERT_EQ(apoint.size(), 2u);

  // The casual player never spends, so the balance only grows: the count wallpapers reached
  // while it was under the floor come, and those reached once both balance wallpapers were
  // taken do not, as the walk stops at the balance check.
  const balance::PlayStyle casualStyle = *balance::playStyleNamed("casual");
  for (int player = 0; player < 8; ++player) {
    balance::PlayerChance chance(kSeed, player);
    balance::PlayerSim casual(casualStyle, chance);
    int madeUnderFloor = 0;
    int madeOnceHeld = -1;
    for (int day = 0; day < 365 && casual.state().made < lastCount; ++day) {
      casual.playDay(day);
      const balance::PlayerState& state = casual.state();
      // A balance wallpaper comes with the credit that passes its amount.
      for (const ApointWallpaper& wallpaper : apoint) {
        if (state.apoint.balance > wallpaper.above) {
          ASSERT_TRUE(unlocked(state, wallpaper.element)) << wallpaper.shown << " day " << day;
        }
      }
      if (state.apoint.balance <= apoint.front().above) madeUnderFloor = state.made;
      if (madeOnceHeld < 0 && state.apoint.balance > apoint.back().above) madeOnceHeld = state.made;
    }
    ASSERT_GE(casual.state().made, lastCount);
    ASSERT_LT(counts.front().count, madeUnderFloor);
    ASSERT_GT(lastCount, madeOnceHeld);
    for (const rules::WallpaperMilestone& milestone : counts) {
      if (milestone.count <= madeUnderFloor) {
        EXPECT_TRUE(unlocked(casual.state(), milestone.element)) << milestone.count;
      } else if (milestone.count > madeOnceHeld) {
        EXPECT_FALSE(unlocked(casual.state(), milestone.element)) << milestone.count;
      }
    }
  }

  // The daily player spends nearly all: every count wallpaper, no balance wallpaper.
  const balance::PlayStyle dailyStyle = *balance::playStyleNamed("daily");
  balance::PlayerChance dailyChance(kSeed, 0);
  balance::PlayerSim daily(dailyStyle, dailyChance);
  for (int day = 0; day < 365 && daily.state().made < lastCount; ++day) daily.playDay(day);
  ASSERT_GE(daily.state().made, lastCount);
  for (const ApointWallpaper& wallpaper : apoint) {
    EXPECT_FALSE(unlocked(daily.state(), wallpaper.element)) << wallpaper.shown;
  }
  for (const rules::WallpaperMilestone& milestone : counts) {
    EXPECT_TRUE(unlocked(daily.state(), milestone.element)) << milestone.count;
  }
}

}  // namespace
