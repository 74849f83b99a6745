// The game's screens, one line each; a screen's owner adds its line when the screen lands.
#include "fryer/main_screen.h"
#include "galleries/collection.h"
#include "galleries/collection_detail.h"
#include "galleries/wallpaper.h"
#include "galleries/wallpaper_agree.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"
#include "screen_kit/screen_names.h"
#include "screen_kit/screen_registry.h"
#include "screens/agree_scene.h"
#include "screens/connect_error_scene.h"
#include "screens/connect_scene.h"
#include "screens/splash_scene.h"
#include "screens/staff.h"
#include "screens/title_scene.h"
#include "screens/whats_news.h"
#include "settings/config_scene.h"
#include "settings/setting.h"
#include "settings/setting_help.h"
#include "settings/setting_notify.h"
#include "settings/setting_sound_vibrate.h"

void registerGameScreens(ScreenRegistry& registry) {
  registry.add(ScreenName::kSplashScene, &SplashScene::createScene);
  registry.add(ScreenName::kConnectScene, &ConnectScene::createScene);
  registry.add(ScreenName::kConnectErrorScene, &ConnectErrorScene::createScene);
  registry.add(ScreenName::kAgreeScene, &AgreeScene::createScene);
  registry.add(ScreenName::kTitleScene, &TitleScene::createScene);
  registry.add(ScreenName::kMain, &Main::createScene);
  registry.add(ScreenName::kCollection, &Collection::createScene);
  registry.add(ScreenName::kCollectionDetail, &CollectionDetail::createScene);
  registry.add(ScreenName::kWallpaper, &Wallpaper::createScene);
  registry.add(ScreenName::kWallpaperAgree, &WallpaperAgree::createScene);
  registry.add(ScreenName::kMiniGameSpotDiff, &MiniGameSpotDiff::createScene);
  registry.add(ScreenName::kMiniGamePair, &MiniGamePair::createScene);
  registry.add(ScreenName::kConfigScene, &ConfigScene::createScene);
  registry.add(ScreenName::kWhatsNews, &WhatsNews::createScene);
  registry.add(ScreenName::kStaff, &Staff::createScene);
  registry.add(ScreenName::kSetting, &Setting::createScene);
  registry.add(ScreenName::kSettingNotify, &Setting_Notify::createScene);
  registry.add(ScreenName::kSettingSoundVibrate, &Setting_SoundVibrate::createScene);
  registry.add(ScreenName::kSettingHelp, &SettingHelp::createScene);
}
