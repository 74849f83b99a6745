#pragma once

/// The fryer's milestone notices that the reward walk opens when their milestone is due: the
/// collection banner, the collection and character-count rewards and the character-count and
/// collection wallpapers. The screen that owns them implements this; each notice opens through
/// the chain (RewardChain::openNotice or holdWhileShown) and continues it from its OK.
class MilestoneNotices {
 public:
  virtual ~MilestoneNotices() = default;
  virtual void showBigAlert() = 0;
  virtual void showDialogCollectionReward() = 0;
  virtual void showDialogFrydleReward() = 0;
  virtual void showDialogUnlockWallpaperSinceReachAmerican() = 0;
  virtual void showDialogUnlockWallpaperSinceReachCollection() = 0;
};
