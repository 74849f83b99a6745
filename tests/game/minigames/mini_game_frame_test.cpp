// The frame both mini-games share: opening, tutorial and count-down, the timer, the end of a
// game once and only once, high score, bonus and the reward chain, the close button and the
// way back to the title screen.
#include "mini_game_fixture.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"
#include "screen_kit/interstitial_ads.h"

#include <functional>
#include <map>
#include <regex>

namespace {

// --- What both screens do alike, each with its own texts and keys. ------------------------

struct GameCase {
  // Also becomes the suffix of the generated test name, where gtest takes only letters, digits and
  // underscores, and it must differ between the cases.
  const char* name;
  // Called anew for each test, so no scene is carried from one test to the next.
  std::function<std::unique_ptr<engine::Scene>()> createScene;
  const char* screen;
  const char* titleImage;
  const char* highScoreKey;
  const char* playedKey;
  const char* tutorialTitle;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of GameCase.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const GameCase& game, std::ostream* out) { *out << game.name; }

// The fixture is already a ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BothGamesTest : public MiniGameTest, public ::testing::WithParamInterface<GameCase> {
 protected:
  // Does what open() does, but gets the scene from the parameter and returns the shared base. The
  // tests below can therefore use only what MiniGameFrame offers. The one frame lets the new scene
  // run before it is looked up.
  MiniGameFrame& openGame() {
    director().runWithScene(GetParam().createScene());
    frame();
    return game();
  }
};

TEST_P(BothGamesTest, OpeningCountsAsPlayedAndPreparesTheGame) {
  const GameCase& c = GetParam();
  // Has to be stored before the game opens, because the high score label checked below is filled
  // on opening.
  store().setInt(c.highScoreKey, 17);
  // Some music must be running, otherwise the check that opening silences it would pass without
  // proving anything.
  audio().playMusic("title.wav", false);
  audio().clearCalls();
  MiniGameFrame& shown = openGame();
  EXPECT_EQ(shown.className(), c.screen);
  EXPECT_EQ(storedInt(c.playedKey), 1);
  EXPECT_EQ(bridgeCount("setAd 1"), 1);
  EXPECT_EQ(bridgeCount("setAd 2"), 1);
  EXPECT_EQ(audio().currentMusic(), "");
  EXPECT_NE(shown.findByName(MiniGameFrame::kCloseButtonName), nullptr);
  EXPECT_EQ(labelText(MiniGameFrame::kHighScoreLabelName), "17");
  EXPECT_EQ(labelText(MiniGameFrame::kTimeLabelName), "30.00");
  EXPECT_EQ(labelText(MiniGameFrame::kScoreLabelName), "00");
  bool titleShown = false;
  for (engine::Node* child : shown.children()) titleShown |= child->textureName() == c.titleImage;
  EXPECT_TRUE(titleShown);
  AlertDialog* tutorial = dialog(MiniGameFrame::kTutorialTag);
  // ASSERT leaves the test body on failure, so the null pointer is not followed in the next line.
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->title(), c.tutorialTitle);
  EXPECT_EQ(openOverlays(), std::vector<std::string>{MiniGameFrame::kTutorialTag});

  // Opening stops the old music, and the game's own starts only within the following second, while
  // the tutorial is still open.
  run(1.0f);
  EXPECT_EQ(audio().currentMusic(), "minigame.wav");
  // Leaving from the close dialog: the flag stays.
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
  // The close button does nothing until play has begun, so the whole count-down has to pass first:
  // 4.8 s is 288 frames.
  run(kCountDownSeconds);
  tapCloseButton();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kCloseTag));
  EXPECT_EQ(screen(), ScreenName::kTitleScene);
  EXPECT_EQ(storedInt(c.playedKey), 1);
}

