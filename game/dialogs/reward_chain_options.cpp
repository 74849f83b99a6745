/*
 * Builds the three presets that tell a reward chain which checks to walk and how to end. Each
 * starts from the defaults (limit on, screen kept, notices at z-order 101) and sets only what
 * differs.
 */
#include "dialogs/reward_chain_options.h"

RewardChainOptions RewardChainOptions::fryer() {
  RewardChainOptions options;
  options.checks = {WalkCheck::LevelUp,
                    WalkCheck::BigAlert,
                    WalkCheck::CollectionReward,
                    WalkCheck::CharacterCountReward,
                    WalkCheck::LevelWallpaper,
                    WalkCheck::MiniGameUnlock,
                    WalkCheck::ApointWallpaper,
                    WalkCheck::CharacterCountWallpaper,
                    WalkCheck::CollectionWallpaper};
  return options;
}

RewardChainOptions RewardChainOptions::title() {
  RewardChainOptions options;
  options.checks = {WalkCheck::LevelUp, WalkCheck::LevelWallpaper, WalkCheck::MiniGameUnlock,
                    WalkCheck::ApointWallpaper};
  return options;
}

RewardChainOptions RewardChainOptions::miniGame() {
  RewardChainOptions options;
  options.checks = {WalkCheck::LevelUp};
  options.limitTest = false;
  options.leavesScreenAtEnd = true;
  // Level-up lies above wallpaper and wallpaper above mini-game, so the pair opened together after
  // a level-up is answered from the wallpaper down.
  options.levelUpZOrder = 103;
  options.levelWallpaperZOrder = 102;
  options.miniGameZOrder = 101;
  return options;
}
