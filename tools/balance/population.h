#pragma once

#include "play_style.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace balance {

/// What is recorded of every player at the end of every day.
enum class Metric { Level, Collection, Wallpapers, Earned, Spent };
inline constexpr int kMetricCount = 5;
const char* metricName(Metric metric);

/// The moments whose day the table reports: LEVEL 10 and 20 (the mini-games), each of the 20
/// wallpapers, the full book.
inline constexpr int kWallpaperEvents = 20;
inline constexpr int kEventCount = 2 + kWallpaperEvents + 1;
std::string eventName(int event);
inline constexpr int kNever = -1;

/// Many players of one style over the same days.
struct Population {
  PlayStyle style;
  int players = 0;
  int days = 0;
  /// values[(metric * days + day) * players + player]
  std::vector<int64_t> values;
  /// firstDays[player][event]: the day (from 1) it happened, or kNever.
  std::vector<std::array<int, kEventCount>> firstDays;

  int64_t value(Metric metric, int day, int player) const {
    return values[(std::size_t(metric) * std::size_t(days) + std::size_t(day)) *
                      std::size_t(players) +
                  std::size_t(player)];
  }
};

struct RunOptions {
  int players = 1000;
  int days = 365;
  uint64_t seed = 1;
  /// 0: every core.
  int threads = 0;
};

/// Plays the population, players shared out over threads. Each player has a generator of its
/// own from the seed and its number, so the result does not depend on the threads.
Population simulate(const PlayStyle& style, const RunOptions& options);

/// Plays players [first, first + count) without recording; for the benchmark. Returns a sum of
/// their final balances, so the work cannot be left out.
int64_t playOnly(const PlayStyle& style, int first, int count, int days, uint64_t seed);

}  // namespace balance
