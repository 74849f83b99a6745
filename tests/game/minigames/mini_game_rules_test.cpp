// The rules both mini-games are scored and dealt by, without a screen.
#include "minigames/board_cells.h"
#include "minigames/mini_game_bonus.h"
#include "minigames/pair_deal.h"
#include "minigames/spot_diff_board.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

TEST(MiniGameBonusTest, PaysByScoreAroundTheExtraAndTheCap) {
  // The cases fit 0.65 a point, rounded to the nearest whole. 29 points make 18.85, so 19; 30 make
  // 19.5, so 20, and the extra five give 25. 69 points make 44.85, so 45 and 5 reach 50 exactly,
  // while 70 would come to 51 and is cut to 50.
  struct Case {
    int score;
    int bonus;
  };
  // 10 points are 6.5 in single precision, which rounds up; 30 points bring the extra five.
  for (const Case& c :
       {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{10, 7}, Case{29, 19}, Case{30, 25},
        Case{50, 38}, Case{68, 49}, Case{69, 50}, Case{70, 50}, Case{5000, 50}}) {
    EXPECT_EQ(MiniGameBonus::forScore(c.score), c.bonus) << "score " << c.score;
  }
}

TEST(BoardCellsTest, CellsLieOnTheGridFromTheBottomLeft) {
  // Rows hold five cells, 126 apart both ways, starting at (68, 288). Cell 12 is column 2 of row
  // 2, counted from 0: 68 + 252 = 320 and 288 + 252 = 540.
  struct Case {
    int tag;
    engine::Vec2 centre;
  };
  for (const Case& c : {Case{0, {68, 288}}, Case{4, {572, 288}}, Case{5, {68, 414}},
                        Case{12, {320, 540}}, Case{24, {572, 792}}}) {
    EXPECT_EQ(board_cells::centreOf(c.tag), c.centre) << "cell " << c.tag;
  }
  EXPECT_EQ(board_cells::pictureFile(7), "mondai_07.png");
  EXPECT_EQ(board_cells::pictureFile(47), "mondai_47.png");
}

// Every problem, over many draws, has exactly one cell to find, and it shows the twin.
TEST(SpotDiffBoardTest, EveryProblemHasExactlyOneOddCellShowingItsTwin) {
  // Fixed seeds make a failing draw repeatable from the seed in the message.
  for (uint32_t seed = 0; seed < 40; ++seed) {
    std::mt19937 random(seed);
    SpotDiffBoard board(random);
    int expectedProblem = 1;
    // Fifty rounds go beyond the last problem more than once, so the return to problem 1 is
    // covered too.
    for (int round = 0; round < 50; ++round) {
      ASSERT_EQ(board.problemNumber(), expectedProblem) << "seed " << seed;
      int oddCells = 0;
      for (int tag = 0; tag < board_cells::kCount; ++tag) {
        const int picture = board.pictureOf(tag);
        if (picture == expectedProblem) continue;
        ++oddCells;
        EXPECT_EQ(tag, board.oddCellIndex());
        // The twin's number is the problem's own plus a fixed offset: with 21, problem 1 hides
        // picture 22 and problem 21 hides picture 42.
        EXPECT_EQ(picture, expectedProblem + SpotDiffBoard::kOddPictureOffset);
      }
      EXPECT_EQ(oddCells, 1) << "seed " << seed << " problem " << expectedProblem;
      board.next(random);
      expectedProblem = expectedProblem == SpotDiffBoard::kProblemCount ? 1 : expectedProblem + 1;
    }
  }
}

TEST(SpotDiffBoardTest, TheOddCellReachesEveryCellAndMayStayWhereItWas) {
  std::mt19937 random(99);
  SpotDiffBoard board(random);
  std::set<int> reached;
  int stayed = 0;
  // With an even draw over 25 cells, 2000 rounds give each cell about 80 hits and about 80 rounds
  // in which the odd cell stays, so neither check hangs on luck.
  for (int round = 0; round < 2000; ++round) {
    const int before = board.oddCellIndex();
    board.next(random);
    reached.insert(board.oddCellIndex());
    if (board.oddCellIndex() == before) ++stayed;
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(board_cells::kCount));
  // Twenty-five different tags with 0 lowest and 24 highest can only be the whole board.
  EXPECT_EQ(*reached.begin(), 0);
  EXPECT_EQ(*reached.rbegin(), board_cells::kCount - 1);
  EXPECT_GT(stayed, 0);
}

TEST(PairDealTest, PictureNumbersOfEachGroup) {
  // Pictures fit group * 12 plus the remainder of the value divided by 12: group 1 with value 11
  // gives 23, group 3 with value 23 gives 36 + 11 = 47. With no remainder, groups 1 to 3 give 12,
  // 24 and 36, and group 0 gives 12 where the sum would be 0.
  struct Case {
    int group;
    int value;
    int picture;
  };
  // Value 12 and 24 leave no remainder: the group's last picture, 12 in group 0.
  for (const Case& c :
       {Case{0, 1, 1}, Case{0, 12, 12}, Case{0, 24, 12}, Case{0, 13, 1}, Case{1, 12, 12},
        Case{1, 11, 23}, Case{2, 24, 24}, Case{2, 1, 25}, Case{3, 12, 36}, Case{3, 23, 47}}) {
    EXPECT_EQ(pair_deal::pictureNumber(c.group, c.value), c.picture)
        << "group " << c.group << " value " << c.value;
  }
}

// Whatever the shuffle, a board can be cleared: each of its 12 pictures lies on two cells.
TEST(PairDealTest, EveryDealtPictureLiesOnExactlyTwoCells) {
  // Lowest and highest picture of each group. Groups 0 and 1 share picture 12, so the group cannot
  // be told from a picture number alone.
  const std::map<int, std::pair<int, int>> pictureRange{
      {0, {1, 12}}, {1, {12, 23}}, {2, {24, 35}}, {3, {36, 47}}};
  for (int group = 0; group < pair_deal::kGroupCount; ++group) {
    for (uint32_t seed = 0; seed < 40; ++seed) {
      std::mt19937 random(seed);
      std::map<int, int> cellsOf;
      for (int picture : pair_deal::deal(group, random)) ++cellsOf[picture];
      // Must hold before the ends of the map are read, since an empty map has no first or last
      // entry. Twelve different numbers spanning exactly twelve also leave no gap in the range.
      ASSERT_EQ(cellsOf.size(), static_cast<std::size_t>(pair_deal::kPairCount));
      const auto [first, last] = pictureRange.at(group);
      EXPECT_EQ(cellsOf.begin()->first, first);
      EXPECT_EQ(cellsOf.rbegin()->first, last);
      for (const auto& [picture, cells] : cellsOf) {
        EXPECT_EQ(cells, 2) << "group " << group << " seed " << seed << " picture " << picture;
      }
    }
  }
}

TEST(PairDealTest, DealsDifferAndGroupsCycleFromARandomStart) {
  std::mt19937 random(5);
  // Both deals draw from the same generator, which moves on between them, so they differ whichever
  // is made first.
  EXPECT_NE(pair_deal::deal(0, random), pair_deal::deal(0, random));
  std::set<int> drawn;
  // With an even draw among four groups, missing one in 200 tries is practically impossible.
  for (int i = 0; i < 200; ++i) drawn.insert(pair_deal::drawGroup(random));
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(pair_deal::nextGroup(0), 1);
  EXPECT_EQ(pair_deal::nextGroup(3), 0);
}

}  // namespace
