// The game's screens, one line each; a screen's owner adds its line when the screen lands.
#include "app/screen_names.h"
#include "app/screen_registry.h"
#include "fryer/main_screen.h"
#include "galleries/collection.h"
#include "galleries/collection_detail.h"
#include "galleries/wallpaper.h"
#include "galleries/wallpaper_agree.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"
#include "screens/agree_scene.h"
#include "screens/connect_error_scene.h"
#include "screens/connect_scene.h"
#include "screens/splash_scene.h"
#include "screens/title_scene.h"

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
}
