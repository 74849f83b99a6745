#pragma once

#include <functional>

namespace engine {
class Node;
}

/// The fryer screen's own notices besides the reward walk: characters gone after too long a
/// wait, and on the first visits the free twentyfold speed-up offer with its picture help.
/// The fryer screen composes one; its notices are children of the screen. Main thread only.
class FryerNotices {
 public:
  static constexpr const char* kOfferTag = "dialog_speedup20x";
  static constexpr const char* kMiniHelpTag = "dialog_mini_help";
  /// "UD_SPEED_UP" once the help closes.
  static constexpr int kOfferedSpeedUp = 20;

  /// `checkBoostTime`: the screen's boost check, run once the offered boost is stored.
  FryerNotices(engine::Node& screen, std::function<void()> checkBoostTime);
  FryerNotices(const FryerNotices&) = delete;
  FryerNotices& operator=(const FryerNotices&) = delete;

  /// Tells the player that characters left the fryer; one notice however many are gone.
  void showDialogCharacterDone();
  /// The free speed-up offer: its help button leads to the help pages and leaves the offer
  /// pending; its start button takes the offer and opens the picture help.
  void showSpeedup20x();
  /// Shows the offer while "UD_DIALOG_SPEEDUP_20" reads 1, as the fryer does when created.
  void showSpeedup20xIfPending();
  /// The picture help whose close button starts the twentyfold boost now.
  void showMiniHelp();

 private:
  void menuOfferHelp();
  void menuOfferStart();
  void menuMiniHelpClose();

  engine::Node& screen_;
  std::function<void()> checkBoostTime_;
};
