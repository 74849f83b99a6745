/*
 * Holds the constants that set the two mini-games apart. The fields are filled by position and are
 * of one type, so a swapped pair would still compile.
 */
#include "minigames/mini_game_variant.h"

#include "screen_kit/screen_names.h"
#include "state/store_keys.h"

namespace mini_game_variants {

const MiniGameVariant kSpotDiff{
    ScreenName::kMiniGameSpotDiff,
    "spot_the_defference.png",
    StoreKey::kHighscore1,
    StoreKey::kGame1Played,
    "ミニゲーム1",
    "画面に表示されるイラストの中に\n1つだけある、他とは違うイラストを\nできるだけ早く見つけてくだ"
    "さい。",
};

const MiniGameVariant kPair{
    ScreenName::kMiniGamePair,
    "pair.png",
    StoreKey::kHighscore2,
    StoreKey::kGame2Played,
    "ミニゲーム2",
    "画面に表示されるイラストの中から、\n同じイラストを次々とタップしてください。",
};

}  // namespace mini_game_variants
