/*
 * Supplies random numbers from a shared Mersenne Twister and the system device, and turns engine
 * output into uniform draws within a range. A replaceable function can stand in for the device;
 * the shared engine takes its seed on first use, so the function must be set before that to
 * influence it.
 */
#include "engine/random.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

struct StandIn {
  std::mutex mutex;
  std::function<uint32_t()> source;
};

StandIn& standIn() {
  static StandIn instance;
  return instance;
}

}  // namespace

std::mt19937& sharedRandom() {
  static std::mt19937 engine(systemRandom());
  return engine;
}

void seedSharedRandom(uint32_t seed) { sharedRandom().seed(seed); }

uint32_t systemRandom() {
  {
    std::lock_guard lock(standIn().mutex);
    if (standIn().source) return standIn().source();
  }
  // One device per thread, because it is used outside the lock.
  static thread_local std::random_device device;
  return device();
}

void setSystemRandomSource(std::function<uint32_t()> source) {
  std::lock_guard lock(standIn().mutex);
  standIn().source = std::move(source);
}

// Lemire's multiply-and-shift with rejection of the few low products that would favour some
// numbers (Fast Random Integer Generation in an Interval, 2019).
uint32_t drawBelow(std::mt19937& random, uint32_t range) {
  uint64_t product = uint64_t{static_cast<uint32_t>(random())} * range;
  auto low = static_cast<uint32_t>(product);
  if (low < range) {
    // This equals 2^32 mod range: for 6 it is 4, so low words 0 to 3 are drawn again.
    const uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = uint64_t{static_cast<uint32_t>(random())} * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

int drawBetween(std::mt19937& random, int low, int high) {
  // Unsigned arithmetic avoids signed overflow: -2 to 3 gives 6, and the full int span wraps to 0,
  // where a raw 32-bit value is already a valid draw.
  const uint32_t range = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1;
  const uint32_t drawn = range == 0 ? static_cast<uint32_t>(random()) : drawBelow(random, range);
  return static_cast<int>(static_cast<uint32_t>(low) + drawn);
}

}  // namespace engine
