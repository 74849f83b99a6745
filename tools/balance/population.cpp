/*
 * Plays many simulated players of one style and stores what each holds at the end of each day. The
 * caller's settings are cut into consecutive ranges of players, one worker per range, and each
 * worker plays its players one after another from day 0. Every worker writes into the same result,
 * which has its full size before the first worker starts and is returned once all have joined.
 */
#include "population.h"

#include "chance.h"
#include "player_sim.h"

#include <algorithm>
#include <thread>

namespace balance {
namespace {

constexpr int kLevelEvents[] = {10, 20};
constexpr int kFirstWallpaperEvent = 2;
// Events are numbered in one row: 0 and 1 are the LEVELs, 2 to 21 the wallpapers, 22 the full
// book. That fills the 23 slots of kEventCount.
constexpr int kFullBookEvent = kFirstWallpaperEvent + kWallpaperEvents;

void noteEvents(const PlayerState& state, int day, std::array<int, kEventCount>& first) {
  auto note = [&](int event, bool happened) {
    // Only a slot still at kNever is written, so calling this after each day keeps the earliest
    // day. Day 0 is stored as 1.
    if (happened && first[std::size_t(event)] == kNever) first[std::size_t(event)] = day + 1;
  };
  for (int i = 0; i < 2; ++i) note(i, state.level >= kLevelEvents[i]);
  for (int w = 0; w < kWallpaperEvents; ++w) {
    note(kFirstWallpaperEvent + w, state.wallpapers[std::size_t(w)] > 0);
  }
  note(kFullBookEvent, state.collection >= rules::kCharacterCount);
}

// Runs on several threads at once without a lock: each player number belongs to one range, so no
// two workers write the same element.
void playRange(const PlayStyle& style, const RunOptions& options, int first, int count,
               Population& out) {
  for (int player = first; player < first + count; ++player) {
    PlayerChance chance(options.seed, player);
    PlayerSim sim(style, chance);
    auto& events = out.firstDays[std::size_t(player)];
    events.fill(kNever);
    for (int day = 0; day < options.days; ++day) {
      sim.playDay(day);
      const PlayerState& state = sim.state();
      const int64_t metrics[kMetricCount] = {state.level, state.collection, state.wallpaperCount(),
                                             state.earned, state.spent};
      for (int m = 0; m < kMetricCount; ++m) {
        // With 365 days and 1000 players, metric 1 on day 2 of player 3 lands at (365 + 2) * 1000
        // + 3 = 367003.
        out.values[(std::size_t(m) * std::size_t(options.days) + std::size_t(day)) *
                       std::size_t(options.players) +
                   std::size_t(player)] = metrics[m];
      }
      noteEvents(state, day, events);
    }
  }
}

int threadCount(int asked, int players) {
  // The library may report 0 cores when it cannot tell.
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  return std::clamp(asked > 0 ? asked : cores, 1, std::max(players, 1));
}

}  // namespace

const char* metricName(Metric metric) {
  static constexpr const char* kNames[kMetricCount] = {"level", "collection", "wallpapers",
                                                       "apoint_earned", "apoint_spent"};
  return kNames[int(metric)];
}

std::string eventName(int event) {
  if (event < kFirstWallpaperEvent) return "LEVEL " + std::to_string(kLevelEvents[event]);
  if (event < kFullBookEvent) return "wallpaper " + std::to_string(event - 1);
  return "full book";
}

Population simulate(const PlayStyle& style, const RunOptions& options) {
  Population out;
  out.style = style;
  out.players = options.players;
  out.days = options.days;
  out.values.assign(
      std::size_t(kMetricCount) * std::size_t(options.days) * std::size_t(options.players), 0);
  out.firstDays.resize(std::size_t(options.players));
  const int threads = threadCount(options.threads, options.players);
  std::vector<std::thread> workers;
  // Rounded up so that nobody is left over: 10 players on 4 threads give ranges of 3, 3, 3 and 1.
  const int share = (options.players + threads - 1) / threads;
  for (int first = 0; first < options.players; first += share) {
    const int count = std::min(share, options.players - first);
    // The loop changes `first`, so the range is captured by value; the rest outlives the workers,
    // which are joined below.
    workers.emplace_back([&, first, count] { playRange(style, options, first, count, out); });
  }
  for (std::thread& worker : workers) worker.join();
  return out;
}

int64_t playOnly(const PlayStyle& style, int first, int count, int days, uint64_t seed) {
  int64_t sum = 0;
  for (int player = first; player < first + count; ++player) {
    PlayerChance chance(seed, player);
    PlayerSim sim(style, chance);
    for (int day = 0; day < days; ++day) sim.playDay(day);
    sum += sim.state().apoint.balance;
  }
  return sum;
}

}  // namespace balance
