// Pairs on its screen: the deal, holding and rocking, twins, a wrong second picture, the next
// board after the twelfth pair, and the centre ornament.
#include "minigames/mini_game_pair.h"

#include "engine/log.h"
#include "mini_game_fixture.h"
#include "minigames/board_cells.h"
#include "minigames/pair_deal.h"

#include <map>
#include <set>
#include <utility>

namespace {

// The board menu and the picture layer give a place the same tag, so one number finds both the
// button and the picture lying on it. The helpers read the board afresh on each call, since a deal
// changes which pictures lie where.
class PairTest : public MiniGameTest {
 protected:
  // The tag must belong to a menu item of the board: a missing child or another node type makes
  // the cast null, and the result is dereferenced unchecked.
  static engine::MenuItem& cell(const MiniGamePair& shown, int tag) {
    return *dynamic_cast<engine::MenuItem*>(shown.boardMenu().getChildByTag(tag));
  }
  static engine::Node& picture(const MiniGamePair& shown, int tag) {
    return *shown.pictureLayer().getChildByTag(tag);
  }
  // The cells of each picture name, as dealt now.
  static std::map<std::string, std::vector<int>> cellsByPicture(const MiniGamePair& shown) {
    // The key is the picture node's name, its number as text, so the map runs in text order: "10"
    // comes before "2".
    std::map<std::string, std::vector<int>> cells;
    for (engine::Node* node : shown.pictureLayer().children()) {
      cells[node->name()].push_back(node->tag());
    }
    return cells;
  }
  // Two cells showing the same picture, neither tapped yet.
  static std::pair<int, int> twins(const MiniGamePair& shown) {
    for (const auto& [name, tags] : cellsByPicture(shown)) {
      // Taken and held cells are disabled, so this passes over finished pairs and over the pair of
      // a picture being held. While one is held, the answer is therefore some other pair.
      if (cell(shown, tags[0]).isEnabled() && cell(shown, tags[1]).isEnabled()) {
        return {tags[0], tags[1]};
      }
    }
    ADD_FAILURE() << "no pair left";
    // Two different valid tags let the caller run on to its end; the test has failed already.
    return {0, 1};
  }
  // A cell not tapped yet whose picture differs from that of `tag`.
  static int otherPicture(const MiniGamePair& shown, int tag) {
    for (const auto& [name, tags] : cellsByPicture(shown)) {
      // Looking at the first cell is enough. Pairs are taken as a whole, and the one picture that
      // may have a single cell tapped, the held one, is ruled out by its name when its tag is
      // passed in.
      if (name != picture(shown, tag).name() && cell(shown, tags[0]).isEnabled()) return tags[0];
    }
    ADD_FAILURE() << "no other picture left";
    return tag;
  }
  static void expectStill(const engine::Node& node) {
    // Exactly zero: a rocking node that was merely stopped in mid-swing would keep its tilt and
    // fail here.
    EXPECT_EQ(node.rotation(), 0.0f);
    EXPECT_EQ(node.numberOfRunningActions(), 0u);
  }
  // Calls the callback directly instead of touching the screen, so no frames are run here and a
  // test can clear many pairs without using up the play time. It needs a running game with no
  // picture held.
  static void matchPair(MiniGamePair& shown) {
    const auto [first, second] = twins(shown);
    shown.menuItemCallback(cell(shown, first));
    shown.menuItemCallback(cell(shown, second));
  }
};

TEST_F(PairTest, TwentyFourPicturesOfOneGroupAroundTheOrnament) {
  MiniGamePair& shown = open<MiniGamePair>();
  EXPECT_EQ(cell(shown, board_cells::kCentre).textureName(), "cbutton_00.png");
  EXPECT_EQ(cell(shown, board_cells::kCentre).position(), (engine::Vec2{320, 540}));
  // The ornament is a button without a picture, which is why 25 cells carry only 24 pictures.
  EXPECT_EQ(shown.pictureLayer().getChildByTag(board_cells::kCentre), nullptr);
  EXPECT_EQ(shown.pictureLayer().childCount(), 24u);
  ASSERT_GE(shown.pictureGroup(), 0);
  ASSERT_LT(shown.pictureGroup(), pair_deal::kGroupCount);
  std::set<std::string> groupPictures;
  // Values 1 to 12 name each picture of the group once; 13 to 24 would repeat them, as 13 in group
  // 0 gives picture 1 again.
  for (int value = 1; value <= 12; ++value) {
    groupPictures.insert(std::to_string(pair_deal::pictureNumber(shown.pictureGroup(), value)));
  }
  const auto cells = cellsByPicture(shown);
  EXPECT_EQ(cells.size(), 12u);
  for (const auto& [name, tags] : cells) {
    EXPECT_EQ(tags.size(), 2u) << name;
    // Twelve names, each from the group's set and each on two cells, account for all 24 pictures.
    EXPECT_TRUE(groupPictures.count(name)) << name;
    for (int tag : tags) {
      EXPECT_EQ(picture(shown, tag).textureName(), board_cells::pictureFile(std::stoi(name)));
      EXPECT_EQ(cell(shown, tag).textureName(), "cbutton_off.png");
      EXPECT_EQ(cell(shown, tag).position(), board_cells::centreOf(tag));
    }
  }
}

TEST_F(PairTest, AHeldPictureRocksAndCannotBeTappedAgain) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  const int first = twins(shown).first;
  tapCell(shown, first);
  EXPECT_TRUE(shown.isHolding());
  EXPECT_EQ(shown.heldPictureNumber(), picture(shown, first).name());
  EXPECT_FALSE(cell(shown, first).isEnabled());
  EXPECT_EQ(cell(shown, first).textureName(), "cbutton_on.png");
  // Button and picture are separate nodes in separate layers, so each runs its own rocking action;
  // the angles below show that they swing together.
  EXPECT_EQ(cell(shown, first).numberOfRunningActions(), 1u);
  EXPECT_EQ(picture(shown, first).numberOfRunningActions(), 1u);
  // Turned at once (the tap's frame has rocked it a little since), then swinging to -10.
  run(0.3f);
  // The margin of one degree allows for frames that do not end exactly on the turning point.
  EXPECT_NEAR(picture(shown, first).rotation(), -10.0f, 1.0f);
  EXPECT_NEAR(cell(shown, first).rotation(), -10.0f, 1.0f);
  run(0.3f);
  EXPECT_NEAR(picture(shown, first).rotation(), 10.0f, 1.0f);

