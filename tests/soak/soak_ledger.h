#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class KvStore;
}

/// What the soak's player did over its year, counted by the player itself, and the checks of
/// the store against it.
struct SoakLedger {
  using Problems = std::vector<std::string>;
  /// A-POINT per seed, by seed type 1-3.
  static constexpr std::array<int, 4> kSeedPrices = {0, 0, 22, 55};

  int daysPlayed = 0;
  int daysAway = 0;
  int sessions = 0;
  /// Distinct days on which the fryer got the server's time.
  int loginDays = 0;

  int harvests = 0;
  long harvestRewards = 0;
  std::set<int> collected;
  int collars = 0;
  std::array<int, 4> seedsPut{};  ///< by seed type 1-3
  long spent = 0;

  int speedUpsBought = 0;
  int lastSpeedUp = 1;
  double lastSpeedUpAt = 0;  ///< device second of the purchase
  int packsBought = 0;
  long boughtApoint = 0;
  int videosWatched = 0;
  long videoApoint = 0;
  std::array<int, 2> miniGamesPlayed{};
  std::array<int, 2> bestScores{};
  /// What each lucky day paid and what each mini-game round scored, in the order played.
  std::vector<int> luckyAmounts;
  std::vector<int> miniGameScores;

  /// Tags of the notices the player acknowledged, and how often.
  std::map<std::string, int> notices;

  /// Counts a seed of `seedType` (as the store holds it) put and paid; false, counting nothing,
  /// for a type that is no seed.
  bool countSeedPut(int seedType);
  /// The store against the play, at game second `gameNow`, right after a time fetch.
  Problems check(const engine::KvStore& store, int64_t gameNow) const;
  /// One line of what was played.
  std::string summary() const;
};
