#include "engine/random.h"

namespace engine {

std::mt19937& sharedRandom() {
  static std::mt19937 engine(systemRandom());
  return engine;
}

void seedSharedRandom(uint32_t seed) { sharedRandom().seed(seed); }

uint32_t systemRandom() {
  static thread_local std::random_device device;
  return device();
}

}  // namespace engine
