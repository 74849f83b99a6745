#pragma once

/// The A-POINT a finished mini-game pays for its score: 0.65 per point, rounded, five more
/// from 30 points on, never more than 50.
class MiniGameBonus {
 public:
  MiniGameBonus() = delete;

  static constexpr int kCap = 50;
  /// A score above this earns the extra.
  static constexpr int kExtraAbove = 29;
  static constexpr int kExtra = 5;

  /// The bonus for `score` (0 or more).
  static int forScore(int score);
};
