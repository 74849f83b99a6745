#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balance {

/// Something done on some days of play: on day d when d % every == offset, at visit `visit`
/// (0 the first of the day). `every` 0 means never.
struct Periodic {
  int every = 0;
  int offset = 0;
  int visit = 0;

  static constexpr int kNoVisit = -1;

  bool on(int day) const { return every > 0 && day % every == offset; }
  /// The visit of `day` it falls on, or kNoVisit.
  int visitOn(int day) const { return on(day) ? visit : kNoVisit; }
};

/// A seed the player buys on the days of `days` while the balance covers a full fryer of them
/// and keeps `reserve` A-POINT besides. Seeds are the item screen's choices 0-2.
struct SeedRule {
  int choice = 0;
  Periodic days;
  int reserve = 0;
};

/// How one kind of player plays. Every decision is data, so a style can be listed, printed and
/// compared; the simulator follows it to the letter.
struct PlayStyle {
  std::string name;
  std::string description;
  /// Visits of a played day, in hours after 08:00 of that day, ascending.
  std::vector<double> visitHours;
  /// Tried in order; the first that holds picks the seed, else the free one.
  std::vector<SeedRule> seeds;
  /// Days with a twofold and with a fivefold speed-up, bought before the seeds go in.
  Periodic twofold;
  Periodic fivefold;
  Periodic video;
  /// The smallest A-POINT pack.
  Periodic pack;
  /// A mini-game once it is unlocked; the two alternate with the played days' count.
  Periodic miniGame;
  /// Scores of a round, drawn uniformly in [low, high].
  int miniGameScoreLow = 0;
  int miniGameScoreHigh = 0;
  /// Days on which the game is not opened at all.
  Periodic away;
  /// The twentyfold trial speed-up offered at the first opening of the fryer.
  bool takesTrialSpeedUp = true;
};

/// The named styles the tool knows, in the order of its reports.
const std::vector<PlayStyle>& playStyles();
/// The style of that name; none for an unknown name.
std::optional<PlayStyle> playStyleNamed(std::string_view name);
/// The play of the screen-driven soak (four visits, speed-ups, videos, packs, mini-games, a day
/// away every 29), for checking the simulator against the real screens.
PlayStyle soakPlayStyle();

}  // namespace balance
