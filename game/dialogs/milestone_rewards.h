#pragma once

#include "dialogs/milestone_notices.h"

#include <functional>
#include <vector>

class RewardChain;

namespace engine {
class Node;
}

/// The fryer's milestone notices, opened by its reward walk when a count sits on a milestone:
/// the scrolling percentage banner and the A-POINT reward of a collection milestone, the
/// A-POINT reward of every 500 characters made, and the wallpapers of the characters-made
/// and collection milestones. Each notice keeps its milestone from coming back by storing the
/// count in its "UD_CHECK_CURRENT_..." marker: the banner as it starts, the others on OK.
///
/// The fryer screen composes one beside its chain and lends it to the chain as its milestone
/// notices; the chain may be built after this (it is reached only once a notice opens).
/// Notices are children of the screen. Main thread only.
class MilestoneRewards : public MilestoneNotices {
 public:
  static constexpr const char* kBigAlertTag = "showBigAlert";
  static constexpr int kBigAlertZOrder = 106;
  static constexpr float kBigAlertSeconds = 3;
  /// How far the banner travels from the right edge.
  static constexpr float kBigAlertTravel = -1300;
  static constexpr int kCollectionReward = 100;
  static constexpr int kCollectionCompleteReward = 500;
  static constexpr int kCharacterCountReward = 200;

  /// `updateUI`: refreshes the screen's counters after a wallpaper is unlocked.
  MilestoneRewards(engine::Node& screen, RewardChain& chain, std::function<void()> updateUI);
  MilestoneRewards(const MilestoneRewards&) = delete;
  MilestoneRewards& operator=(const MilestoneRewards&) = delete;

  /// The collection's percentage scrolls across the screen for 3 s, untouchable; then the
  /// walk goes on. Nothing when the banner is already running.
  void showBigAlert() override;
  /// 100 A-POINT for each tenth of the book, 500 for the whole book.
  void showDialogCollectionReward() override;
  /// 200 A-POINT for every 500 characters made.
  void showDialogFrydleReward() override;
  /// The wallpapers of the characters-made milestone reached, and those below it.
  void showDialogUnlockWallpaperSinceReachAmerican() override;
  /// The wallpapers of the collection milestone reached, and those below it.
  void showDialogUnlockWallpaperSinceReachCollection() override;

 private:
  void endBigAlert();
  void unlockAndWalk(const std::vector<int>& elements);

  engine::Node& screen_;
  RewardChain& chain_;
  std::function<void()> updateUI_;
};
