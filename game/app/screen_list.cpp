/*
 * Ties each screen's name to the function that builds its scene and hands the pairs to a registry.
 * The application's constructor calls it, so the names are listed before the start of the game
 * asks the registry for the splash screen. No scene is built while listing; only the function's
 * address is passed on.
 */
#include "app/screen_list.h"

#include "fryer/main_screen.h"
#include "galleries/collection.h"
#include "galleries/collection_detail.h"
#include "galleries/wallpaper.h"
#include "galleries/wallpaper_agree.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"
#include "screen_kit/screen_names.h"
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

#include <array>

namespace {

// One row of the table below, whose length is deduced from its rows: a new screen needs one more
// `Listing{...}` and no count to keep in step. Both members are compile-time constants, so the
// table is ready before any code runs.
struct Listing {
  const char* name;
  // A plain function pointer, so it takes only a function without arguments or captured state;
  // whoever calls it owns the scene it returns.
  std::unique_ptr<engine::Scene> (*create)();
};

// The game's screens, one line each.
constexpr std::array kGameScreens{
    Listing{ScreenName::kSplashScene, &SplashScene::createScene},
    Listing{ScreenName::kConnectScene, &ConnectScene::createScene},
    Listing{ScreenName::kConnectErrorScene, &ConnectErrorScene::createScene},
    Listing{ScreenName::kAgreeScene, &AgreeScene::createScene},
    Listing{ScreenName::kTitleScene, &TitleScene::createScene},
    Listing{ScreenName::kMain, &Main::createScene},
    Listing{ScreenName::kCollection, &Collection::createScene},
    Listing{ScreenName::kCollectionDetail, &CollectionDetail::createScene},
    Listing{ScreenName::kWallpaper, &Wallpaper::createScene},
    Listing{ScreenName::kWallpaperAgree, &WallpaperAgree::createScene},
    Listing{ScreenName::kMiniGameSpotDiff, &MiniGameSpotDiff::createScene},
    Listing{ScreenName::kMiniGamePair, &MiniGamePair::createScene},
    Listing{ScreenName::kConfigScene, &ConfigScene::createScene},
    Listing{ScreenName::kWhatsNews, &WhatsNews::createScene},
    Listing{ScreenName::kStaff, &Staff::createScene},
    Listing{ScreenName::kSetting, &Setting::createScene},
    Listing{ScreenName::kSettingNotify, &Setting_Notify::createScene},
    Listing{ScreenName::kSettingSoundVibrate, &Setting_SoundVibrate::createScene},
    Listing{ScreenName::kSettingHelp, &SettingHelp::createScene},
};

}  // namespace

void listGameScreens(ScreenRegistry& registry) {
  for (const Listing& screen : kGameScreens) registry.addUnlessChosen(screen.name, screen.create);
}