TEST_P(BothGamesTest, APlayThatRunsOutOfTimeWithoutPointsPaysNothing) {
  MiniGameFrame& shown = openGame();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
  run(kCountDownSeconds);
  audio().clearCalls();
  run(MiniGameFrame::kPlaySeconds);
  EXPECT_TRUE(shown.hasEnded());
  EXPECT_EQ(shown.timeLeft(), 0.0f);
  EXPECT_EQ(labelText(MiniGameFrame::kTimeLabelName), "00.00");
  EXPECT_EQ(markShown(), "time_out.png");
  EXPECT_EQ(soundCount("timeover.wav"), 1);
  EXPECT_FALSE(store().has(GetParam().highScoreKey));

  run(MiniGameFrame::kMarksSeconds);
  EXPECT_EQ(openOverlays(), std::vector<std::string>{MiniGameFrame::kEndTag});
  EXPECT_EQ(dialog(MiniGameFrame::kEndTag)->title(), "ボーナスなし");
  EXPECT_EQ(dialog(MiniGameFrame::kEndTag)->body(),
            "残念ながらミニゲームでボーナスを獲\n得することができませんでした。");
  EXPECT_EQ(soundCount("minigameend.wav"), 0);
  host().recordCalls();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kEndTag));
  EXPECT_EQ(screen(), ScreenName::kTitleScene);
  EXPECT_EQ(bridgeCount("setAd -1"), 1);
  EXPECT_EQ(bridgeCount("setAd -2"), 1);
  EXPECT_EQ(audio().currentMusic(), "");
  EXPECT_EQ(storedInt(StoreKey::kAPoint), 0);
  EXPECT_EQ(storedInt(StoreKey::kAHistory), 0);
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond2(), 0);
}

