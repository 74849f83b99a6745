#include "rules/level_up_reward_table.h"

#include "rules/band_lookup.h"

#include <array>
#include <climits>

namespace rules {
namespace {

struct RewardBand {
  int first;  ///< lowest LEVEL of the band
  int reward;
};

// clang-format off
constexpr std::array<RewardBand, 4> kRewardBands = {{
    {INT_MIN,  50},
    {11,      100},
    {21,      150},
    {31,      200},
}};
// clang-format on

}  // namespace

int levelUpReward(int level) { return bandFor<RewardBand>(kRewardBands, level).reward; }

}  // namespace rules
