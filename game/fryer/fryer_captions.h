#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <string>

/// Short-lived texts over the fryer that only show what happened; they take no touches and
/// change nothing that is stored or credited.
namespace fryer_captions {

/// Above the characters and the swipe layer, below the item panel and every dialog.
inline constexpr int kZOrder = 2;
inline constexpr float kRewardSeconds = 0.9f;
inline constexpr float kTimeLeftSeconds = 1.5f;

/// "+N" rising from `from` to `to` (the A-POINT counter) and fading as it arrives.
void showReward(engine::Node& screen, engine::Vec2 from, engine::Vec2 to, int amount);

/// "あと12分" on a dark plate just above `at` for a moment; a newer one for the same slot
/// takes the place of the one still shown.
void showTimeLeft(engine::Node& screen, engine::Vec2 at, int slot, long secondsLeft);

/// "あとN分" with the minutes rounded up, "あとN秒" in the last minute; never below 1 s.
std::string timeLeftText(long secondsLeft);

}  // namespace fryer_captions