// Runs each TEST_P above once per GameCase. The lambda turns the case's name into the test's
// suffix, as in OpeningCountsAsPlayedAndPreparesTheGame/pairs.
INSTANTIATE_TEST_SUITE_P(
    MiniGames, BothGamesTest,
    ::testing::Values(GameCase{"spot_the_difference", &MiniGameSpotDiff::createScene,
                               "MiniGameSpotDiff", "spot_the_defference.png", StoreKey::kHighscore1,
                               StoreKey::kGame1Played, "ミニゲーム1"},
                      GameCase{"pairs", &MiniGamePair::createScene, "MiniGamePair", "pair.png",
                               StoreKey::kHighscore2, StoreKey::kGame2Played, "ミニゲーム2"}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

// --- The course of one game, on spot-the-difference. -----------------------------------------

class FrameTest : public MiniGameTest {
 protected:
  // The tag must belong to a menu item on the board: the result of the lookup and cast is
  // dereferenced unchecked.
  static engine::MenuItem& cell(const MiniGameSpotDiff& shown, int tag) {
    return *dynamic_cast<engine::MenuItem*>(shown.boardMenu().getChildByTag(tag));
  }
  // Scores one point per round by calling the menu callback directly, so no frame is stepped and
  // the timer stands still. The odd cell is asked for again each round, since a hit may move it.
  // The game must already be playing.
  static void find(MiniGameSpotDiff& shown, int times) {
    for (int i = 0; i < times; ++i) shown.menuItemCallback(cell(shown, shown.oddCellIndex()));
  }
  // Gives a cell that is surely not the odd one: odd cell 0 gives 1, odd cell 5 gives 0.
  static int wrongCell(const MiniGameSpotDiff& shown) { return shown.oddCellIndex() == 0 ? 1 : 0; }
  // A game of `score` points ended by a wrong tap, up to its end dialog.
  MiniGameSpotDiff& playToEndDialog(int score) {
    MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
    find(shown, score);
    // The wrong tap ends the game at once, which saves stepping through the rest of the play time.
    shown.menuItemCallback(cell(shown, wrongCell(shown)));
    run(MiniGameFrame::kMarksSeconds);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_NE(dialog(MiniGameFrame::kEndTag), nullptr);
    return shown;
  }
};

TEST_F(FrameTest, TheCountDownRunsFromTheTutorialsButtonToThePlay) {
  MiniGameSpotDiff& shown = open<MiniGameSpotDiff>();
  audio().clearCalls();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
  EXPECT_EQ(soundCount("click.wav"), 1);
  EXPECT_TRUE(openOverlays().empty());
  struct Step {
    float at;  ///< seconds after the tutorial closed
    const char* picture;
    int countdownSounds;
  };
  auto* picture = shown.findByName(MiniGameFrame::kCountDownName);
  ASSERT_NE(picture, nullptr);
  // Centred across the 640 wide design, and 2 short of half its 1136 height.
  EXPECT_EQ(picture->position(), (engine::Vec2{320, 566}));
  float elapsed = 0;
  // The first two samples, at 0.25 s and 0.35 s, lie on either side of the first picture's
  // appearance; the rest follow a second apart. The start picture adds no count-down sound, so the
  // count stays at 3.
  for (const Step& step :
       {Step{0.25f, "", 0}, Step{0.35f, "count_3.png", 1}, Step{1.35f, "count_2.png", 2},
        Step{2.35f, "count_1.png", 3}, Step{3.35f, "start.png", 3}}) {
    // Only the difference to the previous step is run, so the steps must be in ascending order:
    // from 0.35 s to 1.35 s is 60 frames.
    run(step.at - elapsed);
    elapsed = step.at;
    EXPECT_EQ(picture->textureName(), step.picture) << step.at << " s";
    EXPECT_EQ(soundCount("countdown.wav"), step.countdownSounds) << step.at << " s";
    EXPECT_FALSE(shown.isPlaying());
  }
  // Brackets the start of play: 4.75 s is still too early, and the six frames after it are enough.
  run(4.75f - elapsed);
  EXPECT_FALSE(shown.isPlaying());
  EXPECT_FALSE(shown.boardMenu().isVisible());
  run(0.1f);
  EXPECT_TRUE(shown.isPlaying());
  EXPECT_TRUE(shown.boardMenu().isVisible());
  EXPECT_EQ(soundCount("minigamestart.wav"), 1);
  // The node has left the screen when play begins, so the pointer taken above must not be used
  // from here on.
  EXPECT_EQ(shown.findByName(MiniGameFrame::kCountDownName), nullptr);
}

TEST_F(FrameTest, TheCloseButtonDoesNothingBeforeThePlay) {
  MiniGameSpotDiff& shown = open<MiniGameSpotDiff>();
  audio().clearCalls();
  // Calls the callback directly while the tutorial is still open, a moment at which play has not
  // begun either.
  shown.menuStartCallback();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kTutorialTag));
  run(2.0f);
  tapCloseButton();
  EXPECT_EQ(dialog(MiniGameFrame::kCloseTag), nullptr);
  // The single click is the tutorial button's own, so neither the direct call nor the tap was
  // answered.
  EXPECT_EQ(soundCount("click.wav"), 1);
  // Together with the 2 s above this passes the 4.8 s count-down, showing that the ignored
  // attempts did not hold it up.
  run(3.0f);
  EXPECT_TRUE(shown.isPlaying());
}

TEST_F(FrameTest, TheTimerShowsTheTimeLeftInHundredthsWithTwoDigitsBeforeThePoint) {
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  const std::regex shape("[0-9]{2}\\.[0-9]{2}");
  // The values under 10 need a leading zero, and the one under a second needs two zeros before the
  // point.
  for (float until : {29.0f, 10.0f, 5.0f, 0.5f}) {
    runUntil([&] { return shown.timeLeft() < until; }, MiniGameFrame::kPlaySeconds);
    const std::string text = labelText(MiniGameFrame::kTimeLabelName);
    EXPECT_TRUE(std::regex_match(text, shape)) << text;
    // Rounding to hundredths is off by at most 0.005; the rest is slack for float arithmetic. A
    // label that merely cut the digits off could be off by almost 0.01.
    EXPECT_NEAR(std::stof(text), shown.timeLeft(), 0.006f) << text;
  }
  EXPECT_EQ(labelText(MiniGameFrame::kTimeLabelName).substr(0, 3), "00.");
}

