/*
 * Holds the title screen's pictures and buttons as two constant tables and hands them out as
 * spans. TitlePanel walks the pictures first, then the buttons, and makes a node from each row it
 * adds, so a new place, file or handler is set here without touching the panel. Rows named with a
 * TitleScene constant are looked up again by that name once added, so they must stay in the
 * tables.
 */
#include "screens/title_layout.h"

#include "screens/title_scene.h"

#include <array>

namespace TitleLayout {
namespace {

// Some places belong together. The badge sits 130 left of the news button at the same height (386
// and 516, both at 258), and the frames at x 128 and 320 share their centres with
// kCollectedCountAt and kWallpaperCountAt, so a frame and its counter have to move together.
constexpr std::array kPictures{
    Picture{"copyright.png", nullptr, {320, 10}, 1, Shown::Always},
    Picture{"title_back_03.png", nullptr, {30, 210}, 0, Shown::Always},
    Picture{"whats_new_new.png", TitleScene::kNewsBadgeName, {386, 258}, 0, Shown::Hidden},
    Picture{"title_great.png", "collection_complete", {50, 60}, 0, Shown::WhenCollectionComplete},
    Picture{"title_great.png", "wallpapers_complete", {240, 60}, 0, Shown::WhenWallpapersComplete},
    Picture{"title_frame.png", nullptr, {128, 102}, 0, Shown::Always},
    Picture{"title_frame.png", nullptr, {320, 102}, 0, Shown::Always},
    Picture{"title_level.png", nullptr, {191, 160}, 0, Shown::Always},
};

// With a null sound the panel plays nothing before it calls the handler; the wallpaper row is the
// one that names a sound.
constexpr std::array kButtons{
    Button{"minigame_off.png",
           "minigame_on.png",
           TitleScene::kMiniGameButtonName,
           {516, 60},
           &TitleScene::menuMiniGame,
           nullptr},
    Button{"tenvik_off.png",
           "tenvik_on.png",
           "credits_button",
           {588, 820},
           &TitleScene::menuCredits,
           nullptr},
    Button{"setup_off.png",
           "setup_on.png",
           "settings_button",
           {490, 820},
           &TitleScene::menuSetting,
           nullptr},
    Button{
        "shop_off.png", "shop_on.png", "shop_button", {516, 160}, &TitleScene::menuShop, nullptr},
    Button{"start_off.png",
           "start_on.png",
           TitleScene::kStartButtonName,
           {516, 426},
           &TitleScene::menuStart,
           nullptr},
    Button{"title_doga_off.png",
           "title_doga_on.png",
           TitleScene::kVideoButtonName,
           {182, 820},
           &TitleScene::menuVideoAds,
           nullptr},
    Button{"web_off.png",
           "web_on.png",
           "official_page_button",
           {60, 814},
           &TitleScene::menuOfficialSite,
           nullptr},
    Button{"whats_new_off.png",
           "whats_new_on.png",
           "news_button",
           {516, 258},
           &TitleScene::menuWhatsNews,
           nullptr},
    Button{"wp_off.png",
           "wp_on.png",
           "wallpaper_button",
           {320, 60},
           &TitleScene::openWallScene,
           "click.wav"},
    Button{"zukan_off.png",
           "zukan_on.png",
           "collection_button",
           {128, 60},
           &TitleScene::menuCollection,
           nullptr},
};

}  // namespace

// The tables have static storage, so the spans stay valid for the whole run.
std::span<const Picture> pictures() { return kPictures; }
std::span<const Button> buttons() { return kButtons; }

}  // namespace TitleLayout
