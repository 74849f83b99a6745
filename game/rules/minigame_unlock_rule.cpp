/*
 * Applies the same two level thresholds to both statuses, so the yes-or-no answer is true exactly
 * when the owed number is not 0.
 */
#include "rules/minigame_unlock_rule.h"

namespace rules {

bool isMinigameUnlockDue(int level, int miniGame1Status, int miniGame2Status) {
  if (level < kMiniGame1Level) return false;
  if (miniGame1Status == 0) return true;
  return level >= kMiniGame2Level && miniGame2Status == 0;
}

int miniGameOwed(int level, int miniGame1Status, int miniGame2Status) {
  if (level >= kMiniGame2Level) {
    // At LEVEL 20 with both statuses 0 the answer is 2, then 1 once status 2 is set.
    if (miniGame2Status == 0) return 2;
    return miniGame1Status == 0 ? 1 : 0;
  }
  return level >= kMiniGame1Level && miniGame1Status == 0 ? 1 : 0;
}

}  // namespace rules
