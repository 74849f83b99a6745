/*
 * Builds longer actions out of smaller ones, in order, side by side or over and over. The three
 * finite containers turn their own progress back into seconds and drive their parts through
 * update, not step; the endless one steps its action and reuses the leftover time. Any part may
 * run a callback that stops the container or destroys the node, so target() is checked again after
 * a part's update before the container goes on.
 */
#include "engine/action_composite.h"

#include "engine/frame_time.h"
#include "engine/node.h"

#include <algorithm>

namespace engine {

namespace {

ActionList withoutNulls(ActionList parts) {
  std::erase(parts, nullptr);
  return parts;
}

// Sees the list before withoutNulls has run, because the base class is constructed before parts_;
// hence the null check.
float sumOfDurations(const ActionList& parts) {
  double sum = 0;
  for (const auto& part : parts) {
    if (part) sum += part->duration();
  }
  return static_cast<float>(sum);
}

float longestDuration(const ActionList& parts) {
  float longest = 0;
  for (const auto& part : parts) {
    if (part) longest = std::max(longest, part->duration());
  }
  return longest;
}

/// True when `time` (seconds into a container) has reached `end`.
bool reached(double time, double end) { return time + kFrameTimeTolerance >= end; }

}  // namespace

// --- Sequence ----------------------------------------------------------------------------

Sequence::Sequence(ActionList parts)
    : FiniteTimeAction(sumOfDurations(parts)), parts_(withoutNulls(std::move(parts))) {
  double start = 0;
  for (const auto& part : parts_) {
    starts_.push_back(start);
    start += part->duration();
  }
}

void Sequence::onStart(Node&) {
  current_ = 0;
  currentStarted_ = false;
}

// Starts the current part only when its turn comes, so that it reads the node's state as the parts
// before it left it. False means that the target is gone and the caller must stop.
bool Sequence::enterCurrent() {
  if (!currentStarted_) {
    Node* node = target();
    if (!node) return false;
    parts_[current_]->startWithTarget(*node);
    currentStarted_ = true;
  }
  return target() != nullptr;
}

// With parts of 1 s and 2 s, t = 0.5 gives a time of 1.5: the first part gets update(1) and is
// stopped, the second gets (1.5 - 1) / 2 = 0.25. One long frame can thus finish several parts, and
// none is skipped.
void Sequence::update(float t) {
  const bool finishing = t >= 1;
  const double time = static_cast<double>(t) * duration();
  while (current_ < parts_.size()) {
    FiniteTimeAction& part = *parts_[current_];
    if (!finishing && !reached(time, starts_[current_] + part.duration())) break;
    if (!enterCurrent()) return;
    part.update(1);
    // A part's callback may have stopped this sequence or destroyed its node.
    if (!target()) return;
    part.stop();
    ++current_;
    currentStarted_ = false;
  }
  // A part of no duration never gets here, as the loop has already finished it, so the division
  // below is never by zero.
  if (current_ < parts_.size() && time > starts_[current_]) {
    if (!enterCurrent()) return;
    FiniteTimeAction& part = *parts_[current_];
    part.update(static_cast<float>((time - starts_[current_]) / part.duration()));
  }
}

void Sequence::onStop(Node&) {
  if (currentStarted_ && current_ < parts_.size()) parts_[current_]->stop();
}

// --- Spawn -------------------------------------------------------------------------------

Spawn::Spawn(ActionList parts)
    : FiniteTimeAction(longestDuration(parts)), parts_(withoutNulls(std::move(parts))) {}

void Spawn::onStart(Node& node) {
  finished_.assign(parts_.size(), false);
  for (auto& part : parts_) part->startWithTarget(node);
}

// With parts of 1 s and 4 s, t = 0.5 gives a time of 2: the first part is finished, the second
// gets 0.5.
void Spawn::update(float t) {
  const bool finishing = t >= 1;
  const double time = static_cast<double>(t) * duration();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction& part = *parts_[i];
    if (finishing || reached(time, part.duration())) {
      finished_[i] = true;
      part.update(1);
      if (!target()) return;
      part.stop();
    } else {
      part.update(static_cast<float>(time / part.duration()));
      if (!target()) return;
    }
  }
}

void Spawn::onStop(Node&) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (!finished_[i]) parts_[i]->stop();
  }
}

// --- Repeat ------------------------------------------------------------------------------

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> action, int times)
    : FiniteTimeAction(action ? action->duration() * static_cast<float>(std::max(0, times)) : 0),
      action_(std::move(action)),
      times_(action_ ? std::max(0, times) : 0) {}

void Repeat::onStart(Node&) {
  cyclesDone_ = 0;
  cycleStarted_ = false;
}

bool Repeat::enterCycle() {
  if (!cycleStarted_) {
    Node* node = target();
    if (!node) return false;
    action_->startWithTarget(*node);
    cycleStarted_ = true;
  }
  return target() != nullptr;
}

void Repeat::update(float t) {
  // times_ is also 0 when there is no action, so action_ can be used below.
  if (times_ == 0) return;
  const bool finishing = t >= 1;
  const double cycle = action_->duration();
  // Four cycles of 0.5 s at t = 0.6 give a time of 1.2: two cycles are complete and the third gets
  // 0.2 / 0.5 = 0.4.
  const double time = static_cast<double>(t) * duration();
  while (cyclesDone_ < times_) {
    if (!finishing && !reached(time, (cyclesDone_ + 1) * cycle)) break;
    if (!enterCycle()) return;
    action_->update(1);
    if (!target()) return;
    action_->stop();
    ++cyclesDone_;
    cycleStarted_ = false;
  }
  const double cycleStart = cyclesDone_ * cycle;
  if (cyclesDone_ < times_ && time > cycleStart) {
    if (!enterCycle()) return;
    action_->update(static_cast<float>((time - cycleStart) / cycle));
  }
}

void Repeat::onStop(Node&) {
  if (cycleStarted_) action_->stop();
}

// --- RepeatForever -----------------------------------------------------------------------

void RepeatForever::onStart(Node& node) {
  if (action_) action_->startWithTarget(node);
}

// An action of 0.2 s stepped by 0.5 runs twice and starts a third run with the 0.1 left over, so
// the rhythm does not drift with the frame rate.
float RepeatForever::step(float dt) {
  if (!action_ || !target()) return 0;
  float left = action_->step(dt);
  for (int runs = 1; action_->isDone(); ++runs) {
    Node* node = target();
    if (!node) return 0;
    action_->stop();
    action_->startWithTarget(*node);
    // An action of no duration runs once a step, or it would loop for ever.
    if (left <= 0 || action_->duration() <= 0 || runs == kMaxCatchUpRuns) break;
    left = action_->step(left);
  }
  return 0;
}

void RepeatForever::onStop(Node&) {
  if (action_) action_->stop();
}

}  // namespace engine
