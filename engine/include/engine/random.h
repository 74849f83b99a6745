#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The process-wide 32-bit Mersenne Twister shared by the engine and the game. Main thread
/// only. Seeded from the system random device at first use unless seeded before.
std::mt19937& sharedRandom();
void seedSharedRandom(uint32_t seed);
/// One value from the system's random device (not reproducible, any thread).
uint32_t systemRandom();

}  // namespace engine
