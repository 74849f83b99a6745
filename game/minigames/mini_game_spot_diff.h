#pragma once

#include "engine/scene.h"
#include "minigames/mini_game_frame.h"
#include "minigames/spot_diff_board.h"

#include <memory>

/// Mini-game 1, spot-the-difference: 25 cells show one picture, one cell a slightly different
/// one. Each find scores a point and brings the next problem at once; any other cell ends the
/// game. The odd cells are drawn from the process-wide random source.
class MiniGameSpotDiff : public MiniGameFrame {
 public:
  MiniGameSpotDiff();
  static std::unique_ptr<engine::Scene> createScene();

  void createGameBoard() override;
  void reloadCurrentBoard() override;
  void menuItemCallback(engine::MenuItem& sender) override;

  int problemNumber() const { return board_.problemNumber(); }
  int oddCellIndex() const { return board_.oddCellIndex(); }

 private:
  void showBoardPictures();

  SpotDiffBoard board_;
};
