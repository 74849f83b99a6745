/*
 * Turns shuffled values into picture numbers, two values per picture.
 */
#include "minigames/pair_deal.h"

#include "engine/random.h"

#include <algorithm>
#include <numeric>

namespace pair_deal {

int pictureNumber(int group, int value) {
  const int number = kPairCount * group + value % kPairCount;
  // Only group 0 can reach 0: values 12 and 24 give 0 + 0 and become 12. In group 1 they give 12 +
  // 0 and stay 12.
  return number == 0 ? kPairCount * group + kPairCount : number;
}

int drawGroup(std::mt19937& random) { return engine::drawBetween(random, 0, kGroupCount - 1); }

int nextGroup(int group) { return (group + 1) % kGroupCount; }

std::array<int, kPictureCells> deal(int group, std::mt19937& random) {
  std::array<int, kPictureCells> values{};
  std::iota(values.begin(), values.end(), 1);
  engine::shuffle(values.begin(), values.end(), random);
  for (int& value : values) value = pictureNumber(group, value);
  return values;
}

}  // namespace pair_deal
