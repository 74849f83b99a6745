/*
 * Drives the milestone notices mostly by harvests of one point and checks which appear, in what
 * order, what they pay and which markers they leave. Tests set the collection, the made count and
 * the markers in the store, call addApoint, and let playOutNotices wait out the banner and press
 * each OK. A notice is due when its count stands on a milestone that its marker does not yet hold.
 * The banner sets its marker as it starts, the count reward at its OK, so a walk cut short resumes
 * with what is left.
 */
#include "milestone_fixture.h"
#include "reward_chain_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using milestone_test::Markers;
using milestone_test::MilestoneFixture;

constexpr const char* kBanner = "showBigAlert";
constexpr const char* kCollectionReward = "dialog_DialogCollectionReward";
constexpr const char* kCountReward = "dialog_18";
constexpr const char* kCountWallpaper = "dialog_DialogUnlockWallpaperSinceReachAmerican";
constexpr const char* kCollectionWallpaper = "showDialogUnlockWallpaperSinceReachCollection";

// An expected notice with a piece of its text; the cases also use a bare tag where the text does
// not matter.
std::string with(const char* tag, const std::string& piece) {
  return std::string(tag) + ": " + piece;
}

struct MilestoneCase {
  const char* name;
  int collection;
  int made;
  // The fields stand in the order the notices show: banner, collection reward, count reward, count
  // wallpaper, collection wallpaper.
  Markers before;
  std::vector<std::string> shown;   ///< a piece of each notice, in order
  int credited;                     ///< A-POINT the notices paid
  std::vector<int> wallpapers;      ///< elements unlocked, in element order
  std::vector<std::string> sounds;  ///< opening sounds, in order
  Markers after;
};

// GoogleTest finds this through the type's namespace and prints the case name in a failure instead
// of raw bytes.
void PrintTo(const MilestoneCase& c, std::ostream* os) { *os << c.name; }

class MilestoneWalkTest : public MilestoneFixture,
                          public ::testing::WithParamInterface<MilestoneCase> {};

