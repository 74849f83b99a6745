#pragma once

// The texts of the dialogs that end a mini-game.
namespace MiniGameText {

inline constexpr const char* kNoBonusTitle = "ボーナスなし";
inline constexpr const char* kNoBonusBody =
    "残念ながらミニゲームでボーナスを獲\n得することができませんでした。";
inline constexpr const char* kBonusTitle = "ボーナス獲得！";
/// With the bonus.
inline constexpr const char* kBonusBody =
    "ミニゲームが終了しました。ボー\nナスとして %dA-POINTプレゼン\nトさせていただきます！";
/// The close button's dialog: the same words as the end without a bonus, broken elsewhere.
inline constexpr const char* kClosedBody =
    "残念ながらミニゲームでボーナスを獲得\nすることができませんでした。";

}  // namespace MiniGameText
