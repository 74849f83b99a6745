#pragma once

/// What one mini-game screen has of its own in the frame both share.
struct MiniGameVariant {
  /// Class name of the screen.
  const char* screenName;
  const char* titleImage;
  /// Best score ever, stored when beaten.
  const char* highScoreKey;
  /// Set to 1 as soon as the screen opens; the title screen reads it.
  const char* playedKey;
  const char* tutorialTitle;
  const char* tutorialBody;
};

namespace mini_game_variants {

extern const MiniGameVariant kSpotDiff;
extern const MiniGameVariant kPair;

}  // namespace mini_game_variants