TEST_F(FrameTest, GivingUpStopsTheTimerAndKeepsNoHighScore) {
  store().setInt(StoreKey::kHighscore1, 1);
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  find(shown, 3);
  audio().clearCalls();
  tapCloseButton();
  EXPECT_FALSE(shown.isPlaying());
  EXPECT_EQ(soundCount("click.wav"), 1);
  AlertDialog* close = dialog(MiniGameFrame::kCloseTag);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->title(), "ボーナスなし");
  EXPECT_EQ(close->body(), "残念ながらミニゲームでボーナスを獲得\nすることができませんでした。");
  const float left = shown.timeLeft();
  run(MiniGameFrame::kPlaySeconds);
  EXPECT_EQ(shown.timeLeft(), left);
  EXPECT_FALSE(shown.hasEnded());
  host().recordCalls();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kCloseTag));
  EXPECT_EQ(screen(), ScreenName::kTitleScene);
  EXPECT_EQ(storedInt(StoreKey::kHighscore1), 1);
  EXPECT_EQ(storedInt(StoreKey::kAPoint), 0);
  EXPECT_EQ(bridgeCount("setAd -1"), 1);
  EXPECT_EQ(bridgeCount("setAd -2"), 1);
}

// --- A game ends once. -----------------------------------------------------------------------

TEST_F(FrameTest, AWrongTapInTheFrameTheTimeRunsOutEndsTheGameOnce) {
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  find(shown, 4);
  while (shown.timeLeft() > 2 * kFrame) frame();
  // Taken once so that the press and the release land on the same point.
  const engine::Vec2 wrong = centreOf(cell(shown, wrongCell(shown)));
  // The loop above leaves between one and two frames of time. Pressing uses up one of them, so the
  // release falls into the frame in which the timer would run out. The two assertions below
  // confirm this.
  touchDown(wrong);
  frame();
  ASSERT_TRUE(shown.isPlaying());
  ASSERT_LE(shown.timeLeft(), kFrame);
  audio().clearCalls();
  touchUp(wrong);
  frame();

  // The tap came first in the frame: the cross, not the time-out, and the timer stopped.
  EXPECT_TRUE(shown.hasEnded());
  EXPECT_EQ(markShown(), "x.png");
  EXPECT_EQ(soundCount("tsuuchi.wav"), 1);
  EXPECT_EQ(soundCount("timeover.wav"), 0);
  EXPECT_GT(shown.timeLeft(), 0.0f);
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond2(), 1);
  EXPECT_EQ(storedInt(StoreKey::kHighscore1), 4);

  // Whatever comes after changes nothing.
  shown.update(1.0f);
  shown.handleEndGame();
  shown.menuStartCallback();
  // Tapping the odd cell would score a fifth point if the board still listened.
  tapCell(shown, shown.oddCellIndex());
  EXPECT_EQ(openOverlays(), std::vector<std::string>{MiniGameFrame::kMarksTag});
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond2(), 1);
  EXPECT_EQ(soundCount("timeover.wav"), 0);
  EXPECT_EQ(shown.score(), 4);
  run(MiniGameFrame::kMarksSeconds + 1.0f);
  EXPECT_EQ(openOverlays(), std::vector<std::string>{MiniGameFrame::kEndTag});
}

TEST_F(FrameTest, TheLastPairInTheFrameTheTimeRunsOutCountsAndTheGameEndsOnce) {
  MiniGamePair& shown = openAndStart<MiniGamePair>();
  // Groups the cell tags by picture name, so an entry with two tags is a matching pair, found
  // without turning cards at random.
  std::map<std::string, std::vector<int>> cells;
  for (engine::Node* node : shown.pictureLayer().children()) {
    cells[node->name()].push_back(node->tag());
  }
  const std::vector<int>& pair = cells.begin()->second;
  auto& second = *shown.boardMenu().getChildByTag(pair[1]);
  // The first card is turned early by a direct call and waits; only the second goes through a real
  // touch, timed for the last frame.
  shown.menuItemCallback(
      *dynamic_cast<engine::MenuItem*>(shown.boardMenu().getChildByTag(pair[0])));
  while (shown.timeLeft() > 2 * kFrame) frame();
  touchDown(centreOf(second));
  frame();
  ASSERT_TRUE(shown.isPlaying());
  touchUp(centreOf(second));
  frame();

  // The pair counts, then the timer ends the game in the same frame.
  EXPECT_EQ(shown.score(), 1);
  EXPECT_TRUE(shown.hasEnded());
  // Unlike a wrong tap, a found pair does not stop the game, so the timer still runs in this frame
  // and the mark is the time-out.
  EXPECT_EQ(markShown(), "time_out.png");
  EXPECT_EQ(storedInt(StoreKey::kHighscore2), 1);
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond2(), 1);
  run(MiniGameFrame::kMarksSeconds);
  EXPECT_EQ(openOverlays(), std::vector<std::string>{MiniGameFrame::kEndTag});
}

