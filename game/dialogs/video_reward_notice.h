#pragma once

#include <functional>

class RewardChain;

namespace engine {
class Node;
}

/// The thank-you notice after a watched rewarded video, on the fryer and title screens. The
/// video's A-POINT is kept until the notice's OK credits it through the screen's reward chain,
/// to the balance only (not the history). Main thread only: the bridge hands host results to
/// the game thread before they reach the screen.
class VideoRewardNotice {
 public:
  /// `hideVideoButtons`: hides what can start another video (the open point shop's button and,
  /// on the title screen, its own).
  VideoRewardNotice(engine::Node& screen, RewardChain& chain,
                    std::function<void()> hideVideoButtons);
  VideoRewardNotice(const VideoRewardNotice&) = delete;
  VideoRewardNotice& operator=(const VideoRewardNotice&) = delete;

  /// The host reports a video watched to the end, worth `amount`: opens the notice, gives the
  /// music its stored volume back and hides the video buttons. A second report before OK adds
  /// its amount to the open notice instead of stacking another.
  void videoWatched(int amount);
  /// Opens the notice for the amount kept.
  void showDialogGetAPOINT();
  /// The A-POINT waiting for the notice's OK.
  int keptAmount() const { return kept_; }

 private:
  void credit();

  engine::Node& screen_;
  RewardChain& chain_;
  std::function<void()> hideVideoButtons_;
  int kept_ = 0;
};
