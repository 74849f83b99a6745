#pragma once

#include "engine/geometry.h"

#include <span>

class TitleScene;

/// Where the title screen's pieces sit. Positions in the container are x and the height above
/// the background's bottom edge B (its top edge is fixed, so B follows the picture's height).
namespace TitleLayout {

inline constexpr const char* kBackground = "title_back_01.png";
/// The background's top edge, anchored at its middle.
inline constexpr engine::Vec2 kBackgroundTop{320, 1060};
inline constexpr const char* kBanner = "banner.png";
inline constexpr int kBannerZ = 3;
inline constexpr int kContainerZ = 2;

/// When a picture of the container shows.
enum class Shown { Always, Hidden, WhenCollectionComplete, WhenWallpapersComplete };
/// A picture of the container; `name` may be null.
struct Picture {
  const char* file;
  const char* name;
  engine::Vec2 aboveBottom;
  int zOrder;
  Shown shown;
};
/// A button of the container: its pictures, node name, place and handler. `sound`, when not
/// null, is played before the handler runs.
struct Button {
  const char* normal;
  const char* pressed;
  const char* name;
  engine::Vec2 aboveBottom;
  void (TitleScene::*handler)();
  const char* sound;
};

/// In drawing order, which the buttons follow.
std::span<const Picture> pictures();
std::span<const Button> buttons();

// Counters: the count right-aligned against its frame's centre, the total beside it.
inline constexpr float kCountSize = 24;
inline constexpr float kTotalSize = 18;
inline constexpr engine::Vec2 kCollectedCountAt{128, 102};
inline constexpr engine::Vec2 kCollectionTotalAt{146, 98};
inline constexpr engine::Vec2 kWallpaperCountAt{320, 102};
inline constexpr engine::Vec2 kWallpaperTotalAt{336, 98};
/// LEVEL and title, on one line above the counter frames, from the left; the word LEVEL is
/// on the background's plate, left of the number.
inline constexpr engine::Vec2 kLevelAt{112, 160};
inline constexpr engine::Vec2 kTitleAt{190, 160};

// The pictures that move in while the buttons wait (seconds, on the screen itself).
inline constexpr const char* kFigure = "title_back_02.png";
inline constexpr engine::Vec2 kFigureStart{640, -300};
inline constexpr engine::Vec2 kFigureAboveBottom{244, 312};
inline constexpr float kFigureDelay = 1.0f;
inline constexpr float kFigureMove = 0.8f;
inline constexpr const char* kLogo = "title_logo_01.png";
inline constexpr engine::Vec2 kLogoAboveBottom{320, 712};
inline constexpr float kLogoGrow = 0.8f;
inline constexpr const char* kSubLogo = "title_logo_02.png";
inline constexpr engine::Vec2 kSubLogoAboveBottom{352, 608};
inline constexpr float kSubLogoDelay = 0.8f;
inline constexpr float kSubLogoGrow = 0.8f;

/// The start button's endless pulse: down to 0.8 and back to 0.99, half a second each way.
inline constexpr float kPulseHalf = 0.5f;
inline constexpr float kPulseSmall = 0.8f;
inline constexpr float kPulseLarge = 0.99f;

/// The buttons, music and ads wait this long after the screen is built.
inline constexpr float kButtonsDelay = 2.3f;

}  // namespace TitleLayout
