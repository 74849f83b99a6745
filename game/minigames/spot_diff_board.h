#pragma once

#include <random>

/// The problems of spot-the-difference. Problem p shows picture p on every cell but one, the
/// odd cell, which shows its twin p + 21. Problems run 1 ... 21 and start again at 1; the odd
/// cell is drawn anew for each, independent of the one before.
class SpotDiffBoard {
 public:
  static constexpr int kProblemCount = 21;
  /// Picture number of a problem's odd picture, less the problem number.
  static constexpr int kOddPictureOffset = 21;

  /// Problem 1, its odd cell drawn from `random`.
  explicit SpotDiffBoard(std::mt19937& random);

  /// The next problem, with its odd cell drawn from `random`.
  void next(std::mt19937& random);

  int problemNumber() const { return problemNumber_; }
  /// Tag of the cell showing the odd picture, 0-24.
  int oddCellIndex() const { return oddCellIndex_; }
  /// Picture number cell `tag` shows.
  int pictureOf(int tag) const;

 private:
  void drawOddCell(std::mt19937& random);

  int problemNumber_ = 1;
  int oddCellIndex_ = 0;
};
