/*
 * Holds the texts and layout numbers of the milestone and luck notices as constants, in the field
 * order of NoticeLook. A body with %d or %s is a format that needs its value filled in first; the
 * others are shown as they stand. Including the header is what gives these const objects external
 * linkage.
 */
#include "dialogs/milestone_looks.h"

namespace milestone_looks {

// clang-format off
const NoticeLook kCharacterCountReward{
    "dialog_18", 100, 50, 50, 30, 1, "",
    "キリ番通過！",
    "キャラクターを作った数が %dを超\nえました！ ボーナスとして 200A-POINT\nをプレゼントさせていただきます。"};

const NoticeLook kCharacterCountWallpaper{
    "dialog_DialogUnlockWallpaperSinceReachAmerican", 99, 50, 50, 30, 1, "wpaper.mp3",
    "壁紙プレゼント！",
    "作ったキャラクターの数が \n%dを超えたので、\n壁紙をプレゼントさせていただきます！\n タイトル画面”壁紙”で御確認ください。"};

const NoticeLook kCollectionReward{
    "dialog_DialogCollectionReward", 98, 50, 50, 30, 1, "",
    "図鑑完成度UP！",
    "図鑑の完成度が%sを超えました！\n ボーナスとして100A-POINTを\nプレゼントさせていただきます。"};

const NoticeLook kCollectionComplete{
    "dialog_DialogCollectionReward", 98, 50, 50, 30, 0.94f, "",
    "図鑑完成！",
    "おめでとうございます！ 図鑑が完成しました！\n ボーナスとして 500A-POINTをプレゼントさ\nせていただきます。"};

const NoticeLook kCollectionWallpaper{
    "showDialogUnlockWallpaperSinceReachCollection", 97, 50, 50, 30, 1, "wpaper.mp3",
    "壁紙プレゼント！",
    "図鑑の完成度が%sを超えたので、\n壁紙をプレゼントさせていただきます！\n タイトル画面”壁紙”で御確認ください。"};

// Shown without fillIn, so the % after 100 is plain text; printf formatting would read it as the
// start of a conversion.
const NoticeLook kCollectionCompleteWallpaper{
    "showDialogUnlockWallpaperSinceReachCollection", 97, 50, 50, 30, 1, "complete.wav",
    "壁紙プレゼント！",
    "図鑑の完成度が100%になったので、\n壁紙をプレゼントさせていただきます！\n タイトル画面”壁紙”で御確認ください。"};

const NoticeLook kLuckyAmount{
    "showDialogLuckyGetPoint", 101, 100, 40, 40, 1, "",
    "LUCKY !",
    "とってもLUCKYなアナタに %dA-POINT\nをプレゼントさせていただきます！"};
// clang-format on

}  // namespace milestone_looks
