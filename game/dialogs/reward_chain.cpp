// The reward chain. Sections: the entry and the walk over the screen's checks; the notices the
// walk opens with their follow-ups; holding one notice at a time.
#include "dialogs/reward_chain.h"

#include "dialogs/alert_dialog.h"
#include "dialogs/apoint_wallpaper_table.h"
#include "dialogs/celebration.h"
#include "dialogs/milestone_notices.h"
#include "dialogs/notice_looks.h"
#include "dialogs/notice_setup.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/node.h"
#include "model/wallet.h"
#include "rules/level_wallpaper_table.h"
#include "rules/minigame_unlock_rule.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr const char* kLogTag = "RewardChain";
constexpr int kNoMiniGame = 0;

engine::KvStore& store() { return engine::KvStore::shared(); }

int balance() { return Wallet::balance(); }

std::vector<int32_t> wallpaperStatuses() {
  return Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
}

void unlockWallpapers(const std::vector<int>& elements) {
  for (int element : elements) Utils::unlockWallpaper(element);
}

/// The mini-game a LEVEL still owes, or kNoMiniGame (the screen may have been left while a
/// notice was open).
int miniGameOwed(int level) {
  return rules::miniGameOwed(level, store().getInt(StoreKey::kMiniGame1Status, 0),
                             store().getInt(StoreKey::kMiniGame2Status, 0));
}

// Any number but 1 gets the second mini-game's key, so callers must rule out kNoMiniGame first, as
// openMiniGameDialog does.
const char* miniGameStatusKey(int number) {
  return number == 1 ? StoreKey::kMiniGame1Status : StoreKey::kMiniGame2Status;
}

}  // namespace

RewardChain::RewardChain(engine::Node& screen, RewardChainOptions options, RewardChainHooks hooks)
    : screen_(screen), options_(std::move(options)), hooks_(std::move(hooks)) {}

// --- The entry and the walk. ------------------------------------------------------------------

bool RewardChain::addApoint(const int& amount, bool noHistory) {
  // False, here and at the limit, means nothing was booked and no walk was started. True says only
  // that the amount was credited; its walk may still be waiting.
  if (amount < 1) return false;
  if (options_.limitTest && Wallet::refuses(amount)) {
    showDialogExceedLimitPoint(amount);
    return false;
  }
  credit(amount, noHistory, false);
  return true;
}

void RewardChain::checkIfCanShowDilogWithNewEvent(const int& amount, bool noHistory) {
  credit(amount, noHistory, false);
}

// Goes through credit with nothing to book, so it gets the same test for an open notice as a real
// gain: the walk runs now or is marked as owed.
void RewardChain::walk() { credit(0, false, false); }

void RewardChain::credit(int amount, bool noHistory, bool afterLevelUp) {
  const Wallet::Credit credited = Wallet::credit(amount, noHistory);
  refreshCounters();

  // The LEVEL comes from the history, not the balance, so an amount kept out of the history raises
  // no LEVEL. Rises that come before the notice collapse into the highest: going from 4 to 5 and
  // then to 6 leaves owedLevel_ at 6 and opens one notice.
  const int newLevel = Utils::getLevelFromPoint(credited.historyAfter);
  if (newLevel > Utils::getLevelFromPoint(credited.historyBefore)) {
    owedLevel_ = std::max(owedLevel_, newLevel);
  }
  if (isShowingNotice()) {
    // owedLevel_ is already set, so the later walk still finds the level-up; afterNotice makes
    // that walk once no notice is left.
    walkOwed_ = true;
    return;
  }
  runWalk(afterLevelUp);
}

void RewardChain::runWalk(bool afterLevelUp) {
  // Cleared before the checks, because the loop returns as soon as one holds; a credit booked
  // under the notice it opens sets the flag again.
  walkOwed_ = false;
  for (WalkCheck check : options_.checks) {
    if (runCheck(check)) return;
  }
  runOut(afterLevelUp);
}

