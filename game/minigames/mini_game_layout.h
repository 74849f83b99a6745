#pragma once

#include "engine/geometry.h"

// Where the pieces of a mini-game screen lie, in design points, and their pictures.
namespace MiniGameLayout {

inline constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";
inline constexpr engine::Color3B kTextColour{0, 0, 0};

inline constexpr const char* kCloseOff = "close_off.png";
inline constexpr const char* kCloseOn = "close_on.png";
inline constexpr engine::Vec2 kClose{586, 992};
inline constexpr int kCloseZ = 1;

inline constexpr const char* kScoreFrame = "count.png";
inline constexpr engine::Vec2 kScoreFrameAt{446, 892};
inline constexpr engine::Vec2 kScoreAt{546, 870};
inline constexpr float kScoreSize = 54;

inline constexpr engine::Vec2 kTitleAt{320, 994};

inline constexpr const char* kHighScoreFrame = "highscore.png";
inline constexpr engine::Vec2 kHighScoreFrameAt{52, 1018};
inline constexpr engine::Vec2 kHighScoreAt{50, 970};
inline constexpr float kHighScoreSize = 46;

inline constexpr const char* kTimeFrame = "time.png";
inline constexpr engine::Vec2 kTimeFrameAt{76, 892};
inline constexpr engine::Vec2 kTimeAt{146, 870};
inline constexpr float kTimeSize = 54;

inline constexpr const char* kBottomStrip = "banner.png";

inline constexpr int kBoardZ = 1;
/// The count-down picture lies over the (still hidden) board.
inline constexpr int kCountDownZ = 2;
inline constexpr engine::Vec2 kCountDownAt{320, 566};
inline constexpr engine::Vec2 kStartCentre{320, 568};
inline constexpr float kStartEntersFromX = 940;
inline constexpr engine::Vec2 kStartLeavesTo{-300, 568};

/// Tutorial, end and close dialogs, and the marks over a finished board.
inline constexpr int kDialogZ = 5;
inline constexpr uint8_t kDialogDim = 100;
inline constexpr float kDialogStretch = 6;
inline constexpr float kDialogLineHeight = 40;
inline constexpr float kDialogBodyOffsetY = 35;
inline constexpr engine::Vec2 kMarkAt{320, 566};

}  // namespace MiniGameLayout