  // The second tap goes to the held cell itself. Were it taken for a second picture, it would
  // match its own name and score, or count as a miss and end the game.
  tapCell(shown, first);
  EXPECT_TRUE(shown.isHolding());
  EXPECT_EQ(shown.score(), 0);
  EXPECT_TRUE(shown.isPlaying());
}

TEST_F(PairTest, TheTwinScoresAndBothCellsStayTakenAndStill) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  const auto [first, second] = twins(shown);
  tapCell(shown, first);
  // Lets the first cell tilt, so that the stillness checked later shows its rotation being put
  // back and not just left at zero.
  run(0.2f);
  // Drops the sounds of the start and the first tap, leaving only what the second tap plays to be
  // counted.
  audio().clearCalls();
  tapCell(shown, second);
  EXPECT_EQ(shown.score(), 1);
  EXPECT_EQ(labelText(MiniGameFrame::kScoreLabelName), "01");
  EXPECT_EQ(soundCount("growth1.mp3"), 1);
  EXPECT_FALSE(shown.isHolding());
  EXPECT_TRUE(shown.heldPictureNumber().empty());
  // The second cell is checked as well: it takes the pressed look of a taken cell but must not be
  // left rocking.
  for (int tag : {first, second}) {
    EXPECT_FALSE(cell(shown, tag).isEnabled());
    EXPECT_EQ(cell(shown, tag).textureName(), "cbutton_on.png");
    expectStill(cell(shown, tag));
    expectStill(picture(shown, tag));
  }
  EXPECT_TRUE(shown.isPlaying());
}