bool RewardChain::runCheck(WalkCheck check) {
  const int level = Utils::getLevel();
  MilestoneNotices* milestones = hooks_.milestones;
  switch (check) {
    case WalkCheck::LevelUp: {
      if (owedLevel_ == 0) return false;
      // Emptied before the notice opens, so the level-up is shown once and the reward credited by
      // its OK can owe a further LEVEL afresh.
      const int reached = std::exchange(owedLevel_, 0);
      openLevelupReward(reached - 1, reached);
      return true;
    }
    case WalkCheck::BigAlert:
      if (milestones == nullptr || !Utils::checkIfCanDisplayBigAlertAfterReachCollection()) {
        return false;
      }
      milestones->showBigAlert();
      return true;
    case WalkCheck::CollectionReward:
      if (milestones == nullptr || !Utils::checkIfCanUnlockRewardAfterReachCollection()) {
        return false;
      }
      milestones->showDialogCollectionReward();
      return true;
    case WalkCheck::CharacterCountReward:
      if (milestones == nullptr || !Utils::checkIfCanUnlockRewardAfterReachFrydle()) return false;
      milestones->showDialogFrydleReward();
      return true;
    case WalkCheck::LevelWallpaper:
      if (!Utils::checkIfCanUnlockWallpaperAfterReachLevel(level)) return false;
      openWallpaperUnlock(level);
      return true;
    case WalkCheck::MiniGameUnlock:
      if (!Utils::checkIfCanUnlockMinigame(level)) return false;
      openMiniGameDialog(level);
      return true;
    case WalkCheck::ApointWallpaper:
      // Holds while the balance stays above 7,776, so the checks after it wait till then.
      if (balance() <= 7776) return false;
      showDialogUnlockWallpaperAfterReachApoint(balance());
      return true;
    case WalkCheck::CharacterCountWallpaper:
      if (milestones == nullptr || !Utils::checkIfCanUnlockWallpaperAfterReachFrydle()) {
        return false;
      }
      milestones->showDialogUnlockWallpaperSinceReachAmerican();
      return true;
    case WalkCheck::CollectionWallpaper:
      if (milestones == nullptr || !Utils::checkIgCanUnlockWallpaperAfterReachCollection()) {
        return false;
      }
      milestones->showDialogUnlockWallpaperSinceReachCollection();
      return true;
  }
  return false;
}

void RewardChain::runOut(bool afterLevelUp) {
  // Reached when no check held. Without this return a screen that stays would go on to carryOn,
  // which walks again, runs out again and so recurses without end.
  if (!options_.leavesScreenAtEnd) return;
  if (afterLevelUp) {
    openLevelNoticesTogether(Utils::getLevel());
  } else {
    carryOn();
  }
}

void RewardChain::openLevelNoticesTogether(int level) {
  // Both tests are taken before a notice opens: showMiniGameNotice changes the stored status, and
  // the last line must know what was due beforehand. With neither due, carryOn can leave the
  // screen at once.
  const bool miniGame = miniGameOwed(level) != kNoMiniGame;
  const bool wallpaper = Utils::checkIfCanUnlockWallpaperAfterReachLevel(level);
  if (miniGame) openMiniGameDialog(level);
  if (wallpaper) openWallpaperUnlock(level);
  if (!miniGame && !wallpaper) carryOn();
}

// --- The notices. -----------------------------------------------------------------------------

void RewardChain::openLevelupReward(const int& /*level*/, const int& newLevel) {
  const int reward = Utils::getRewardLevelUp(newLevel);
  const NoticeLook& look = notice_looks::kLevelUp;
  AlertDialogSetup setup = noticeSetup(look, look.title, fillIn(look.body, reward), [this, reward] {
    // The mini-games credit the reward as it is, without the limit.
    if (options_.leavesScreenAtEnd) {
      // The true marks this walk as following a level-up, so runOut opens the LEVEL's other
      // notices when no check holds. If the reward itself lifts the LEVEL, the LevelUp check opens
      // the next level-up notice first.
      credit(reward, false, true);
    } else {
      addApoint(reward, false);
    }
  });
  setup.zOrder = options_.levelUpZOrder;
  if (AlertDialog* shown = openNotice(std::move(setup))) {
    celebration::decorateLevelUp(*shown, newLevel);
  }
}

void RewardChain::openWallpaperUnlock(const int& level) {
  const auto wallpaper = rules::levelWallpaperFor(level);
  if (!wallpaper || wallpaperStatuses()[static_cast<std::size_t>(wallpaper->element)] != 0) return;
  const NoticeLook& look = notice_looks::kLevelWallpaper;
  AlertDialogSetup setup =
      noticeSetup(look, look.title, fillIn(look.body, wallpaper->milestone), [this, level] {
        // The lambda holds its own copy of level, so the OK can run after the caller's variable is
        // gone. The unlock comes before carryOn, whose walk would otherwise find the same
        // wallpaper still locked.
        unlockWallpapers(rules::levelWallpaperElementsUpTo(level));
        refreshCounters();
        carryOn();
      });
  setup.zOrder = options_.levelWallpaperZOrder;
  if (AlertDialog* shown = openNotice(std::move(setup))) celebration::decorateMilestone(*shown);
}

