#pragma once

#include "rules/draw_tables.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace balance {

/// Every chance a player meets. The simulator asks for them in the order the game does.
class Chance {
 public:
  virtual ~Chance() = default;
  /// The grow pattern (1-3) drawn at the first start.
  virtual int growPattern() = 0;
  /// The character a seed of that row brings.
  virtual int drawCharacter(const rules::DrawRow& row) = 0;
  /// The characters of as many seeds of one row, put in the order of `characters`.
  virtual void drawCharacters(const rules::DrawRow& row, std::span<int> characters) {
    for (int& character : characters) character = drawCharacter(row);
  }
  /// The A-POINT of a lucky day.
  virtual int luckyAmount() = 0;
  /// The score of a mini-game round (game 0 or 1) between `low` and `high`.
  virtual int miniGameScore(int game, int low, int high) = 0;
};

/// One generator per player. Draws pick from each row's table as the game's weighted draw
/// does, with a uniform of 53 bits from one output instead of a fresh generator per draw.
class PlayerChance : public Chance {
 public:
  PlayerChance(uint64_t runSeed, int player);

  int growPattern() override;
  int drawCharacter(const rules::DrawRow& row) override;
  void drawCharacters(const rules::DrawRow& row, std::span<int> characters) override;
  int luckyAmount() override;
  int miniGameScore(int game, int low, int high) override;

 private:
  int uniformInt(int low, int high);
  int pick(const std::vector<uint8_t>& table);

  std::mt19937_64 generator_;
  const std::vector<uint8_t>* tables_;
};

/// Pick tables: for each row, the character of every threshold 0-1024, filled from the
/// game's own pick so a table look-up answers exactly as a walk over the row would.
const std::vector<std::vector<uint8_t>>& pickTables();

}  // namespace balance
