#pragma once

#include "engine/action.h"
#include "engine/geometry.h"

#include <functional>
#include <memory>

/// The animations of a fryer character, as actions to run on its nodes.
namespace character_motions {

/// Shrink to 0.7 in 0.7 s, swell to 1.15 in 0.7 s (ease-in, rate 3, when `easedSwell`), run
/// `atPeak`, settle to 1.0 in 0.7 s.
std::unique_ptr<engine::FiniteTimeAction> stageJump(bool easedSwell, std::function<void()> atPeak);
/// The stage-10 jump followed by the wiggle: +20 degrees in 0.1 s, nine turns of 0.2 s between
/// -20 and +20, back to 0 in 0.1 s, every turn with a sine ease-in.
std::unique_ptr<engine::FiniteTimeAction> finalJump(std::function<void()> atPeak);
/// Flies from `from` up to (`targetX`, 1300) at 700 points a second, turning by `degrees`.
std::unique_ptr<engine::FiniteTimeAction> flyOff(engine::Vec2 from, float targetX, float degrees);
/// Shrinks the whole button to nothing in 0.5 s (the collar is taken away).
std::unique_ptr<engine::FiniteTimeAction> shrinkAway();
/// 20 blinks every 10 s, forever.
std::unique_ptr<engine::Action> badgeBlink();

inline constexpr float kFlyOffHeight = 1300;
inline constexpr float kFlyOffSpeed = 700;

}  // namespace character_motions
