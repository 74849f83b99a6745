/*
 * Steps through the problems in a circle and redraws the odd cell at each step.
 */
#include "minigames/spot_diff_board.h"

#include "engine/random.h"
#include "minigames/board_cells.h"

SpotDiffBoard::SpotDiffBoard(std::mt19937& random) { drawOddCell(random); }

void SpotDiffBoard::next(std::mt19937& random) {
  // 20 becomes 20 + 1 = 21, and 21 becomes 0 + 1 = 1.
  problemNumber_ = problemNumber_ % kProblemCount + 1;
  drawOddCell(random);
}

int SpotDiffBoard::pictureOf(int tag) const {
  return tag == oddCellIndex_ ? problemNumber_ + kOddPictureOffset : problemNumber_;
}

void SpotDiffBoard::drawOddCell(std::mt19937& random) {
  oddCellIndex_ = engine::drawBetween(random, 0, board_cells::kCount - 1);
}
