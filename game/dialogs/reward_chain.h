#pragma once

#include "dialogs/alert_dialog_setup.h"
#include "dialogs/reward_chain_options.h"
#include "engine/node_handle.h"

#include <functional>
#include <string>
#include <vector>

class AlertDialog;
class MilestoneNotices;

namespace engine {
class Node;
}

/// What the screen that owns a reward chain lends it.
struct RewardChainHooks {
  /// Refreshes the screen's counters; called after every credit and every unlock.
  std::function<void()> updateUI;
  /// The fryer's milestone notices; without them their checks are passed over.
  MilestoneNotices* milestones = nullptr;
  /// Leaves the screen; the mini-games' chain calls it when it has run out.
  std::function<void()> leaveScreen;
};

/// The one entry for every A-POINT gain on a screen and the walk of notices that follows it:
/// the credit through the Wallet (refused whole at the balance limit), then the first due notice of
/// the screen's checks; each notice's OK credits a further amount or walks again, so notices come
/// one at a time, each waiting for its OK.
///
/// At most one notice of the chain is open at a time. A credit that arrives while one is
/// open (a video reward, say) is booked at once, and its walk waits until the open notice and
/// its follow-up are done, so nothing is lost and nothing is stacked.
///
/// The screen composes one as a member; the notices are children of the screen and go with
/// it. Main thread only.
class RewardChain {
 public:
  RewardChain(engine::Node& screen, RewardChainOptions options, RewardChainHooks hooks);
  RewardChain(const RewardChain&) = delete;
  RewardChain& operator=(const RewardChain&) = delete;

  /// The layer whose touch listeners pause while a notice is open (the fryer's swipe layer).
  void setSwipeLayer(engine::NodeHandle swipeLayer) { swipeLayer_ = swipeLayer; }

  // --- The entry and the walk. --------------------------------------------------------------
  /// Ignores amounts below 1; refuses an amount that would reach the limit (when the screen
  /// has one) with the limit notice; otherwise credits it and walks. True when credited.
  bool addApoint(const int& amount, bool noHistory);
  /// Credits without the limit test (to the history too unless `noHistory`), refreshes the
  /// counters and opens the first due notice.
  void checkIfCanShowDilogWithNewEvent(const int& amount, bool noHistory);
  /// Looks for the next due notice, crediting nothing: what an OK does to carry on.
  void walk();

  // --- The notices of the chain. ------------------------------------------------------------
  /// Level-up; only `newLevel` is used. OK credits its reward.
  void openLevelupReward(const int& level, const int& newLevel);
  /// Wallpaper of the LEVEL's milestone, when still locked. OK unlocks it and the lower ones.
  void openWallpaperUnlock(const int& level);
  /// Unlocks the mini-game of the LEVEL as it opens, when still locked.
  void openMiniGameDialog(const int& level);
  /// Wallpaper for the balance held, when one is due.
  void showDialogUnlockWallpaperAfterReachApoint(const int& balance);
  /// The award of `amount` was refused; OK only closes.
  void showDialogExceedLimitPoint(const int& amount);

  // --- For notices built elsewhere (milestones). -------------------------------------------
  /// Opens `setup` as a notice of this chain: laid over the swipe layer like the others, held
  /// as the open notice, and once its OK has run, any walk that waited is made. Null when a
  /// notice of that tag is already open.
  AlertDialog* openNotice(AlertDialogSetup setup);
  /// Counts `notice` (a picture notice) as the open notice for as long as it lives.
  void holdWhileShown(engine::Node& notice);
  /// True while a notice of this chain is open.
  bool isShowingNotice();
  engine::NodeHandle swipeLayer() const { return swipeLayer_; }
  const RewardChainOptions& options() const { return options_; }

 private:
  void credit(int amount, bool noHistory, bool afterLevelUp);
  void runWalk(bool afterLevelUp);
  bool runCheck(WalkCheck check);
  void runOut(bool afterLevelUp);
  void openLevelNoticesTogether(int level);
  void showMiniGameNotice(int number);
  void afterMiniGameNotice();
  void carryOn();
  void afterNotice();
  void refreshCounters();

  engine::Node& screen_;
  RewardChainOptions options_;
  RewardChainHooks hooks_;
  engine::NodeHandle swipeLayer_;
  std::vector<engine::NodeHandle> openNotices_;
  /// A LEVEL reached by a credit whose level-up notice has not been shown yet.
  int owedLevel_ = 0;
  /// A walk was held back by an open notice.
  bool walkOwed_ = false;
};
