#pragma once

/// The marks of GameManager's three interstitial counters. Reaching a mark asks the host for a
/// full-screen ad (`setAd(3)`) and starts that count again from 0.
class InterstitialAds {
 public:
  InterstitialAds() = delete;

  static constexpr int kFryerReturnsMark = 4;    ///< counter 1 equals it
  static constexpr int kMiniGamePlaysAbove = 2;  ///< counter 2 above it: every 3rd play
  static constexpr int kSeedsPutAbove = 74;      ///< counter 3 above it: every 75th seed

  /// Counter 1 + 1: the fryer screen's back button, before the title screen is created.
  static void countFryerBackPress();
  /// The title screen, when it is created: the ad once counter 1 has reached its mark.
  static void checkOnTitleScreenCreated();
  /// Counter 2 + 1 at the end of a mini-game play that paid a bonus, then its test.
  static void countMiniGameBonusPlay();
  /// Counter 3 + 1 for a seed put into a fryer slot, then its test.
  static void countSeedPut();
};
