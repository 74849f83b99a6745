#pragma once

// What the title screen says: its dialogs and its log lines.
namespace TitleText {

inline constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";

// The mini-game choice.
inline constexpr const char* kChoiceTitle = "ミニゲーム選択";
inline constexpr const char* kChoiceBody = "どちらのミニゲームをプレイしますか？";

// The two wallpaper gifts only the title screen gives.
inline constexpr const char* kGiftTitle = "壁紙プレゼント！";
inline constexpr const char* kMiniGamesPlayedBody =
    "ミニゲーム(1)と(2)をプレイしていただいたので、\n壁紙をプレゼントさせていただきます！ "
    "\nタイトル画面”壁紙”で御確認ください。";
inline constexpr const char* kOfficialPageBody =
    "公式ページを御覧いただいたので、\n壁紙をプレゼントさせていただきます！\nタイトル画面”壁紙”"
    "で御確認ください。";

// Log lines.
inline constexpr const char* kLogTag = "TitleScene";
inline constexpr const char* kNewsAfterLeaving =
    "========1receive respone, but this scene is replaced by other scene";
inline constexpr const char* kNewsFailed = "response failed";
inline constexpr const char* kNewsErrorPrefix = "error buffer: ";
inline constexpr const char* kNewsMarkerPrefix = "===";
inline constexpr const char* kVideoLoaded = "========TitleScene:video load complete";
inline constexpr const char* kVideoWatched = "========TitleScene:video play complete";
inline constexpr const char* kVideoNotWatched = "========TitleScene:video play not complete";

}  // namespace TitleText
