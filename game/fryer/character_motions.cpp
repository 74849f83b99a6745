/*
 * Builds the scaling, turning and moving actions for a fryer character's growth, departure and
 * badge. No state is kept and no node is touched: the caller owns each returned action and picks
 * the node that runs it. Both jumps start from the same list of parts, and the final one appends
 * its wiggle to that list before it becomes a sequence.
 */
#include "fryer/character_motions.h"

#include "engine/action_composite.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/ease_actions.h"

#include <algorithm>

namespace character_motions {
namespace {

constexpr float kJumpStepSeconds = 0.7f;
constexpr float kShrunk = 0.7f;
constexpr float kSwollen = 1.15f;
constexpr float kSwellRate = 3.0f;
constexpr float kWiggleDegrees = 20.0f;
constexpr int kWiggleTurns = 9;

std::unique_ptr<engine::FiniteTimeAction> swell(bool eased) {
  auto scale = engine::ScaleTo::create(kJumpStepSeconds, kSwollen);
  if (!eased) return scale;
  return engine::EaseIn::create(std::move(scale), kSwellRate);
}

// `atPeak` sits between the swell and the settle, so whatever it changes appears while the node is
// largest, 1.4 s after the start. The whole list takes 2.1 s.
engine::ActionList jumpParts(bool easedSwell, std::function<void()> atPeak) {
  engine::ActionList parts;
  parts.push_back(engine::ScaleTo::create(kJumpStepSeconds, kShrunk));
  parts.push_back(swell(easedSwell));
  parts.push_back(engine::CallFunc::create(std::move(atPeak)));
  parts.push_back(engine::ScaleTo::create(kJumpStepSeconds, 1.0f));
  return parts;
}

std::unique_ptr<engine::FiniteTimeAction> turn(float seconds, float degrees) {
  return engine::EaseSineIn::create(engine::RotateTo::create(seconds, degrees));
}

}  // namespace

std::unique_ptr<engine::FiniteTimeAction> stageJump(bool easedSwell, std::function<void()> atPeak) {
  return engine::Sequence::create(jumpParts(easedSwell, std::move(atPeak)));
}

std::unique_ptr<engine::FiniteTimeAction> finalJump(std::function<void()> atPeak) {
  engine::ActionList parts = jumpParts(false, std::move(atPeak));
  parts.push_back(turn(0.1f, kWiggleDegrees));
  // The turn before the loop already reached +20, so the loop begins at -20. With nine alternating
  // turns the last one also ends at -20, and the closing turn brings the picture upright; the
  // whole jump lasts 4.1 s.
  float degrees = -kWiggleDegrees;
  for (int i = 0; i < kWiggleTurns; ++i, degrees = -degrees) parts.push_back(turn(0.2f, degrees));
  parts.push_back(turn(0.1f, 0.0f));
  return engine::Sequence::create(std::move(parts));
}

std::unique_ptr<engine::FiniteTimeAction> flyOff(engine::Vec2 from, float targetX, float degrees) {
  // Constant speed: from y 600 the flight takes (1300 - 600) / 700 = 1 s. A start above 1300 is
  // clamped to 0 s, since a duration must not be negative.
  float seconds = std::max(kFlyOffHeight - from.y, 0.0f) / kFlyOffSpeed;
  return engine::Spawn::create(engine::MoveTo::create(seconds, {targetX, kFlyOffHeight}),
                               engine::RotateBy::create(seconds, degrees));
}

std::unique_ptr<engine::FiniteTimeAction> shrinkAway() {
  return engine::ScaleTo::create(0.5f, 0.01f);
}

std::unique_ptr<engine::Action> badgeBlink() {
  return engine::RepeatForever::create(engine::Blink::create(10.0f, 20));
}

}  // namespace character_motions
