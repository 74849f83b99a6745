/*
 * Passes reward and notice requests of the main screen on to its member objects; whether the
 * latest award was credited is kept for afterCharacterTouched, which reads and clears it.
 */
#include "fryer/main_screen.h"

RewardChainHooks Main::rewardChainHooks() {
  RewardChainHooks hooks;
  hooks.updateUI = [this] { updateUI(); };
  // Reached only once a notice opens, after every member is built.
  hooks.milestones = &milestones_;
  return hooks;
}

void Main::addApoint(const int& amount, bool noHistory) {
  lastAwardCredited_ = rewardChain_.addApoint(amount, noHistory);
}

void Main::showSpeedup20x() { notices_.showSpeedup20x(); }

void Main::showDialogCharacterDone() { notices_.showDialogCharacterDone(); }

void Main::showDialogGetAPOINT() { videoNotice_.showDialogGetAPOINT(); }

void Main::showDialogLucky() { lucky_.showDialogLucky(); }
