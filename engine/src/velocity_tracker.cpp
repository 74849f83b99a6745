/*
 * Estimates speed from the first and last samples inside a short sliding window.
 */
#include "velocity_tracker.h"

namespace engine {

void VelocityTracker::add(double time, float position) {
  samples_.push_back({time, position});
  while (samples_.size() > 1 && samples_.front().time < time - kWindowSeconds) {
    samples_.pop_front();
  }
}

float VelocityTracker::velocity(double now) const {
  const Sample* first = nullptr;
  const Sample* last = nullptr;
  for (const Sample& s : samples_) {
    if (s.time < now - kWindowSeconds) continue;
    if (first == nullptr) first = &s;
    last = &s;
  }
  if (first == nullptr || last->time <= first->time) return 0;
  // 10 points at 1.00 s and 20 points at 1.05 s give 10 / 0.05 = 200.
  return static_cast<float>((last->position - first->position) / (last->time - first->time));
}

}  // namespace engine
