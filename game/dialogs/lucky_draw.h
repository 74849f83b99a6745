#pragma once

class RewardChain;

namespace engine {
class Node;
}

/// The lucky day: every seventh day of play the fryer shows a lucky picture; a tap on it draws
/// an amount of A-POINT (10 to 500, mostly 50) and a notice gives it through the reward chain.
/// The swipe layer stays live meanwhile. The fryer screen composes one; its notices are
/// children of the screen. Main thread only.
class LuckyDraw {
 public:
  static constexpr const char* kPictureTag = "showDialogLucky";
  static constexpr int kPictureZOrder = 106;

  LuckyDraw(engine::Node& screen, RewardChain& chain);
  LuckyDraw(const LuckyDraw&) = delete;
  LuckyDraw& operator=(const LuckyDraw&) = delete;

  /// The lucky picture, at most one at a time; a tap on it opens the amount notice.
  void showDialogLucky();
  /// Draws the amount and opens its notice; OK credits it (counting toward the LEVEL).
  void showDialogLuckyGetPoint();

  /// An amount drawn from the engine's shared random engine.
  static int drawAmount();

 private:
  void menuLucky();

  engine::Node& screen_;
  RewardChain& chain_;
};
