#pragma once

#include <cstdint>
#include <functional>
#include <random>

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

}  // namespace engine
