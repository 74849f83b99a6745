#pragma once

#include "soak_ledger.h"

#include <cstdint>
#include <string>
#include <vector>

class SoakWorld;
struct SlotInfo;

/// A player's days: four visits a day to the fryer (harvest everything grown, fill every
/// slot), a speed-up now and then, videos, A-POINT packs, mini-games from the title screen,
/// and a day away from time to time. Between visits the game is in the background while the
/// clock moves on. After each day the store is checked against what was played.
class SoakPlayer {
 public:
  SoakPlayer(SoakWorld& world, SoakLedger& ledger);

  /// Launches the game on its empty store and opens the fryer; false with `problems` set.
  bool start();
  /// Plays day `day` (from 0) and checks the store at its end.
  void playDay(int day);

  /// What the checks found, each line naming its day; empty while all holds.
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void visit(int day, int visitOfDay);
  void openFryer();
  void waitForTime();
  void countLoginDay();
  void harvest();
  void putSeeds(int seedType);
  void buySpeedUp(int multiplier);
  void watchVideo();
  void buyPack();
  void playMiniGame(int game);
  void playMoves(int moves);
  void dismiss();
  int chooseSeed() const;
  int64_t gameNow() const;
  void fail(const std::string& what);

  SoakWorld& world_;
  SoakLedger& ledger_;
  int day_ = 0;
  std::string lastLoginDate_;
  std::vector<std::string> problems_;
};
