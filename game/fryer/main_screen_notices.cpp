#include "engine/log.h"
#include "fryer/main_screen.h"

RewardChainHooks Main::rewardChainHooks() {
  RewardChainHooks hooks;
  hooks.updateUI = [this] { updateUI(); };
  return hooks;
}

void Main::addApoint(const int& amount, bool noHistory) {
  rewardChain_.addApoint(amount, noHistory);
}

void Main::showSpeedup20x() { notices_.showSpeedup20x(); }

void Main::showDialogCharacterDone() { notices_.showDialogCharacterDone(); }

void Main::showDialogGetAPOINT() { videoNotice_.showDialogGetAPOINT(); }

// The lucky draw of every seventh login day comes with the milestone rewards.
void Main::showDialogLucky() { engine::log("fryer", "====lucky day"); }
