/*
 * Holds the texts, sounds and layout numbers of the level, mini-game, balance, video and character
 * notices as constants, in the field order of NoticeLook. The reward chain copies a look into a
 * dialog setup and then replaces the z-order of the level-up, level wallpaper and mini-game
 * notices with its own options, so the values here don't decide their layering there.
 */
#include "dialogs/notice_looks.h"

namespace notice_looks {

// clang-format off
const NoticeLook kLevelUp{
    "dialog_levelup", 101, 100, 50, 30, 1, "levelup.wav",
    "LEVEL UP！",
    "LEVELがあがりました。LEVEL UPボー\nナスとして %dA-POINTプレゼント！"};

const NoticeLook kLevelWallpaper{
    "dialog_wallpaperUnlock", 101, 100, 50, 30, 1, "wpaper.mp3",
    "壁紙プレゼント！",
    "LEVELが%dになったので、\n壁紙をプレゼントさせていただきます！\nタイトル画面”壁紙”で御確認ください。"};

const NoticeLook kMiniGameUnlock{
    "dialog_MiniGameDialog", 101, 100, 50, 30, 1, "",
    "ミニゲーム(%d)獲得",
    "ミニゲーム(%d)を獲得しました。\nプレイされる方はタイトル画面の\n「ミニゲーム」を選択してください。"};

// The slot is %s rather than %d because the balance arrives as text with its comma, such as
// "7,777".
const NoticeLook kApointWallpaper{
    "showDialogUnlockWallpaperAfterReach7777Apoint", 101, 50, 50, 30, 0.89f, "wpaper.mp3",
    "壁紙プレゼント！",
    "所持している A-POINTが %sを超えたので、\n壁紙をプレゼントさせていただきます！\nタイトル画面”壁紙”で御確認ください。"};

const NoticeLook kExceedLimit{
    "dialog_ExceedLimitKissPoint", 105, 100, 50, 30, 1, "",
    "A-POINTの上限",
    "A-POINTが上限値に達しているた\nめ購入することができません。"};

const NoticeLook kVideoReward{
    "video_dialog", 101, 100, 40, 40, 1, "",
    "プレゼント！",
    "動画広告を見てくださったアナタにA-\nPOINTをプレゼントさせていただきます！"};

const NoticeLook kCharactersGone{
    "showDialogCharacterDone", 95, 50, 50, 30, 0.88f, "",
    "時間切れ",
    "残念ながら、かなり時間が経過してしまったので、\nキャラクター達はどこかに行ってしまいました。\n首輪を片付けましょう。"};
// clang-format on

}  // namespace notice_looks
