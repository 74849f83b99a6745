#pragma once

#include <vector>

/// The checks of the reward walk. A walk runs the action of the first check whose condition
/// holds and ends there, whether or not that action shows a notice.
enum class WalkCheck {
  LevelUp,                  ///< the credit raised the LEVEL
  BigAlert,                 ///< collection percentage banner due
  CollectionReward,         ///< collection reward due
  CharacterCountReward,     ///< characters-made reward due
  LevelWallpaper,           ///< wallpaper of the LEVEL still locked
  MiniGameUnlock,           ///< a mini-game of the LEVEL still locked
  ApointWallpaper,          ///< the balance is above 7,776
  CharacterCountWallpaper,  ///< characters-made wallpaper due
  CollectionWallpaper,      ///< collection wallpaper due
};

/// How one screen's copy of the reward chain differs from the others: which checks it walks,
/// whether the balance limit applies, where its notices lie and how a run of notices ends.
struct RewardChainOptions {
  /// Walked in this order.
  std::vector<WalkCheck> checks;
  /// An award that would lift the balance to 10,000,000 or more is refused whole.
  bool limitTest = true;
  /// The mini-games' ending: once the level-ups have run out, the mini-game and level
  /// wallpaper notices open together (the wallpaper on top), and the screen is left when the
  /// last notice closes, or at once when there is none to show.
  bool leavesScreenAtEnd = false;
  int levelUpZOrder = 101;
  int levelWallpaperZOrder = 101;
  int miniGameZOrder = 101;

  /// The fryer: all nine checks, with the limit.
  static RewardChainOptions fryer();
  /// The title screen: level-up, level wallpaper, mini-game and A-POINT wallpaper checks.
  static RewardChainOptions title();
  /// The mini-games: level-ups only, no limit, and the screen is left at the end.
  static RewardChainOptions miniGame();
};
