#pragma once

#include <cstdint>

/// The look of one notice the game shows in the dialog frame: where it sits, how dark its veil
/// is and the texts it shows (printf formats where the notice fills in a value).
struct NoticeLook {
  const char* tag;
  int zOrder;
  uint8_t dimAlpha;
  float bodyLineHeight;
  float bodyOffsetY;
  float bodySqueeze;
  const char* openSound;  ///< "" for none
  const char* title;
  const char* body;
};

/// Every notice of the reward chain and of the fryer and title screens, as data.
namespace notice_looks {

/// Level-up; the body takes the reward (%d). The mini-games lay it at their own z-order.
extern const NoticeLook kLevelUp;
/// Wallpaper at a level; the body takes the level milestone (%d).
extern const NoticeLook kLevelWallpaper;
/// Mini-game unlock; title and body take the mini-game number (%d).
extern const NoticeLook kMiniGameUnlock;
/// Wallpaper at an A-POINT balance; the body takes the balance shown ("7,777", %s).
extern const NoticeLook kApointWallpaper;
/// An award refused because the balance would pass its limit.
extern const NoticeLook kExceedLimit;
/// Thanks for a watched video; the amount is not shown.
extern const NoticeLook kVideoReward;
/// Characters left the fryer after too long a wait.
extern const NoticeLook kCharactersGone;

}  // namespace notice_looks
