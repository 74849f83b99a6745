#pragma once

namespace engine {
class Node;
}

/// What makes a big moment look big, laid on its notice: it takes no touches, changes
/// nothing stored and goes with the notice when the notice closes.
namespace celebration {

inline constexpr const char* kLevelName = "celebration_level";
inline constexpr const char* kTitleName = "celebration_title";
inline constexpr const char* kBurstName = "celebration_burst";

/// Above the level-up notice's frame: the new LEVEL popping in, the new title when the
/// LEVEL brought one, and a burst of confetti.
void decorateLevelUp(engine::Node& notice, int newLevel);

/// A smaller burst over a milestone notice's frame (collection rewards, wallpapers).
void decorateMilestone(engine::Node& notice);

}  // namespace celebration
