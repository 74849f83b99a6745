/*
 * Builds the play styles as plain data for the simulator to follow. playStyles() holds the three
 * reported styles, built once on first use, and playStyleNamed searches them before trying the
 * soak style.
 */
#include "play_style.h"

namespace balance {
namespace {

constexpr int kCool = 1;
constexpr int kSpecial = 2;
// Since day % 1 is 0, this holds on each day. A seed rule asks only about the day, so there the
// visit 0 is ignored.
constexpr Periodic kEveryDay = {1, 0, 0};

PlayStyle casual() {
  PlayStyle style;
  style.name = "casual";
  style.description = "two visits a day (08:00, 20:00), free seeds only";
  style.visitHours = {0, 12};
  return style;
}

PlayStyle daily() {
  PlayStyle style;
  style.name = "daily";
  style.description = "five visits a day, the best seed the balance covers";
  style.visitHours = {0, 3, 6, 10, 14};
  // The dearer rule order matters: the first rule that holds wins, so kCool is reached only when
  // the balance cannot cover a full fryer of kSpecial.
  style.seeds = {{kSpecial, kEveryDay, 0}, {kCool, kEveryDay, 0}};
  style.miniGame = {1, 0, 4};
  style.miniGameScoreLow = 10;
  style.miniGameScoreHigh = 40;
  return style;
}

PlayStyle spender() {
  // Starting from a copy, any change to daily() reaches this style too.
  PlayStyle style = daily();
  style.name = "spender";
  style.description = "as daily, plus a video a day and the 400 A-POINT pack every 30 days";
  style.video = {1, 0, 2};
  style.pack = {30, 0, 0};
  return style;
}

}  // namespace

const std::vector<PlayStyle>& playStyles() {
  static const std::vector<PlayStyle> styles = {casual(), daily(), spender()};
  return styles;
}

std::optional<PlayStyle> playStyleNamed(std::string_view name) {
  for (const PlayStyle& style : playStyles()) {
    if (style.name == name) return style;
  }
  if (name == "soak") return soakPlayStyle();
  return std::nullopt;
}

PlayStyle soakPlayStyle() {
  PlayStyle style;
  style.name = "soak";
  style.description = "the soak's player: four visits, speed-ups, videos, packs, mini-games";
  style.visitHours = {0, 5, 11, 15};
  // Special falls on days 2, 5, 8 and cool on days 1, 4, 7; days 0, 3, 6 match neither and take
  // the free seed.
  style.seeds = {{kSpecial, {3, 2, 0}, 2000}, {kCool, {3, 1, 0}, 500}};
  style.twofold = {14, 2, 0};
  style.fivefold = {14, 9, 0};
  style.video = {5, 1, 2};
  style.pack = {30, 20, 2};
  // Days 4, 10, 16 at the fourth visit; a visit number must stay below the size of visitHours or
  // it never comes.
  style.miniGame = {6, 4, 3};
  style.miniGameScoreLow = 12;
  style.miniGameScoreHigh = 12;
  style.away = {29, 28, 0};
  style.takesTrialSpeedUp = false;
  return style;
}

}  // namespace balance
