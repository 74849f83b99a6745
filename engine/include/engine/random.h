#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <utility>

namespace engine {

/// The process-wide 32-bit Mersenne Twister shared by the engine and the game. Main thread
/// only. Seeded from the system random device at first use unless seeded before.
std::mt19937& sharedRandom();
void seedSharedRandom(uint32_t seed);
/// One value from the system's random device (not reproducible, any thread), or from the
/// stand-in source while one is set.
uint32_t systemRandom();
/// Puts `source` in the random device's place, so that runs drawing from it can repeat (tests,
/// the headless harness); an empty function brings the device back. `source` is called under
/// a lock, from whichever thread asks.
void setSystemRandomSource(std::function<uint32_t()> source);

// Draws that are the same on every platform: the standard library's distributions and shuffle
// are each library's own, so a seeded run would deal other cards in the browser than on the
// desktop. These draw as the desktop's library (GCC's) does, so its runs repeat as before.

/// A number from 0 to `range` - 1, each as likely (`range` at least 1).
uint32_t drawBelow(std::mt19937& random, uint32_t range);
/// A number from `low` to `high`, each as likely.
int drawBetween(std::mt19937& random, int low, int high);

/// Puts [first, last) in an order drawn from `random`, every order as likely.
template <class RandomIt>
void shuffle(RandomIt first, RandomIt last, std::mt19937& random) {
  const auto count = static_cast<uint64_t>(std::distance(first, last));
  if (count == 0) return;
  if (uint64_t{0xFFFFFFFF} / count < count) {
    for (RandomIt i = first + 1; i != last; ++i) {
      std::iter_swap(i, first + drawBelow(random, static_cast<uint32_t>(i - first) + 1));
    }
    return;
  }
  // Two places from one draw while both fit in it.
  RandomIt i = first + 1;
  if (count % 2 == 0) std::iter_swap(i++, first + drawBelow(random, 2));
  while (i != last) {
    const auto places = static_cast<uint32_t>(i - first) + 1;
    const uint32_t both = drawBelow(random, places * (places + 1));
    std::iter_swap(i++, first + both / (places + 1));
    std::iter_swap(i++, first + both % (places + 1));
  }
}

}  // namespace engine
