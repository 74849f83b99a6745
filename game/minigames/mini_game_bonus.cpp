#include "minigames/mini_game_bonus.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPerPoint = 0.65f;

}  // namespace

int MiniGameBonus::forScore(int score) {
  // Single precision on purpose: 10 points make 6.5f, which rounds up to 7; in double the
  // product is just under 6.5 and would pay 6.
  const float product = static_cast<float>(score) * kPerPoint;
  int bonus = static_cast<int>(std::lround(product));
  if (score > kExtraAbove) bonus += kExtra;
  return std::min(bonus, kCap);
}
