/*
 * Gives the registry keys of the screens as constants, so that the code listing a screen and the
 * code asking for it can share one spelling. ScreenRegistry compares keys as exact text: a name
 * that differs in one character finds nothing, and ScreenChange::to then returns false.
 */
#pragma once

// The class name of every full screen, the key under which ScreenRegistry finds it.
namespace ScreenName {

inline constexpr const char* kSplashScene = "SplashScene";
inline constexpr const char* kConnectScene = "ConnectScene";
inline constexpr const char* kConnectErrorScene = "ConnectErrorScene";
// AgreeScene::className() repeats this text as its own literal, so a rename has to change both.
inline constexpr const char* kAgreeScene = "AgreeScene";
inline constexpr const char* kConfigScene = "ConfigScene";
inline constexpr const char* kTitleScene = "TitleScene";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kCollection = "Collection";
inline constexpr const char* kCollectionDetail = "CollectionDetail";
inline constexpr const char* kWallpaper = "Wallpaper";
inline constexpr const char* kWallpaperAgree = "WallpaperAgree";
inline constexpr const char* kMiniGameSpotDiff = "MiniGameSpotDiff";
inline constexpr const char* kMiniGamePair = "MiniGamePair";
inline constexpr const char* kWhatsNews = "WhatsNews";
inline constexpr const char* kStaff = "Staff";
inline constexpr const char* kSetting = "Setting";
inline constexpr const char* kSettingNotify = "Setting_Notify";
inline constexpr const char* kSettingSoundVibrate = "Setting_SoundVibrate";
inline constexpr const char* kSettingHelp = "SettingHelp";

}  // namespace ScreenName
