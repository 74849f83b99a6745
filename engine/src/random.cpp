/*
 * Provides a shared generator, seeded from the system on first use, and a replaceable source of
 * system random numbers.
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
    // The lock is held while the source runs, so the source must not call systemRandom or
    // setSystemRandomSource.
    std::lock_guard lock(standIn().mutex);
    if (standIn().source) return standIn().source();
  }
  static thread_local std::random_device device;
  return device();
}

void setSystemRandomSource(std::function<uint32_t()> source) {
  std::lock_guard lock(standIn().mutex);
  standIn().source = std::move(source);
}

}  // namespace engine