// Collection milestones are counts out of 88: 27 is the first above 30% (26 is 29.5%) and 36 the
// first above 40%. The fixture leaves earlier milestone wallpapers locked, and a later milestone
// unlocks them too: 500 made gives 14 and 16, although the marker already holds 200, whose own
// wallpaper is 16. In BothCountersOnMilestones the credit is 100 for the collection plus 200 for
// the made count.
const std::vector<MilestoneCase> kMilestoneCases = {
    {"ThirtyPercent",
     27,
     0,
     {},
     {with(kBanner, "3.png 0.png %.png"), with(kCollectionReward, "図鑑の完成度が30%を超えました"),
      with(kCollectionWallpaper, "図鑑の完成度が30%を超えたので")},
     100,
     {8},
     {"dekatelop.wav", "wpaper.mp3"},
     {27, 27, 0, 0, 27}},
    {"FortyPercentBringsNoWallpaper",
     36,
     0,
     {27, 27, 0, 0, 27},
     {with(kBanner, "4.png 0.png %.png"), with(kCollectionReward, "40%を超えました")},
     100,
     {},
     {"dekatelop.wav"},
     {36, 36, 0, 0, 27}},
    {"BookComplete",
     88,
     0,
     {80, 80, 0, 0, 62},
     {with(kBanner, "1.png 0.png 0.png %.png"), with(kCollectionReward, "図鑑完成！"),
      with(kCollectionWallpaper, "100%になったので")},
     500,
     {2, 8, 12, 15},
     {"dekatelop.wav", "complete.wav"},
     {88, 88, 0, 0, 88}},
    {"TwoHundredMade",
     0,
     200,
     {},
     {with(kCountWallpaper, "\n200を超えたので")},
     0,
     {16},
     {"wpaper.mp3"},
     {0, 0, 0, 200, 0}},
    {"FiveHundredMade",
     0,
     500,
     {0, 0, 0, 200, 0},
     {with(kCountReward, "作った数が 500を超"), with(kCountWallpaper, "\n500を超えたので")},
     200,
     {14, 16},
     {"wpaper.mp3"},
     {0, 0, 500, 500, 0}},
    {"ThreeThousandMade",
     0,
     3000,
     {0, 0, 2500, 2000, 0},
     {with(kCountReward, " 3000を超"), with(kCountWallpaper, "\n3000を超えたので")},
     200,
     {5, 11, 14, 16, 18},
     {"wpaper.mp3"},
     {0, 0, 3000, 3000, 0}},
    {"LastCountReward",
     0,
     999'500,
     {0, 0, 999'000, 3000, 0},
     {with(kCountReward, " 999500を超")},
     200,
     {},
     {},
     {0, 0, 999'500, 3000, 0}},
    {"AMillionMadeIsPastTheLastReward",
     0,
     1'000'000,
     {0, 0, 999'500, 3000, 0},
     {},
     0,
     {},
     {},
     {0, 0, 999'500, 3000, 0}},
    {"BothCountersOnMilestones",
     27,
     500,
     {0, 0, 0, 200, 0},
     {kBanner, kCollectionReward, kCountReward, kCountWallpaper, kCollectionWallpaper},
     300,
     {8, 14, 16},
     {"dekatelop.wav", "wpaper.mp3", "wpaper.mp3"},
     {27, 27, 500, 500, 27}},
    {"AlreadyHandled", 27, 500, {27, 27, 500, 500, 27}, {}, 0, {}, {}, {27, 27, 500, 500, 27}},
    {"BetweenMilestones", 28, 501, {27, 27, 500, 500, 27}, {}, 0, {}, {}, {27, 27, 500, 500, 27}},
};

TEST_P(MilestoneWalkTest, HarvestShowsTheDueNoticesInOrderAndPaysThem) {
  const MilestoneCase& c = GetParam();
  setCollection(c.collection);
  setMade(c.made);
  setMarkers(c.before);
  // Empties the record so that only the sounds of this walk are compared.
  effectsPlayed();

  rewards->chain.addApoint(1, false);
  EXPECT_TRUE(dialog_test::showsInOrder(playOutNotices(), c.shown));

  // The 1 is the harvest itself.
  EXPECT_EQ(balance(), 1 + c.credited);
  EXPECT_EQ(milestoneWallpapers(), c.wallpapers);
  std::vector<std::string> sounds = effectsPlayed();
  // The OK taps add clicks, which are not opening sounds.
  std::erase(sounds, "click.wav");
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_EQ(markers(), c.after);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Milestones, MilestoneWalkTest, ::testing::ValuesIn(kMilestoneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MilestoneFixture, EachMilestoneIsDueOnlyAtTheHarvestThatReachesIt) {
  std::vector<std::string> shown;
  // The collection reaches 27 when 499 are made, and the made count reaches 500 one harvest later,
  // so the two sets of notices come at different harvests. The nine other harvests must bring
  // nothing.
  for (int made = 495, collection = 23; made <= 505; ++made, ++collection) {
    setMade(made);
    setCollection(std::min(collection, 31));
    rewards->chain.addApoint(1, false);
    const std::vector<std::string> now = playOutNotices();
    shown.insert(shown.end(), now.begin(), now.end());
  }
  EXPECT_TRUE(dialog_test::showsInOrder(
      shown, {with(kBanner, "3.png 0.png"), with(kCollectionReward, "30%"),
              with(kCollectionWallpaper, "30%"), with(kCountReward, "500"),
              with(kCountWallpaper, "500")}));
}

TEST_F(MilestoneFixture, MarkersSurviveARestartSoNothingComesBack) {
  setCollection(27);
  setMade(500);
  rewards->chain.addApoint(1, false);
  ASSERT_EQ(playOutNotices().size(), 5u);

  const std::string path = store().path();
  // After the commit, close and reopen, the markers can come only from the file.
  ASSERT_TRUE(store().commit());
  store().close();
  ASSERT_TRUE(store().open(path));
  EXPECT_EQ(markers(), (Markers{27, 27, 500, 500, 27}));

  buildRewards();
  rewards->chain.addApoint(1, false);
  EXPECT_TRUE(dialog_test::showsInOrder(playOutNotices(), {}));
}

TEST_F(MilestoneFixture, ANoticeLeftWithoutItsOkComesBackWhileItsCountStays) {
  setMade(500);
  // With the wallpaper marker already at 500, only the count reward is due.
  setMarkers({0, 0, 0, 500, 0});
  rewards->chain.addApoint(1, false);
  ASSERT_NE(AlertDialog::find(*host, kCountReward), nullptr);
  // The screen goes: the notice with it, its OK never run.
  DialogOverlay::removeFrom(*host, kCountReward);
  frame();
  // The marker moves with the OK, so a notice removed without it stays due.
  EXPECT_EQ(markers().countReward, 0);

  buildRewards();
  rewards->chain.addApoint(1, false);
  EXPECT_TRUE(dialog_test::showsInOrder(playOutNotices(), {with(kCountReward, "500")}));
  // Two harvests of 1 and one reward: the removed notice paid nothing.
  EXPECT_EQ(balance(), 2 + 200);
}

TEST_F(MilestoneFixture, BannerIsMarkedAsItStartsSoLeavingDuringItSkipsOnlyTheBanner) {
  setCollection(27);
  rewards->chain.addApoint(1, false);
  ASSERT_NE(host->getChildByName(kBanner), nullptr);
  EXPECT_EQ(markers().bigAlert, 27);
  DialogOverlay::removeFrom(*host, kBanner);
  frame();

  buildRewards();
  rewards->chain.addApoint(1, false);
  EXPECT_TRUE(dialog_test::showsInOrder(
      playOutNotices(), {with(kCollectionReward, "30%"), with(kCollectionWallpaper, "30%")}));
}

TEST_F(MilestoneFixture, BannerHoldsEveryTouchForThreeSecondsThenTheWalkGoesOn) {
  setCollection(27);
  rewards->chain.addApoint(1, false);
  tap({100, 100});
  tap({320, 568});
  EXPECT_EQ(belowTaps, 0);
  // The swipe layer hears touches ahead of the overlays, so its silence means that the banner has
  // paused it.
  EXPECT_EQ(swipeTouches, 0);

  for (int i = 0; i < 170; ++i) frame();  // 2.9 s with the taps
  EXPECT_NE(host->getChildByName(kBanner), nullptr);
  EXPECT_EQ(AlertDialog::find(*host, kCollectionReward), nullptr);
  // The two taps took 4 frames, so this makes 4 + 170 + 12 = 186, past the 180 frames of three
  // seconds.
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_EQ(host->getChildByName(kBanner), nullptr);
  EXPECT_NE(AlertDialog::find(*host, kCollectionReward), nullptr);

  ASSERT_TRUE(tapButton(kCollectionReward));
  ASSERT_TRUE(tapButton(kCollectionWallpaper));
  tap({320, 568});
  EXPECT_EQ(belowTaps, 1);
  EXPECT_GT(swipeTouches, 0);
}

TEST_F(MilestoneFixture, BannerAskedForTwiceRunsOnce) {
  setCollection(27);
  rewards->milestones.showBigAlert();
  rewards->milestones.showBigAlert();
  int banners = 0;
  for (engine::Node* child : host->children()) banners += child->name() == kBanner ? 1 : 0;
  EXPECT_EQ(banners, 1);
  std::vector<std::string> sounds = effectsPlayed();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "dekatelop.wav"), 1);
}

TEST_F(MilestoneFixture, WallpaperOkRefreshesTheCounters) {
  setMade(200);
  rewards->chain.addApoint(1, false);
  // Read after the harvest, so that only refreshes caused by the OK are counted.
  const int beforeOk = uiUpdates;
  ASSERT_TRUE(tapButton(kCountWallpaper));
  EXPECT_GT(uiUpdates, beforeOk);
}

}  // namespace
