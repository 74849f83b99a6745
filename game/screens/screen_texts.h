#pragma once

// What the screens around the fryer say: the connection check's notices, the title screen's
// dialogs and log lines, the credits' gift.
namespace ScreenText {

inline constexpr const char* kFont = "Gen Jyuu Gothic P.ttf";

// The connection screen and its error.
inline constexpr const char* kConnectErrorTitle = "通信エラー";
inline constexpr const char* kConnectErrorBody =
    "通信ができる状態ではないため、\nゲームをプレイすることができません。";
inline constexpr const char* kTransferTitle = "データ引き継ぎ";
inline constexpr const char* kTakingUnsettled =
    "引き継ぎの完了をサーバーで\n確認できませんでした。\n"
    "通信できる場所で\nもう一度お試しください。";
inline constexpr const char* kGameMoved =
    "このゲームのデータは別の端末に\n引き継がれました。\n"
    "この端末では新しくゲームを\nはじめます。";

// The title screen's mini-game choice.
inline constexpr const char* kChoiceTitle = "ミニゲーム選択";
inline constexpr const char* kChoiceBody = "どちらのミニゲームをプレイしますか？";

// The wallpaper gifts of the title screen and of the credits.
inline constexpr const char* kGiftTitle = "壁紙プレゼント！";
inline constexpr const char* kMiniGamesPlayedBody =
    "ミニゲーム(1)と(2)をプレイしていただいたので、\n壁紙をプレゼントさせていただきます！ "
    "\nタイトル画面”壁紙”で御確認ください。";
inline constexpr const char* kOfficialPageBody =
    "公式ページを御覧いただいたので、\n壁紙をプレゼントさせていただきます！\nタイトル画面”壁紙”"
    "で御確認ください。";
inline constexpr const char* kStaffGiftBody =
    "スタッフリストを御覧いただいたので、\n壁紙をプレゼントさせていただきます！\n"
    "タイトル画面”壁紙”で御確認ください。";

// The title screen's log lines.
inline constexpr const char* kTitleLogTag = "TitleScene";
inline constexpr const char* kNewsAfterLeaving =
    "========1receive respone, but this scene is replaced by other scene";
inline constexpr const char* kNewsFailed = "response failed";
inline constexpr const char* kNewsErrorPrefix = "error buffer: ";
inline constexpr const char* kNewsMarkerPrefix = "===";
inline constexpr const char* kVideoLoaded = "========TitleScene:video load complete";
inline constexpr const char* kVideoWatched = "========TitleScene:video play complete";
inline constexpr const char* kVideoNotWatched = "========TitleScene:video play not complete";

}  // namespace ScreenText
