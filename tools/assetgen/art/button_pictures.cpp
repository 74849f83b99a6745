// The words on the game's buttons: each picture family, what its button does on its screen,
// and the look that says it.
#include "art/button_pictures.h"

#include "art/button_painter.h"

#include <array>
#include <string>

namespace art {

namespace {

using S = ButtonLook::Shape;
using T = Theme;
using I = Icon;

// The title's marks stand where its buttons are (placed in game/screens/title_layout.cpp).
// Its 図鑑 and 壁紙 buttons start 38 and 230 points from the left and the medals of
// badge_pictures.cpp end at 88 and 278, so both buttons leave their first 52 pixels to them.
constexpr double kMedalRoom = 52;
// The news badge's dot is centred 6 pixels left of the お知らせ button's corner and 2 above.
constexpr ButtonLook::Notch kNewsBadgeSocket{-6, 2, 25};

struct NamedButton {
  const char* stem;  ///< the file name without "_off.png" / "_on.png"
  ButtonLook look;
};

// clang-format off
const std::array kButtons{
  // Headers of the shop, the mini-games, the book and the gallery.
  NamedButton{"close",            {S::Round, T::Red,    "とじる",   I::Cross}},
  NamedButton{"wp_back",          {S::Round, T::Blue,   "もどる",   I::BackArrow}},
  NamedButton{"help_close",       {S::Round, T::Red,    "とじる",   I::Cross}},
  // Title screen.
  NamedButton{"kiyaku_close",     {S::Pill,  T::Orange, "同意する"}},
  // ミニゲーム, 壁紙 and 図鑑 form the bottom row: they end 14 pixels above their pictures'
  // edge, leaving the © line below them clear. 図鑑 and 壁紙 leave their left ends to the
  // completion medals that stand there; お知らせ keeps a socket on its top-left corner for the
  // news badge.
  NamedButton{"minigame",         {S::Pill,  T::Purple, "ミニゲーム", I::Gamepad, nullptr, 0, nullptr, 14}},
  NamedButton{"tenvik",           {S::Round, T::Yellow, "スタッフ", I::Star}},
  NamedButton{"setup",            {S::Round, T::Green,  "設定",     I::Gear}},
  NamedButton{"shop",             {S::Pill,  T::Yellow, "ショップ", I::Coin}},
  NamedButton{"title_doga",       {S::Pill,  T::Pink,   "動画を見る", I::Play, "A-POINTがもらえる"}},
  NamedButton{"web",              {S::Round, T::Blue,   "公式",     I::Globe}},
  NamedButton{"whats_new",        {S::Pill,  T::Green,  "お知らせ", I::Bell, nullptr, 0, nullptr, 0, 0, kNewsBadgeSocket}},
  NamedButton{"wp",               {S::Pill,  T::Pink,   "壁紙",     I::Picture, nullptr, 24, nullptr, 14, kMedalRoom}},
  NamedButton{"zukan",            {S::Pill,  T::Orange, "図鑑",     I::Book, nullptr, 24, nullptr, 14, kMedalRoom}},
  // Wallpaper notice.
  NamedButton{"warning_close",    {S::Pill,  T::Orange, "同意する"}},
  NamedButton{"warning_close02",  {S::Pill,  T::Blue,   "同意しない"}},
  // Dialog families: 01 notices, 02 speed-up purchase, 03 notification consent,
  // 04 resets, 06 mini-game choice, 07 wallpaper saving, 08 and 09 a store that cannot open.
  NamedButton{"alert_button_01_01", {S::Pill, T::Orange, "OK"}},
  NamedButton{"alert_button_02_01", {S::Pill, T::Orange, "購入する"}},
  NamedButton{"alert_button_02_02", {S::Pill, T::Blue,   "やめる"}},
  NamedButton{"alert_button_03_01", {S::Pill, T::Orange, "はい"}},
  NamedButton{"alert_button_03_02", {S::Pill, T::Blue,   "いいえ"}},
  NamedButton{"alert_button_04_01", {S::Pill, T::Red,    "初期化する"}},
  NamedButton{"alert_button_04_02", {S::Pill, T::Blue,   "やめる"}},
  NamedButton{"alert_button_06_01", {S::Pill, T::Purple, "まちがいさがし", I::None, nullptr, 0, "1"}},
  NamedButton{"alert_button_06_02", {S::Pill, T::Pink,   "ペアさがし", I::None, nullptr, 0, "2"}},
  NamedButton{"alert_button_06_03", {S::Pill, T::Blue,   "やめる"}},
  NamedButton{"alert_button_07_01", {S::Pill, T::Orange, "保存する"}},
  NamedButton{"alert_button_07_02", {S::Pill, T::Blue,   "やめる"}},
  NamedButton{"alert_button_08_01", {S::Pill, T::Red,    "新しく始める"}},
  NamedButton{"alert_button_08_02", {S::Pill, T::Blue,   "終了する"}},
  NamedButton{"alert_button_09_01", {S::Pill, T::Orange, "もう一度"}},
  NamedButton{"alert_button_09_02", {S::Pill, T::Blue,   "終了する"}},
  // 10: the transfer code panel.
  NamedButton{"alert_button_10_01", {S::Pill, T::Orange, "コードを発行する"}},
  NamedButton{"alert_button_10_02", {S::Pill, T::Green,  "引き継ぐ"}},
  NamedButton{"alert_button_10_03", {S::Pill, T::Blue,   "とじる"}},
  NamedButton{"alert_button_10_04", {S::Pill, T::Yellow, "コピー"}},
  NamedButton{"alert_button_10_05", {S::Pill, T::Blue,   "もどる"}},
  NamedButton{"alert_button_10_06", {S::Pill, T::Orange, "発行する"}},
  NamedButton{"alert_button_10_07", {S::Pill, T::Orange, "次へ"}},
  NamedButton{"alert_button_10_08", {S::Pill, T::Blue,   "やめる"}},
  NamedButton{"alert_button_10_09", {S::Pill, T::Green,  "引き継ぐ"}},
  NamedButton{"alert_button_10_10", {S::Pill, T::Orange, "OK"}},
  // Settings menu and its two preference screens.
  NamedButton{"set_up/setupbtn_01", {S::Row, T::Orange, "通知設定",           I::Bell}},
  NamedButton{"set_up/setupbtn_02", {S::Row, T::Blue,   "サウンド・バイブ設定", I::Speaker}},
  NamedButton{"set_up/setupbtn_03", {S::Row, T::Green,  "ヘルプ",             I::Question}},
  NamedButton{"set_up/setupbtn_04", {S::Row, T::Red,    "ゲーム初期化",       I::Reset}},
  NamedButton{"set_up/setupbtn_05", {S::Row, T::Red,    "フライヤー初期化",   I::Fryer}},
  NamedButton{"set_up/setupbtn_06", {S::Row, T::Purple, "データ引き継ぎ",     I::Globe}},
  NamedButton{"sound_vibration/sv_close", {S::Pill, T::Blue, "もどる"}},
  // Point shop: the pack buttons carry the game's own price text, so they stay plain.
  NamedButton{"button00",         {S::Pill,  T::Cream,  ""}},
  NamedButton{"kakin_doga",       {S::Pill,  T::Pink,   "動画を見る", I::Play, "無料でA-POINT"}},
  NamedButton{"kakin_attention",  {S::Pill,  T::Cream,  "購入の注意", I::Info}},
  // Fryer screen: the four tabs, the speed-up offer.
  NamedButton{"game_back",        {S::Tab,   T::Blue,   "もどる",   I::BackArrow}},
  NamedButton{"game_shop",        {S::Tab,   T::Yellow, "ショップ", I::Coin}},
  NamedButton{"game_zukan",       {S::Tab,   T::Orange, "図鑑",     I::Book}},
  NamedButton{"game_item",        {S::Tab,   T::Green,  "アイテム", I::Seed}},
  NamedButton{"tokuten_help",     {S::Pill,  T::Blue,   "くわしく見る", I::Question}},
  NamedButton{"start1",           {S::Pill,  T::Orange, "今すぐ使う！"}},
};
// clang-format on

std::string namePattern() {
  std::string pattern = "(";
  for (const auto& button : kButtons) {
    if (pattern.size() > 1) pattern += '|';
    pattern += button.stem;
  }
  return pattern + R"()_(off|on)\.png)";
}

const ButtonLook& lookOf(const std::string& stem) {
  for (const auto& button : kButtons) {
    if (stem == button.stem) return button.look;
  }
  return kButtons.front().look;
}

}  // namespace

PictureRules buttonPictures() {
  return {rule(namePattern().c_str(), [](cairo_t* cr, const PictureAsk& ask) {
    drawButton(cr, ask.width, ask.height, lookOf(ask.word(1)), ask.word(2) == "on");
  })};
}

}  // namespace art
