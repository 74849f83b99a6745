// The rules of one character's growth, apart from the store, so the balance simulator links
// them without the game's host calls.
#include "model/fryer_model.h"

namespace fryer_model {
namespace {

bool isRipe(long elapsed, int duration) {
  return growth_timing::stepAt(elapsed, duration) >= growth_timing::kFinalStage;
}

}  // namespace

long firstRipeSecond(int duration) {
  // Looked for from the duration, where the stage reaches the last one.
  long elapsed = std::clamp<long>(duration, 0, growth_timing::kLifetimeSeconds);
  while (elapsed > 0 && isRipe(elapsed - 1, duration)) --elapsed;
  while (elapsed < growth_timing::kLifetimeSeconds && !isRipe(elapsed, duration)) ++elapsed;
  return elapsed;
}

bool isGrowing(const SlotInfo& record, long elapsed) {
  return record.occupied && elapsed < growth_timing::kLifetimeSeconds &&
         !isRipe(elapsed, record.duration);
}

}  // namespace fryer_model
