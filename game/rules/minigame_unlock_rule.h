#pragma once

namespace rules {

inline constexpr int kMiniGame1Level = 10;
inline constexpr int kMiniGame2Level = 20;

/// Whether reaching `level` still owes the player a mini-game: mini-game 1 from LEVEL 10,
/// mini-game 2 from LEVEL 20. A status is 0 while its mini-game is locked.
bool isMinigameUnlockDue(int level, int miniGame1Status, int miniGame2Status);

/// The mini-game (1 or 2) whose unlock notice `level` still owes, or 0. From LEVEL 20
/// mini-game 2 comes first; mini-game 1 is still owed there when its notice was never taken.
int miniGameOwed(int level, int miniGame1Status, int miniGame2Status);

}  // namespace rules
