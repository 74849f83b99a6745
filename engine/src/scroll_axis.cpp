/*
 * Moves one scroll offset by drags, flings and eased moves. Drag deltas add up in an unresisted
 * position from which the shown offset is derived; the other motions set the offset and derive the
 * unresisted position back, so the two agree when a finger takes hold. A release picks rest, fling
 * or return, and step() then has to be called to advance it. A fling that slows down past an edge
 * turns into an ease back.
 */
#include "scroll_axis.h"

#include "engine/easing_curves.h"
#include "engine/frame_time.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Ordered here because std::clamp needs lower_ <= upper_.
void ScrollAxis::setBounds(float lower, float upper) {
  lower_ = std::min(lower, upper);
  upper_ = std::max(lower, upper);
}

float ScrollAxis::clamp(float offset) const { return std::clamp(offset, lower_, upper_); }

float ScrollAxis::overshoot(float offset) const {
  if (offset > upper_) return offset - upper_;
  if (offset < lower_) return offset - lower_;
  return 0;
}

bool ScrollAxis::canStretch() const { return bounce_ && stretchLimit_ > 0; }

// Pulled past an edge, the shown distance grows ever slower towards the stretch limit:
// s = L * a / (L + a) for an unresisted distance a (scaled by the resistance).
float ScrollAxis::stretched(float free) const {
  if (!canStretch()) return clamp(free);
  const float past = overshoot(free);
  if (past == 0) return free;
  const float edge = past > 0 ? upper_ : lower_;
  const float a = std::fabs(past) * kEdgeResistance;
  // With a limit of 100, a pull of 100 past the edge gives a = 50 and shows 100 * 50 / 150 = 33.3
  // points.
  return edge + std::copysign(stretchLimit_ * a / (stretchLimit_ + a), past);
}

float ScrollAxis::unstretched(float shown) const {
  if (!canStretch()) return shown;
  const float past = overshoot(shown);
  if (past == 0) return shown;
  const float edge = past > 0 ? upper_ : lower_;
  // Kept just below the limit, since s equal to it would divide by zero on the next line.
  const float s = std::min(std::fabs(past), stretchLimit_ * 0.999f);
  const float a = stretchLimit_ * s / (stretchLimit_ - s);
  return edge + std::copysign(a / kEdgeResistance, past);
}

void ScrollAxis::jumpTo(float offset) {
  offset_ = clamp(offset);
  free_ = offset_;
  motion_ = Motion::None;
}

void ScrollAxis::beginDrag() {
  motion_ = Motion::None;
  free_ = unstretched(offset_);
}

void ScrollAxis::dragBy(float delta) {
  free_ += delta;
  // Without stretch the finger's surplus is dropped, so turning back moves at once.
  if (!canStretch()) free_ = clamp(free_);
  offset_ = stretched(free_);
}

void ScrollAxis::release(float velocity) {
  // A NaN would pass through std::clamp unchanged, so it is turned into 0 first.
  if (!inertia_ || !std::isfinite(velocity)) velocity = 0;
  velocity = std::clamp(velocity, -kMaxFlingSpeed, kMaxFlingSpeed);
  motion_ = Motion::None;
  // Past an edge, a speed under 60 eases back and a higher one flings; inside, 8 or more flings
  // and anything slower rests.
  if (isOutOfBounds() && std::fabs(velocity) < kReturnSpeed) {
    easeTo(clamp(offset_), kReturnSeconds);
  } else if (isOutOfBounds() || std::fabs(velocity) >= kRestSpeed) {
    motion_ = Motion::Fling;
    velocity_ = velocity;
  }
}

void ScrollAxis::animateTo(float target, float seconds) {
  target = clamp(target);
  // Written as a negation so that NaN seconds jump too.
  if (!(seconds > 0) || target == offset_) {
    jumpTo(target);
    return;
  }
  easeTo(target, seconds);
}

void ScrollAxis::easeTo(float target, float seconds) {
  motion_ = Motion::Ease;
  easeFrom_ = offset_;
  easeTo_ = target;
  easeSeconds_ = seconds;
  easeElapsed_ = 0;
}

bool ScrollAxis::step(float dt) {
  dt = usableFrameTime(dt);
  switch (motion_) {
    case Motion::Fling:
      return stepFling(dt);
    case Motion::Ease:
      return stepEase(dt);
    case Motion::None:
      break;
  }
  return false;
}

bool ScrollAxis::stepFling(float dt) {
  const float rate = isOutOfBounds() ? kOverscrollDecay : kFlingDecay;
  const float decay = std::exp(-rate * dt);
  // The exact integral of the decaying speed, so the way time is split into steps does not matter:
  // 300 points per second at a rate of 3 would cover 100 points if never stopped.
  float next = offset_ + velocity_ * (1 - decay) / rate;
  velocity_ *= decay;

  if (!canStretch() && clamp(next) != next) {
    jumpTo(next);
    return true;
  }
  if (canStretch() && std::fabs(overshoot(next)) >= stretchLimit_) {
    const float past = overshoot(next);
    next = (past > 0 ? upper_ : lower_) + std::copysign(stretchLimit_, past);
    // With no speed left, the check below starts the return in this same step.
    velocity_ = 0;
  }
  offset_ = next;
  free_ = unstretched(offset_);
  if (isOutOfBounds()) {
    if (std::fabs(velocity_) < kReturnSpeed) easeTo(clamp(offset_), kReturnSeconds);
    // Still moving, now as an ease, so no end is reported.
    return false;
  }
  if (std::fabs(velocity_) < kRestSpeed) {
    motion_ = Motion::None;
    return true;
  }
  return false;
}

bool ScrollAxis::stepEase(float dt) {
  easeElapsed_ += dt;
  if (easeElapsed_ + kFrameTimeTolerance >= easeSeconds_) {
    // Takes the target itself, so rounding leaves no remainder.
    offset_ = easeTo_;
    free_ = offset_;
    motion_ = Motion::None;
    return true;
  }
  const float t = easeElapsed_ / easeSeconds_;
  offset_ = easeFrom_ + (easeTo_ - easeFrom_) * easing::quadOut(t);
  free_ = unstretched(offset_);
  return false;
}

}  // namespace engine