void RewardChain::openMiniGameDialog(const int& level) {
  const int number = miniGameOwed(level);
  if (number != kNoMiniGame) showMiniGameNotice(number);
}

void RewardChain::showMiniGameNotice(int number) {
  // Stored as the notice opens: the mini-game is the player's even if the screen goes first.
  store().setInt(miniGameStatusKey(number), 1);
  const NoticeLook& look = notice_looks::kMiniGameUnlock;
  AlertDialogSetup setup = noticeSetup(look, fillIn(look.title, number), fillIn(look.body, number),
                                       [this] { afterMiniGameNotice(); });
  setup.zOrder = options_.miniGameZOrder;
  openNotice(std::move(setup));
}

void RewardChain::afterMiniGameNotice() {
  refreshCounters();
  // On a screen that keeps walking, mini-game 1 may still be locked when the notice just closed
  // was for mini-game 2. Its notice is then asked for next, with the LEVEL that belongs to it;
  // otherwise the chain carries on.
  if (!options_.leavesScreenAtEnd && store().getInt(StoreKey::kMiniGame1Status, 0) == 0) {
    openMiniGameDialog(rules::kMiniGame1Level);
  } else {
    carryOn();
  }
}

void RewardChain::showDialogUnlockWallpaperAfterReachApoint(const int& held) {
  const auto wallpaper = apointWallpaperDue(held, wallpaperStatuses());
  if (!wallpaper) return;
  const NoticeLook& look = notice_looks::kApointWallpaper;
  AlertDialogSetup setup = noticeSetup(look, look.title, fillIn(look.body, wallpaper->shown),
                                       [this, unlocks = wallpaper->unlocks] {
                                         unlockWallpapers(unlocks);
                                         refreshCounters();
                                         carryOn();
                                       });
  if (AlertDialog* shown = openNotice(std::move(setup))) celebration::decorateMilestone(*shown);
}

void RewardChain::showDialogExceedLimitPoint(const int& amount) {
  engine::log(kLogTag, "====award refused at the A-POINT limit: " + std::to_string(amount));
  // The empty action is allowed: openNotice tests it before calling it and still runs afterNotice,
  // so a walk held back meanwhile is made.
  openNotice(noticeSetup(notice_looks::kExceedLimit, {}));
}

// --- Holding one notice at a time. ------------------------------------------------------------

AlertDialog* RewardChain::openNotice(AlertDialogSetup setup) {
  setup.pausedWhileOpen = swipeLayer_;
  // Each button's action is wrapped so that afterNotice runs behind it. In this order a follow-up
  // notice opened by the action is already counted, and a walk the action made has already cleared
  // walkOwed_, so no second walk starts on top.
  for (DialogButton& button : setup.buttons) {
    button.action = [this, action = std::move(button.action)] {
      if (action) action();
      afterNotice();
    };
  }
  AlertDialog* dialog = AlertDialog::open(screen_, std::move(setup));
  // Kept as a handle, not a pointer, because the notice may be destroyed in the meantime; the
  // handle then gives null and isShowingNotice drops it.
  if (dialog != nullptr) openNotices_.push_back(dialog->handle());
  return dialog;
}

// The notice must be a direct child of the screen, or the next isShowingNotice drops it as closed.
void RewardChain::holdWhileShown(engine::Node& notice) { openNotices_.push_back(notice.handle()); }

bool RewardChain::isShowingNotice() {
  // A closed notice is detached at once but lives on until the frame ends.
  std::erase_if(openNotices_, [this](engine::NodeHandle handle) {
    engine::Node* notice = handle.get();
    return notice == nullptr || notice->parent() != &screen_;
  });
  return !openNotices_.empty();
}

void RewardChain::carryOn() {
  // Where two notices were opened together, the first OK finds the other still showing and does
  // nothing here; the last one leaves the screen.
  if (!options_.leavesScreenAtEnd) {
    walk();
  } else if (!isShowingNotice() && hooks_.leaveScreen) {
    hooks_.leaveScreen();
  }
}

void RewardChain::afterNotice() {
  if (walkOwed_ && !isShowingNotice()) runWalk(false);
}

void RewardChain::refreshCounters() {
  if (hooks_.updateUI) hooks_.updateUI();
}
