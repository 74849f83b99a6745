#include "rules/level_table.h"

#include "rules/band_lookup.h"

#include <algorithm>
#include <array>
#include <climits>

namespace rules {
namespace {

struct HistoryBand {
  int first;            ///< lowest history of the band
  int level;            ///< LEVEL at `first`
  int historyPerLevel;  ///< history for each further LEVEL inside the band; 0 = one LEVEL only
};

// clang-format off
constexpr std::array<HistoryBand, 5> kHistoryBands = {{
    {INT_MIN,   1,    0},
    {100,       2,    0},
    {300,       3,    0},
    {500,       4,  500},
    {10000,    23, 1000},
}};
// clang-format on

}  // namespace

int levelFromHistory(int history) {
  const HistoryBand& band = bandFor<HistoryBand>(kHistoryBands, history);
  const int steps = band.historyPerLevel == 0 ? 0 : (history - band.first) / band.historyPerLevel;
  return std::min(band.level + steps, kMaxLevel);
}

}  // namespace rules
