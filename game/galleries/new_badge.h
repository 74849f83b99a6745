#pragma once

#include "engine/sprite.h"

#include <memory>

/// The "new" mark of a character made but not yet looked at, blinking forever.
namespace new_badge {

inline constexpr const char* kPicture = "new.png";
inline constexpr const char* kName = "new_badge";
/// 20 blinks in every 10 seconds.
inline constexpr float kBlinkSeconds = 10;
inline constexpr int kBlinks = 20;

std::unique_ptr<engine::Sprite> create();

}  // namespace new_badge
