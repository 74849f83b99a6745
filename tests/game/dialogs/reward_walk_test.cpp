/*
 * Runs a RewardChain through whole awards and checks which notices open, in what order, and what
 * the store holds once their OKs have run. A test seeds the store with setProgress, builds a chain
 * with the fryer, title or mini-game options, then credits points or starts a walk. acknowledgeAll
 * taps the top notice until none is left, and an OK may itself pay points or open the next notice,
 * so final balances include those payouts. A table covers the fryer's order of notices; separate
 * tests cover the credit limit, the mini-game exit and credits that arrive while a notice is open.
 */
#include "dialogs/reward_chain.h"
#include "reward_chain_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using dialog_test::Progress;
using dialog_test::RewardChainFixture;
using dialog_test::showsInOrder;

// These are dialog names, which acknowledgeAll puts in front of ": " in its strings. One name can
// serve several notices: LEVEL 10 and LEVEL 20 share kLevelWallpaper, and the 7,777 and 11,111
// marks share kApointWallpaper, so a case needs a piece of the text to tell them apart.
constexpr const char* kLevelUp = "dialog_levelup";
constexpr const char* kLevelWallpaper = "dialog_wallpaperUnlock";
constexpr const char* kMiniGame = "dialog_MiniGameDialog";
constexpr const char* kApointWallpaper = "showDialogUnlockWallpaperAfterReach7777Apoint";
constexpr const char* kLimit = "dialog_ExceedLimitKissPoint";

