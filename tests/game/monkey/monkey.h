#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class MonkeyWorld;

namespace engine {
class Node;
}

/// A player with no idea what the game is: random taps (mostly on what can be touched, and on
/// the top dialog's buttons while one is open), one and two fingers, drags, held and cancelled
/// touches, waits, clock jumps, trips to the background, host video and share results,
/// purchase answers, network and server faults, time zones and restarts (some of them
/// crashes, some with an older player's A-POINT history or an array of the wrong length found
/// in the store), with a leaning toward the fryer. Every move is chosen from the monkey's own
/// random source, never the game's, so a seed always plays the same game.
class Monkey {
 public:
  Monkey(MonkeyWorld& world, uint32_t seed);

  /// One random move; its name.
  const char* move();
  /// Whether the last move changed the store behind the game's back (an array damaged).
  bool lastMoveDamagedTheStore() const { return damaged_; }
  /// Moves made on each screen so far.
  const std::map<std::string, int>& movesOnScreens() const { return movesOnScreens_; }

 private:
  struct Move {
    const char* name;
    int weight;
    void (Monkey::*run)();
  };
  static const std::vector<Move>& moves();
  /// "move 12: drag", as the trail shows it.
  std::string moveNote(const char* name) const;

  void tapControl();
  void tapPicture();
  void tapAnywhere();
  void tapTwice();
  void tapOffScreen();
  void tapWithTwoFingers();
  void headForTheFryer();
  void workTheFryer();
  void chooseAnItem();
  /// The centre of the node the harness would find by `name`; anywhere when there is none.
  void tapNamed(const std::string& name);
  void dragAround();
  void holdAndLift();
  void holdAndCancel();
  void waitAWhile();
  void jumpTheClock();
  void visitTheBackground();
  void touchInTheBackground();
  void unpairedLifeEvent();
  void playTheMiniGame();
  void reportVideo();
  void reportShare();
  void answerNextPurchase();
  void switchNetwork();
  void breakOrMendServer();
  void answerGettime();
  void changeTimeZone();
  void restart();
  void damageAnArray();
  void paintAFrame();

  /// Network and server faults last some moves, then the monkey's world mends them.
  void mendLater(std::function<void()> mend);
  void mendDueFaults();

  engine::Vec2 anyPoint();
  /// The centre of a random visible node: a control when `controls`, else anything drawn;
  /// while a dialog is open mostly its own buttons. Any point when there is none.
  engine::Vec2 somewhere(bool controls);
  int64_t between(int64_t low, int64_t high);
  bool chance(double probability);
  template <class T>
  const T& pick(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(between(0, std::ssize(choices) - 1))];
  }

  MonkeyWorld& world_;
  std::mt19937 random_;
  std::map<std::string, int> movesOnScreens_;
  int64_t movesMade_ = 0;
  bool damaged_ = false;
  std::multimap<int64_t, std::function<void()>> mends_;
};