TEST_F(FrameTest, TheCloseButtonInTheLastFrameGivesUpWithoutAnEnd) {
  MiniGameSpotDiff& shown = openAndStart<MiniGameSpotDiff>();
  find(shown, 2);
  engine::Node& close = *shown.findByName(MiniGameFrame::kCloseButtonName);
  while (shown.timeLeft() > 2 * kFrame) frame();
  touchDown(centreOf(close));
  frame();
  ASSERT_TRUE(shown.isPlaying());
  touchUp(centreOf(close));
  frame();
  // Long enough for an end dialog to appear if the timer had also ended the game.
  run(MiniGameFrame::kMarksSeconds);
  EXPECT_FALSE(shown.hasEnded());
  EXPECT_EQ(openOverlays(), std::vector<std::string>{MiniGameFrame::kCloseTag});
  EXPECT_FALSE(store().has(StoreKey::kHighscore1));
  EXPECT_EQ(GameManager::getInstance()->getCountIntersCond2(), 0);
}

// --- High score and bonus. -------------------------------------------------------------------

TEST_F(FrameTest, TheHighScoreIsKeptOnlyWhenBeaten) {
  struct Case {
    int stored;  ///< -1: none stored
    int score;
    int kept;
  };
  for (const Case& c : {Case{-1, 0, 0}, Case{5, 3, 5}, Case{5, 5, 5}, Case{5, 6, 6}}) {
    if (c.stored >= 0) {
      store().setInt(StoreKey::kHighscore1, c.stored);
    } else {
      // The cases share one store, so the key has to be removed explicitly for the case without a
      // stored score.
      store().remove(StoreKey::kHighscore1);
    }
    // With nothing stored the label reads 0, hence the -1 is raised to 0.
    const std::string shownBefore = std::to_string(std::max(c.stored, 0));
    playToEndDialog(c.score);
    EXPECT_EQ(storedInt(StoreKey::kHighscore1), c.kept) << "stored " << c.stored;
    // The screen is left next: its label keeps the old best.
    EXPECT_EQ(labelText(MiniGameFrame::kHighScoreLabelName), shownBefore);
  }
}

TEST_F(FrameTest, ABonusIsCreditedToBalanceAndHistoryAndLeadsBackToTheTitle) {
  store().setInt(StoreKey::kAPoint, 40);
  store().setInt(StoreKey::kAHistory, 40);
  audio().clearCalls();
  playToEndDialog(10);
  EXPECT_EQ(soundCount("minigameend.wav"), 1);
  AlertDialog* end = dialog(MiniGameFrame::kEndTag);
  EXPECT_EQ(end->title(), "ボーナス獲得！");
  EXPECT_EQ(end->body(),
            "ミニゲームが終了しました。ボー\nナスとして 7A-POINTプレゼン\nトさせていただきます！");
  EXPECT_EQ(storedInt(StoreKey::kAPoint), 40);
  host().recordCalls();
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kEndTag));
  EXPECT_EQ(storedInt(StoreKey::kAPoint), 47);
  EXPECT_EQ(storedInt(StoreKey::kAHistory), 47);
  EXPECT_EQ(screen(), ScreenName::kTitleScene);
  EXPECT_EQ(bridgeCount("setAd -1"), 1);
}