// One award on the fryer screen. LevelOneToTwo, traced: 90 + 20 gives 110 in balance and history,
// which passes the LEVEL 2 threshold of 100; the level-up pays 50 into both, so both end at 160.
struct WalkCase {
  const char* name;
  Progress start;
  int award;
  // When true, the award goes to the balance only, so it can't raise the LEVEL.
  bool noHistory;
  std::vector<std::string> shown;  ///< a piece of each notice, in order
  // Balance after the last OK, payouts included: CountRewardPaysIntoALevelUpBeforeItsWallpaper
  // gets 10 + 200 + 50 = 260.
  int balance;
  int history;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in WalkCase's
// namespace; without it, a failing case would be printed as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

// Builds the "TAG: PIECE" form that showsInOrder splits at the first ": ".
std::string with(const char* tag, const std::string& piece) {
  return std::string(tag) + ": " + piece;
}

class FryerWalkTest : public RewardChainFixture, public ::testing::WithParamInterface<WalkCase> {};

// History thresholds: LEVEL 2 at 100, 4 at 500, then one LEVEL per 500 (5 at 1000, 10 at 3500,
// 12 at 4500, 19 at 8000, 20 at 8500).
const std::vector<WalkCase> kFryerWalks = {
    {"LevelOneToTwo",
     {.balance = 90, .history = 90},
     20,
     false,
     {with(kLevelUp, "50A-POINT")},
     160,
     160},
    {"JumpFromFourToTwelve",
     {.balance = 600, .history = 600},
     3900,
     false,
     {with(kLevelUp, "100A-POINT"), with(kLevelWallpaper, "LEVELが10に"),
      with(kMiniGame, "ミニゲーム(1)獲得")},
     4600,
     4600},
    {"TwentyWithNeitherMiniGame",
     {.balance = 0, .history = 8400, .wallpapersUnlocked = {6, 0}},
     100,
     false,
     {with(kLevelUp, "100A-POINT"), with(kLevelWallpaper, "LEVELが20に"),
      with(kMiniGame, "ミニゲーム(2)獲得"), with(kMiniGame, "ミニゲーム(1)獲得")},
     200,
     8600},
    {"BalanceJumpsPastBothWallpapers",
     {.balance = 7000, .history = 0},
     5000,
     true,
     {with(kApointWallpaper, " 7,777を"), with(kApointWallpaper, " 11,111を")},
     12000,
     0},
    {"LevelUpComesBeforeTheCollectionNotices",
     {.balance = 90, .history = 90, .made = 27, .collection = 27},
     20,
     false,
     {with(kLevelUp, "50A-POINT"), "showBigAlert", "dialog_DialogCollectionReward",
      "showDialogUnlockWallpaperSinceReachCollection"},
     260,
     260},
    {"CountRewardPaysIntoALevelUpBeforeItsWallpaper",
     {.balance = 0, .history = 0, .made = 500},
     10,
     false,
     {"dialog_18", with(kLevelUp, "50A-POINT"), "dialog_DialogUnlockWallpaperSinceReachAmerican"},
     260,
     260},
    {"CountWallpaperBelowTheBalanceCheck",
     {.balance = 7000,
      .history = 20000,
      .made = 200,
      .wallpapersUnlocked = {6, 0, 9, 13},
      .miniGame1 = 1,
      .miniGame2 = 1},
     10,
     false,
     {"dialog_DialogUnlockWallpaperSinceReachAmerican"},
     7010,
     20010},
    {"CountWallpaperAtABalanceOfExactly7776",
     {.balance = 7766,
      .history = 20000,
      .made = 200,
      .wallpapersUnlocked = {6, 0, 9, 13},
      .miniGame1 = 1,
      .miniGame2 = 1},
     10,
     false,
     {"dialog_DialogUnlockWallpaperSinceReachAmerican"},
     7776,
     20010},
    {"FirstBalanceWallpaperAtExactly7777",
     {.balance = 7767,
      .history = 20000,
      .made = 200,
      .wallpapersUnlocked = {6, 0, 9, 13},
      .miniGame1 = 1,
      .miniGame2 = 1},
     10,
     true,
     {with(kApointWallpaper, " 7,777を")},
     7777,
     20000},
    {"SecondBalanceWallpaperAtExactly11111",
     {.balance = 11101,
      .history = 20000,
      .wallpapersUnlocked = {6, 0, 9, 13, 7},
      .miniGame1 = 1,
      .miniGame2 = 1},
     10,
     true,
     {with(kApointWallpaper, " 11,111を")},
     11111,
     20000},
    {"NoSecondBalanceWallpaperAt11110",
     {.balance = 11100,
      .history = 20000,
      .wallpapersUnlocked = {6, 0, 9, 13, 7},
      .miniGame1 = 1,
      .miniGame2 = 1},
     10,
     true,
     {},
     11110,
     20000},
    // Kept as given: a balance above 7,776 ends every walk at the A-POINT wallpaper check,
    // even with both of its wallpapers taken, so the count wallpaper waits.
    {"BalanceAboveTheWallpaperMarkHoldsBackTheCountWallpaper",
     {.balance = 8000,
      .history = 20000,
      .made = 200,
      .wallpapersUnlocked = {6, 0, 9, 13, 7, 10},
      .miniGame1 = 1,
      .miniGame2 = 1},
     10,
     false,
     {},
     8010,
     20010},
    {"NegativeStoredBalanceCountsAsZero", {.balance = -100, .history = 90}, 20, true, {}, 20, 90},
    {"VideoRewardNeverLevelsUp", {.balance = 90, .history = 90}, 20, true, {}, 110, 90},
    {"NothingBelowOne", {.balance = 90, .history = 90}, 0, false, {}, 90, 90},
};

// The notices have to be acknowledged before the store is read, because level-up and milestone
// points arrive through their OKs. A fryer walk must never call leaveScreen, whatever it showed.
TEST_P(FryerWalkTest, ShowsTheDueNoticesOneAtATimeInOrder) {
  const WalkCase& c = GetParam();
  setProgress(c.start);
  makeChain(RewardChainOptions::fryer());
  chain->addApoint(c.award, c.noHistory);
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), c.shown));
  EXPECT_EQ(balance(), c.balance);
  EXPECT_EQ(history(), c.history);
  EXPECT_EQ(screenLeft, 0);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Walks, FryerWalkTest, ::testing::ValuesIn(kFryerWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardChainFixture, WallpaperNoticesUnlockTheirElementsOnOk) {
  setProgress({.balance = 7000, .history = 600});
  makeChain(RewardChainOptions::fryer());
  // History goes from 600 to 5,600: LEVEL 5 at 1,000 plus nine full steps of 500 gives 14. The
  // balance passes both 7,777 and 11,111 in one award.
  chain->addApoint(5000, false);  // LEVEL 4 -> 14, balance 12,000
  const auto shown = acknowledgeAll();
  EXPECT_TRUE(showsInOrder(
      shown, {with(kLevelUp, "100A-POINT"), with(kLevelWallpaper, "10に"), with(kMiniGame, "(1)"),
              with(kApointWallpaper, "7,777"), with(kApointWallpaper, "11,111")}));
  // 6 and 0 come with the LEVEL 10 notice, 7 with the 7,777 notice and 10 with the 11,111 one. The
  // elements in the next loop must stay locked, since LEVEL 14 is short of 20.
  for (int element : {6, 0, 7, 10}) EXPECT_EQ(wallpaper(element), 1) << element;
  for (int element : {9, 13, 17, 1}) EXPECT_EQ(wallpaper(element), 0) << element;
  EXPECT_EQ(store().getInt(StoreKey::kMiniGame1Status, 0), 1);
  EXPECT_EQ(store().getInt(StoreKey::kMiniGame2Status, 0), 0);
  // A lower bound only, so extra refreshes don't fail the test.
  EXPECT_GE(uiUpdates, 6);
}

