/*
 * Ties an action to its target node and turns frame time into progress from 0 to 1, handing back
 * whatever time a finished action did not use.
 */
#include "engine/action.h"

#include "engine/frame_time.h"
#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Action::startWithTarget(Node& node) {
  target_ = node.handle();
  onStart(node);
}

void Action::stop() {
  if (Node* node = target()) onStop(*node);
  target_ = {};
}

FiniteTimeAction::FiniteTimeAction(float duration)
    : duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f) {}

void FiniteTimeAction::startWithTarget(Node& node) {
  elapsed_ = 0;
  done_ = false;
  Action::startWithTarget(node);
}

float FiniteTimeAction::step(float dt) {
  if (done_) return dt;
  if (!target()) {
    done_ = true;
    return 0;
  }
  elapsed_ += dt;
  if (elapsed_ + kFrameTimeTolerance >= duration_) {
    done_ = true;
    update(1);
    // With a duration of 1.0 and 0.9 already elapsed, a step of 0.25 returns 0.15.
    return static_cast<float>(std::max(0.0, elapsed_ - duration_));
  }
  update(static_cast<float>(elapsed_ / duration_));
  return 0;
}

}  // namespace engine