TEST_F(PairTest, ADifferentSecondPictureEndsTheGameAndStopsTheFirst) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  // One pair is cleared first, so the score of 1 at the end shows that a miss keeps the points
  // already earned.
  matchPair(shown);
  const int first = twins(shown).first;
  tapCell(shown, first);
  run(0.2f);
  audio().clearCalls();
  // The cleared pair is disabled and the held name is excluded, so this tap falls on a live cell
  // that is certain to mismatch.
  tapCell(shown, otherPicture(shown, first));
  EXPECT_FALSE(shown.isPlaying());
  EXPECT_EQ(shown.score(), 1);
  EXPECT_EQ(soundCount("tsuuchi.wav"), 1);
  EXPECT_EQ(markShown(), "x.png");
  EXPECT_FALSE(shown.isHolding());
  expectStill(cell(shown, first));
  expectStill(picture(shown, first));
}

TEST_F(PairTest, RunningOutOfTimeWhileHoldingStopsTheRocking) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  const int first = twins(shown).first;
  tapCell(shown, first);
  // The tap has already used some of the time, so a full play length is enough to run out the
  // rest.
  run(MiniGameFrame::kPlaySeconds);
  EXPECT_TRUE(shown.hasEnded());
  EXPECT_EQ(markShown(), "time_out.png");
  expectStill(cell(shown, first));
  expectStill(picture(shown, first));
}

TEST_F(PairTest, TheTwelfthPairDealsTheNextGroupWithEveryCellLiveAgain) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  const int group = shown.pictureGroup();
  // Eleven pairs leave two live cells, and the group must still be the old one: the next deal
  // waits for the board to be empty.
  for (int pair = 0; pair < 11; ++pair) matchPair(shown);
  EXPECT_EQ(shown.pictureGroup(), group);
  const auto [first, second] = twins(shown);
  // The last pair goes through real touches, so the new deal happens while a tap is being handled.
  tapCell(shown, first);
  tapCell(shown, second);
  EXPECT_EQ(shown.score(), 12);
  EXPECT_EQ(shown.pictureGroup(), pair_deal::nextGroup(group));
  EXPECT_FALSE(shown.isHolding());
  // The names must be read again here, as the deal has put other pictures on the cells.
  const auto cells = cellsByPicture(shown);
  EXPECT_EQ(cells.size(), 12u);
  for (const auto& [name, tags] : cells) {
    EXPECT_EQ(tags.size(), 2u);
    const int number = std::stoi(name);
    EXPECT_EQ(picture(shown, tags[0]).textureName(), board_cells::pictureFile(number));
    for (int tag : tags) {
      EXPECT_TRUE(cell(shown, tag).isEnabled());
      EXPECT_EQ(cell(shown, tag).textureName(), "cbutton_off.png");
      // This includes the two cells tapped last, which must not carry a tilt or an action over to
      // the new board.
      expectStill(cell(shown, tag));
    }
  }
  EXPECT_TRUE(shown.isPlaying());
  // The new board plays like the first.
  matchPair(shown);
  // Twelve from the first board and one from the second: the score runs on across deals.
  EXPECT_EQ(shown.score(), 13);
}

TEST_F(PairTest, TheOrnamentNeverReacts) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  // Clearing after the start means the lines read below come from the ornament's tap alone.
  engine::LogCapture::clear();
  tapCell(shown, board_cells::kCentre);
  EXPECT_FALSE(shown.isHolding());
  // It stays enabled, unlike a taken cell, so ignoring the tap cannot rest on the button being
  // switched off.
  EXPECT_TRUE(cell(shown, board_cells::kCentre).isEnabled());
  EXPECT_EQ(cell(shown, board_cells::kCentre).textureName(), "cbutton_00.png");
  for (const std::string& line : engine::LogCapture::lines()) {
    EXPECT_EQ(line.find("===index"), std::string::npos) << line;
  }
  // Nor while a picture is held: the held one waits on for its twin.
  const int first = twins(shown).first;
  tapCell(shown, first);
  // If the centre counted as a second picture, it would differ from the held one and end the game.
  tapCell(shown, board_cells::kCentre);
  EXPECT_TRUE(shown.isHolding());
  EXPECT_TRUE(shown.isPlaying());
}

}  // namespace
