#pragma once

#include <string_view>

// What the settings say: the notification question and the transfer panel. The two reset
// questions keep their texts beside the frame each is sized for (reset_questions.cpp).
namespace SettingsText {

// The one-time notification question after the terms.
inline constexpr const char* kNotifyTitle = "通知設定";
inline constexpr const char* kNotifyBody = "キャラクターが登場したとき、\n通知を行いますか？";

// The transfer panel: its menu.
inline constexpr const char* kTransferTitle = "データ引き継ぎ";
inline constexpr const char* kTransferIntro =
    "機種変更のときなどに、このゲームを\n別の端末へ引き継ぐことができます。";
/// The code, then the day it runs out.
inline constexpr const char* kIssuedCode = "発行済みのコード  %s\n有効期限  %s まで";

// Making a code.
inline constexpr const char* kChoosePassword = "パスワードを決めてください（4〜16文字）";
inline constexpr const char* kTapToType = "タップして入力";
inline constexpr const char* kPasswordUse = "引き継ぎ先の端末で、コードと一緒に\n入力します。";
inline constexpr const char* kNewCodeReplaces =
    "新しいコードを発行すると、この端末の\n前のコードは使えなくなります。";
inline constexpr const char* kPasswordTooShort = "パスワードは4文字以上にしてください";

// The code made.
inline constexpr const char* kCodeHeading = "引き継ぎコード";
inline constexpr const char* kShownPassword = "パスワード  %s";
/// The day the code runs out.
inline constexpr const char* kCodeExpiry = "有効期限  %s まで（30日間）";
inline constexpr const char* kNoteThem =
    "コードとパスワードを控えてください。\nパスワードはいまだけ表示されます。";
/// Said under the copy button, as the clipboard itself shows nothing.
inline constexpr const char* kCodeCopied = "コードをコピーしました。";
inline constexpr const char* kCodeNotCopied = "コピーできませんでした。";

// Taking a game.
inline constexpr const char* kCodeLabel = "引き継ぎコード（10文字）";
inline constexpr const char* kPasswordLabel = "パスワード";
inline constexpr const char* kUnreadableGame =
    "このコードのデータは、この版のゲームでは\n読み込めません。";
inline constexpr const char* kTakeQuestion = "このデータを引き継ぎますか？";
/// LEVEL, A-POINT, characters met, wallpapers kept, the day the code was made.
inline constexpr const char* kTakenSummary =
    "LEVEL  %d\nA-POINT  %d\n図鑑  %d / 88\n壁紙  %d / 20\nコード発行日  %s";
inline constexpr const char* kOverwriteWarning =
    "この端末のいまのデータは上書きされ、\n元には戻せません。";
inline constexpr const char* kWaiting = "通信中…";
inline constexpr const char* kTakeDone = "引き継ぎが完了しました。\nゲームを始めなおします。";
inline constexpr const char* kTakeSaved =
    "引き継ぎを保存しました。次に通信できた\nときに完了します。";

// The service's answers.
inline constexpr const char* kNotReached =
    "サーバーに接続できませんでした。\n通信できる場所でもう一度お試しください。";
/// What the player is told for the service's refusal `error` ("wrong_password", "locked",
/// ...); a refusal not known here gets the general "not now".
const char* refusal(std::string_view error);

}  // namespace SettingsText
