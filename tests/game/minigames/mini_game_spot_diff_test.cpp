// Spot-the-difference on its screen: the board, finds, wrong taps and taps out of play.
#include "minigames/mini_game_spot_diff.h"

#include "engine/log.h"
#include "mini_game_fixture.h"
#include "minigames/board_cells.h"

namespace {

// The helpers compare the screen with the game's own answer for the odd cell, so the tests hold
// wherever the random draw puts it.
class SpotDiffTest : public MiniGameTest {
 protected:
  static std::string pictureOf(const MiniGameSpotDiff& shown, int tag) {
    engine::Node* picture = shown.pictureLayer().getChildByTag(tag);
    // A missing picture becomes a text that matches no file name, so the comparison fails with the
    // cell's number instead of crashing.
    return picture != nullptr ? picture->textureName() : "(none)";
  }
  // The board shows problem `problem`: its twin on the odd cell, the problem's own elsewhere.
  static void expectProblemShown(const MiniGameSpotDiff& shown, int problem) {
    // A fatal check leaves only this helper, not the test that called it; the cells are then not
    // compared.
    ASSERT_EQ(shown.problemNumber(), problem);
    for (int tag = 0; tag < board_cells::kCount; ++tag) {
      // For problem 1 the odd cell must show picture 22 and the other 24 cells picture 1.
      const int picture = tag == shown.oddCellIndex() ? problem + 21 : problem;
      EXPECT_EQ(pictureOf(shown, tag), board_cells::pictureFile(picture)) << "cell " << tag;
    }
  }
  static engine::MenuItem& cell(const MiniGameSpotDiff& shown, int tag) {
    return *dynamic_cast<engine::MenuItem*>(shown.boardMenu().getChildByTag(tag));
  }
  // Cell 0 serves unless it is the odd one, in which case cell 1 is wrong for certain.
  static int wrongCell(const MiniGameSpotDiff& shown) { return shown.oddCellIndex() == 0 ? 1 : 0; }
};

TEST_F(SpotDiffTest, TheBoardStartsHiddenWithProblemOneAndShowsAtTheStart) {
  MiniGameSpotDiff& shown = open<MiniGameSpotDiff>();
  // Stops the test if cells are missing, because the loop dereferences the button and picture of
  // each tag.
  ASSERT_EQ(shown.boardMenu().childCount(), static_cast<std::size_t>(board_cells::kCount));
  for (int tag = 0; tag < board_cells::kCount; ++tag) {
    engine::Node& button = cell(shown, tag);
    EXPECT_EQ(button.position(), board_cells::centreOf(tag));
    EXPECT_EQ(button.textureName(), "button_off.png");
    EXPECT_EQ(shown.pictureLayer().getChildByTag(tag)->position(), board_cells::centreOf(tag));
  }
  expectProblemShown(shown, 1);
  // The board is complete already, checked above, but must stay out of sight until the play
  // starts.
  EXPECT_FALSE(shown.boardMenu().isVisible());
  EXPECT_FALSE(shown.pictureLayer().isVisible());

  // The tutorial's button starts the count-down, and the board appears when that has run out.
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
  run(kCountDownSeconds);
  EXPECT_TRUE(shown.isPlaying());
  EXPECT_TRUE(shown.boardMenu().isVisible());
  EXPECT_TRUE(shown.pictureLayer().isVisible());
}

TEST_F(SpotDiffTest, AFindScoresAndShowsTheNextProblemAtOnce) {
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  audio().clearCalls();
  // The argument is worked out before the tap. Afterwards the odd cell has been drawn anew, so
  // later calls speak of the next problem.
  tapCell(shown, shown.oddCellIndex());
  EXPECT_EQ(shown.score(), 1);
  EXPECT_EQ(labelText(MiniGameFrame::kScoreLabelName), "01");
  EXPECT_EQ(soundCount("growth1.mp3"), 1);
  expectProblemShown(shown, 2);
  EXPECT_TRUE(shown.isPlaying());
  // A find must not disable buttons, as the next odd cell may be the one just tapped.
  EXPECT_TRUE(cell(shown, shown.oddCellIndex()).isEnabled());
  // Shows that the clock goes on running after a find.
  const float before = shown.timeLeft();
  run(0.5f);
  EXPECT_LT(shown.timeLeft(), before);
}

TEST_F(SpotDiffTest, ProblemTwentyOneIsFollowedByProblemOne) {
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  // The odd cell is asked for anew in each round. Twenty finds lead from problem 1 to 21, and the
  // twenty-first goes back to 1. Direct callbacks run no frames here, so the time does not run
  // out.
  for (int find = 0; find < 21; ++find) shown.menuItemCallback(cell(shown, shown.oddCellIndex()));
  EXPECT_EQ(shown.score(), 21);
  expectProblemShown(shown, 1);
}

TEST_F(SpotDiffTest, AWrongCellEndsTheGameWithTheCrossAndTheScoreKept) {
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  // One find first, so that a kept score and problem number differ from their starting values.
  shown.menuItemCallback(cell(shown, shown.oddCellIndex()));
  audio().clearCalls();
  tapCell(shown, wrongCell(shown));
  EXPECT_FALSE(shown.isPlaying());
  EXPECT_TRUE(shown.hasEnded());
  EXPECT_EQ(shown.score(), 1);
  EXPECT_EQ(soundCount("tsuuchi.wav"), 1);
  // A wrong cell and a run-out clock both end the game, but with different sounds and marks.
  EXPECT_EQ(soundCount("timeover.wav"), 0);
  EXPECT_EQ(markShown(), "x.png");
  EXPECT_GT(shown.timeLeft(), 0.0f);
  // The board is dead now: even its odd cell changes nothing.
  shown.menuItemCallback(cell(shown, shown.oddCellIndex()));
  EXPECT_EQ(shown.score(), 1);
  EXPECT_EQ(shown.problemNumber(), 2);
}

TEST_F(SpotDiffTest, TapsBeforeThePlayBeginsChangeNothing) {
  MiniGameSpotDiff& shown = open<MiniGameSpotDiff>();
  const int odd = shown.oddCellIndex();
  // A direct call gets past the hidden menu and the open dialog, so it is the callback itself that
  // must refuse.
  shown.menuItemCallback(cell(shown, odd));
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
  // Leaves the game inside the count-down, after the dialog but before the play.
  run(1.0f);
  engine::LogCapture::clear();
  tapCell(shown, odd);
  // During the play this tap would end the game, so it checks a different outcome from the tap on
  // the odd cell.
  tapCell(shown, wrongCell(shown));
  EXPECT_EQ(shown.score(), 0);
  EXPECT_EQ(shown.problemNumber(), 1);
  EXPECT_EQ(shown.oddCellIndex(), odd);
  EXPECT_FALSE(shown.hasEnded());
  for (const std::string& line : engine::LogCapture::lines()) {
    EXPECT_EQ(line.find("===index"), std::string::npos) << line;
  }
}

}  // namespace
