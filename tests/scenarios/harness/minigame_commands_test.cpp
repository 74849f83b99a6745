#include "command_line_fixture.h"
#include "dialogs/alert_dialog.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "minigames/mini_game_frame.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace harness {
namespace {

/// The mini-game lines of the language against a launched session whose running screen the
/// test replaces with a mini-game.
class MiniGameCommandsTest : public CommandLineTest {
 protected:
  // The game `scene` holds, running; in play unless `inPlay` is false (its tutorial shows).
  template <class Game>
  Game& show(std::unique_ptr<engine::Scene> scene, bool inPlay = true) {
    Game* game = nullptr;
    for (engine::Node* child : scene->children()) game = dynamic_cast<Game*>(child);
    engine::Director::instance().replaceScene(std::move(scene));
    session_->runFrames(2);
    if (inPlay) {
      AlertDialog::close(*game, MiniGameFrame::kTutorialTag);
      game->startGame();
    }
    return *game;
  }
};

TEST_F(MiniGameCommandsTest, MovesNeedAMiniGameInPlay) {
  engine::Director::instance().replaceScene(engine::Scene::create());
  session_->runFrames(2);
  for (const char* line : {"minigame solve 1", "minigame miss", "minigame hold"}) {
    expectKind(line, Outcome::Kind::Error);
  }
  MiniGameSpotDiff& game = show<MiniGameSpotDiff>(MiniGameSpotDiff::createScene(), false);
  expectKind("minigame solve 1", Outcome::Kind::Error);
  EXPECT_EQ(game.score(), 0);
}

TEST_F(MiniGameCommandsTest, SpotTheDifferenceFindsTheOddPictureOrMissesIt) {
  MiniGameSpotDiff& game = show<MiniGameSpotDiff>(MiniGameSpotDiff::createScene());
  expectKind("minigame hold", Outcome::Kind::Error);
  expectKind("minigame solve 22", Outcome::Kind::Held);
  EXPECT_EQ(game.score(), 22);
  EXPECT_EQ(game.problemNumber(), 2);
  expectKind("minigame miss", Outcome::Kind::Held);
  EXPECT_TRUE(game.hasEnded());
  EXPECT_EQ(game.score(), 22);
  expectKind("minigame solve 1", Outcome::Kind::Error);
}

TEST_F(MiniGameCommandsTest, PairsHoldsMatchesAcrossBoardsAndMisses) {
  MiniGamePair& game = show<MiniGamePair>(MiniGamePair::createScene());
  expectKind("minigame hold", Outcome::Kind::Held);
  EXPECT_TRUE(game.isHolding());
  expectKind("minigame hold", Outcome::Kind::Error);
  // The held picture's twin first, then whole pairs, past the first board.
  expectKind("minigame solve 13", Outcome::Kind::Held);
  EXPECT_EQ(game.score(), 13);
  EXPECT_FALSE(game.isHolding());
  expectKind("minigame miss", Outcome::Kind::Held);
  EXPECT_TRUE(game.hasEnded());
  EXPECT_EQ(game.score(), 13);
}

TEST_F(MiniGameCommandsTest, SolvingFailsWhenTheTimeRunsOutFirst) {
  MiniGameSpotDiff& game = show<MiniGameSpotDiff>(MiniGameSpotDiff::createScene());
  session_->runFor(MiniGameFrame::kPlaySeconds - 0.5);
  // Two frames a tap: about fifteen finds fit in the half second left.
  const Outcome outcome = run("minigame solve 100");
  EXPECT_EQ(outcome.kind, Outcome::Kind::Failed);
  EXPECT_EQ(outcome.expected, "100 moves");
  EXPECT_TRUE(game.hasEnded());
  EXPECT_EQ(outcome.found.rfind(std::to_string(game.score()) + " moves, then", 0), 0u)
      << outcome.found;
}

}  // namespace
}  // namespace harness