TEST_F(FrameTest, TheBonusIsNotHeldBackByTheBalanceLimit) {
  store().setInt(StoreKey::kAPoint, 9'999'990);
  store().setInt(StoreKey::kAHistory, 20'000);
  // A score of 30 pays 25: 9,999,990 + 25 = 10,000,015, credited in full past ten million, and the
  // history gains the same 25.
  playToEndDialog(30);
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kEndTag));
  EXPECT_EQ(storedInt(StoreKey::kAPoint), 10'000'015);
  EXPECT_EQ(storedInt(StoreKey::kAHistory), 20'025);
  EXPECT_EQ(screen(), ScreenName::kTitleScene);
}

// A bonus that lifts the LEVEL to 10: the level-up notice on top of everything, its reward,
// then the mini-game and wallpaper notices together; the wallpaper's closes first and keeps
// the screen, the mini-game's leaves it.
TEST_F(FrameTest, ALevelUpBonusRunsTheMiniGameCopyOfTheRewardChain) {
  store().setInt(StoreKey::kAPoint, 100);
  // Chosen so that the 25 points for a score of 30 cross the level boundary: 3480 + 25 = 3505.
  store().setInt(StoreKey::kAHistory, 3480);
  playToEndDialog(30);
  ASSERT_TRUE(tapDialogButton(MiniGameFrame::kEndTag));
  EXPECT_EQ(storedInt(StoreKey::kAHistory), 3505);
  EXPECT_EQ(openOverlays(), std::vector<std::string>{"dialog_levelup"});
  EXPECT_EQ(dialog("dialog_levelup")->localZOrder(), 103);
  EXPECT_EQ(soundCount("levelup.wav"), 1);

  ASSERT_TRUE(tapDialogButton("dialog_levelup"));
  // The level-up button adds a reward of 50 to both: 100 + 25 + 50 = 175 in the balance and 3505 +
  // 50 = 3555 in the history.
  EXPECT_EQ(storedInt(StoreKey::kAPoint), 175);
  EXPECT_EQ(storedInt(StoreKey::kAHistory), 3555);
  // Bottom first, so the wallpaper notice lies on top and is the one to tap next.
  EXPECT_EQ(openOverlays(),
            (std::vector<std::string>{"dialog_MiniGameDialog", "dialog_wallpaperUnlock"}));
  EXPECT_EQ(storedInt(StoreKey::kMiniGame1Status), 1);

  ASSERT_TRUE(tapDialogButton("dialog_wallpaperUnlock"));
  const auto wallpapers =
      Utils::getIntArrayForKey(StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  EXPECT_EQ(wallpapers[0], 1);
  EXPECT_EQ(wallpapers[6], 1);
  // Gives a scene change time to show itself, so that still being on the game's screen means
  // something.
  run(1.0f);
  EXPECT_EQ(screen(), "MiniGameSpotDiff");
  EXPECT_EQ(openOverlays(), std::vector<std::string>{"dialog_MiniGameDialog"});

  ASSERT_TRUE(tapDialogButton("dialog_MiniGameDialog"));
  EXPECT_EQ(screen(), ScreenName::kTitleScene);
}

TEST_F(FrameTest, EveryThirdGameThatPaysABonusShowsAnInterstitial) {
  struct Game {
    int score;
    int interstitials;  ///< setAd 3 calls so far
    int counter;        ///< the counter after the game
  };
  // A game without a bonus does not count.
  for (const Game& g :
       {Game{1, 0, 1}, Game{0, 0, 1}, Game{2, 0, 2}, Game{5, 1, 0}, Game{1, 1, 1}}) {
    playToEndDialog(g.score);
    // The recorded calls are not cleared between the games, so this is a running total.
    EXPECT_EQ(bridgeCount("setAd 3"), g.interstitials) << "score " << g.score;
    EXPECT_EQ(GameManager::getInstance()->getCountIntersCond2(), g.counter);
  }
}

}  // namespace