// The count of 500 and the 27 characters would bring milestone notices on the fryer, so their
// absence here shows that the title options leave those checks out. The milestones hook is null as
// well.
TEST_F(RewardChainFixture, TitleCopyWalksOnlyItsFourChecks) {
  setProgress({.balance = 90, .history = 90, .made = 500, .collection = 27});
  makeChain(RewardChainOptions::title(), false);
  chain->addApoint(3500, false);  // LEVEL 1 -> 10
  EXPECT_TRUE(showsInOrder(
      acknowledgeAll(),
      {with(kLevelUp, "50A-POINT"), with(kLevelWallpaper, "10に"), with(kMiniGame, "(1)")}));
}

// At LEVEL 20 mini-game 2 is offered before mini-game 1. Its status must already be 1 while the
// notice is open, not only after OK, or the next screen would offer mini-game 2 again.
TEST_F(RewardChainFixture, TheMiniGameUnlockIsKeptWhenTheScreenGoesFirst) {
  setProgress({.balance = 0, .history = 8500, .wallpapersUnlocked = {6, 0, 9}});
  makeChain(RewardChainOptions::fryer());
  chain->walk();
  ASSERT_NE(topDialog(), nullptr);
  EXPECT_EQ(topDialog()->title(), "ミニゲーム(2)獲得");
  EXPECT_EQ(store().getInt(StoreKey::kMiniGame2Status, 0), 1);

  // The screen goes with the notice open, so its OK never runs; on the next screen mini-game 1
  // is still owed and must not stop every walk at this check for good.
  DialogOverlay::removeFrom(*host, kMiniGame);
  // The replacement chain has no open notice of its own and learns from the store that mini-game 2
  // is done.
  makeChain(RewardChainOptions::fryer());
  chain->walk();
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), {with(kMiniGame, "(1)")}));
  EXPECT_EQ(store().getInt(StoreKey::kMiniGame1Status, 0), 1);
}

// LEVEL 999: no award can raise it, so only the limit decides.
constexpr int kTopLevelHistory = 1'000'000;

// `credited` is false when balance plus award would exceed 9,999,999; then nothing is added, not
// even the part that would still fit.
struct LimitCase {
  int balance;
  int award;
  bool credited;
};

TEST_F(RewardChainFixture, AwardsUpToTheLimitAreCreditedAndTheRestRefusedWhole) {
  // 9,999,990 + 9 lands exactly on the limit and is credited, while + 10 makes 10,000,000 and is
  // refused. In the last case the balance sum still fits a 32-bit int, but adding the award to the
  // history of 1,000,000 would not, so the refusal has to come before the history is touched.
  const std::vector<LimitCase> cases = {
      {9'999'990, 9, true},      {9'999'990, 10, false}, {9'999'998, 1, true},
      {9'999'999, 1, false},     {0, 9'999'999, true},   {0, 10'000'000, false},
      {5, 2'147'483'000, false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.award));
    // Wallpapers and mini-games are marked as taken so that no other notice can mix with the limit
    // notice; the award of 9,999,999 alone passes both balance marks.
    setProgress({.balance = c.balance,
                 .history = kTopLevelHistory,
                 .wallpapersUnlocked = {0, 6, 7, 9, 10, 13, 17},
                 .miniGame1 = 1,
                 .miniGame2 = 1});
    makeChain(RewardChainOptions::fryer());
    chain->addApoint(c.award, false);
    const auto shown = acknowledgeAll();
    if (c.credited) {
      EXPECT_TRUE(showsInOrder(shown, {}));
      EXPECT_EQ(balance(), c.balance + c.award);
      EXPECT_EQ(history(), kTopLevelHistory + c.award);
    } else {
      // A refused award must leave history alone too, or it could still raise the LEVEL.
      EXPECT_TRUE(showsInOrder(shown, {std::string(kLimit) + ": A-POINTの上限"}));
      EXPECT_EQ(balance(), c.balance);
      EXPECT_EQ(history(), kTopLevelHistory);
    }
  }
}

// The limit check does not apply with the mini-game options. Wallpapers are still locked at this
// history and balance, yet no notice opens because the award gains no LEVEL, and the screen is
// left at once.
TEST_F(RewardChainFixture, MiniGamesCreditPastTheLimit) {
  setProgress({.balance = 9'999'999, .history = 30000, .miniGame1 = 1, .miniGame2 = 1});
  makeChain(RewardChainOptions::miniGame());
  chain->addApoint(5, false);
  EXPECT_EQ(balance(), 10'000'004);
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), {}));
  EXPECT_EQ(screenLeft, 1);
}

// Unlike the fryer, which shows one notice at a time, this chain opens the wallpaper and mini-game
// notices together after the level-up, with the wallpaper on top. The screen may be left only when
// both are closed. History ends at 3,400 + 100 + 50 = 3,550.
TEST_F(RewardChainFixture, MiniGameChainOpensBothLevelNoticesAndLeavesAfterTheLast) {
  setProgress({.balance = 0, .history = 3400, .wallpapersUnlocked = {6}});
  makeChain(RewardChainOptions::miniGame());
  chain->addApoint(100, false);  // LEVEL 9 -> 10
  ASSERT_NE(topDialog(), nullptr);
  EXPECT_EQ(topDialog()->localZOrder(), 103);
  ASSERT_TRUE(tapButton(kLevelUp));
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{kMiniGame, kLevelWallpaper}));
  EXPECT_EQ(topDialog()->name(), kLevelWallpaper);
  EXPECT_EQ(topDialog()->localZOrder(), 102);
  ASSERT_TRUE(tapButton(kLevelWallpaper));
  EXPECT_EQ(screenLeft, 0);
  EXPECT_EQ(wallpaper(0), 1);
  ASSERT_TRUE(tapButton(kMiniGame));
  EXPECT_EQ(screenLeft, 1);
  EXPECT_EQ(history(), 3550);
}

// 25 points stay below the LEVEL 2 threshold of 100, so there is no OK to wait for and addApoint
// itself leads to leaveScreen.
TEST_F(RewardChainFixture, MiniGameBonusWithoutALevelLeavesAtOnce) {
  setProgress({.balance = 0, .history = 0});
  makeChain(RewardChainOptions::miniGame());
  chain->addApoint(25, false);
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_EQ(screenLeft, 1);
  EXPECT_EQ(balance(), 25);
}

// A level-up's own payout can bring the next level-up. The second 50 ends at 395, short of LEVEL 4
// at 500, so the sequence stops there and leaves exactly once.
TEST_F(RewardChainFixture, MiniGameLevelUpsFollowEachOtherThenLeaveWithNothingDue) {
  setProgress({.balance = 0, .history = 95, .miniGame1 = 1, .miniGame2 = 1});
  makeChain(RewardChainOptions::miniGame());
  chain->addApoint(200, false);  // 295: LEVEL 2; its 50 makes 345: LEVEL 3
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), {with(kLevelUp, "50"), with(kLevelUp, "50")}));
  EXPECT_EQ(screenLeft, 1);
  EXPECT_EQ(history(), 395);
}

TEST_F(RewardChainFixture, ACreditWhileANoticeIsOpenWaitsForItsWalk) {
  setProgress({.balance = 90, .history = 90});
  makeChain(RewardChainOptions::fryer());
  chain->addApoint(20, false);
  ASSERT_EQ(openDialogs(), (std::vector<std::string>{kLevelUp}));

  // The balance changes at once, 110 + 8,000 = 8,110, but no second notice may open over the
  // first. The level-up's OK adds 50 and continues the walk, which then finds the 7,777 mark
  // passed.
  chain->addApoint(8000, true);  // a purchase credited while the level-up is on screen
  EXPECT_EQ(balance(), 8110);
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{kLevelUp}));
  EXPECT_TRUE(
      showsInOrder(acknowledgeAll(), {with(kLevelUp, "50"), with(kApointWallpaper, "7,777")}));
  EXPECT_EQ(balance(), 8160);
}

// The award would make 10,004,000 and is refused, so the limit notice opens. A level gained
// meanwhile must neither open on top of it nor be lost. Elements 7 and 10 are taken, which keeps
// the balance wallpapers out of the sequence.
TEST_F(RewardChainFixture, ALevelReachedBehindTheLimitNoticeIsShownAfterIt) {
  setProgress({.balance = 9'999'000, .history = 90, .wallpapersUnlocked = {7, 10}});
  makeChain(RewardChainOptions::fryer());
  chain->addApoint(5000, false);
  ASSERT_EQ(openDialogs(), (std::vector<std::string>{kLimit}));
  chain->checkIfCanShowDilogWithNewEvent(20, false);  // LEVEL 1 -> 2 under the limit notice
  EXPECT_EQ(openDialogs(), (std::vector<std::string>{kLimit}));
  EXPECT_TRUE(showsInOrder(acknowledgeAll(), {kLimit, with(kLevelUp, "50")}));
}

TEST_F(RewardChainFixture, NoticesPauseTheSwipeLayerAndBlockTheScreen) {
  setProgress({.balance = 90, .history = 90});
  makeChain(RewardChainOptions::fryer());
  chain->addApoint(20, false);
  tap({320, 300});
  EXPECT_EQ(swipeTouches, 0);
  EXPECT_EQ(belowTaps, 0);
  acknowledgeAll();
  // The same point is tapped again after the notices close, which proves that the earlier zeros
  // came from the notice and not from a tap that missed.
  tap({320, 300});
  EXPECT_EQ(swipeTouches, 1);
  EXPECT_EQ(belowTaps, 1);
}

}  // namespace
