/*
 * Covers the lucky draw from the roll to the credit. The first tests check the table that turns a
 * roll of 0 to 99 into an amount, and the shares that many draws give. The others run the draw on
 * a screen: a tap on the picture swaps it for the amount notice, whose OK credits balance and
 * history, and milestone notices that fall due meanwhile are held back until that OK.
 */
#include "dialogs/lucky_amount_table.h"
#include "engine/random.h"
#include "milestone_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using milestone_test::MilestoneFixture;

constexpr const char* kPicture = "showDialogLucky";
constexpr const char* kAmountNotice = "showDialogLuckyGetPoint";

/// The amount the open notice names ("とってもLUCKYなアナタに %dA-POINT..."), or -1.
int amountShown(const AlertDialog& notice) {
  const std::string& body = notice.body();
  const std::size_t start = body.find_first_of("0123456789");
  // Takes the first run of digits: stoi stops at the first other character, so "100A-POINT" gives
  // 100.
  return start == std::string::npos ? -1 : std::stoi(body.substr(start));
}

TEST(LuckyAmounts, EachRollFallsInItsBand) {
  // Both ends of each band: 25 rolls pay 10, 50 pay 50, 18 pay 100, 5 pay 200 and 2 pay 500.
  const std::vector<std::pair<int, int>> rollsAndAmounts = {
      {0, 10},   {24, 10},  {25, 50},  {74, 50},  {75, 100},
      {92, 100}, {93, 200}, {97, 200}, {98, 500}, {99, 500},
  };
  for (const auto& [roll, amount] : rollsAndAmounts) {
    EXPECT_EQ(lucky_amounts::amountFor(roll), amount) << "roll " << roll;
  }
}

TEST(LuckyAmounts, DrawsPayOnlyTheFiveAmountsInTheirProportions) {
  engine::seedSharedRandom(2024);
  constexpr int kDraws = 200'000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[LuckyDraw::drawAmount()];

  const std::map<int, double> expected = {
      {10, 0.25}, {50, 0.50}, {100, 0.18}, {200, 0.05}, {500, 0.02}};
  // Compared before the loop, because counts[amount] adds an entry for a missing amount and would
  // hide the gap.
  EXPECT_EQ(counts.size(), expected.size());
  for (const auto& [amount, share] : expected) {
    EXPECT_NEAR(double(counts[amount]) / kDraws, share, 0.005) << amount << " A-POINT";
  }
}

TEST_F(MilestoneFixture, LuckyPictureShowsOnceAndLeavesTheSwipeLayerLive) {
  rewards->lucky.showDialogLucky();
  rewards->lucky.showDialogLucky();
  int pictures = 0;
  for (engine::Node* child : host->children()) pictures += child->name() == kPicture ? 1 : 0;
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"lucky.wav"}));

  tap({40, 40});
  EXPECT_EQ(belowTaps, 0);
  EXPECT_GT(swipeTouches, 0);
  EXPECT_NE(host->getChildByName(kPicture), nullptr);
}

TEST_F(MilestoneFixture, TapOnTheLuckyPictureOpensTheAmountAndOkCreditsIt) {
  store().setInt(StoreKey::kAPoint, 40);
  rewards->lucky.showDialogLucky();
  // Drops lucky.wav from the record, so the next check sees only the click.
  effectsPlayed();
  tap({320, 568});
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"click.wav"}));
  EXPECT_EQ(host->getChildByName(kPicture), nullptr);

  AlertDialog* notice = AlertDialog::find(*host, kAmountNotice);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->title(), "LUCKY !");
  const int amount = amountShown(*notice);
  EXPECT_TRUE(amount == 10 || amount == 50 || amount == 100 || amount == 200 || amount == 500)
      << amount;
  tap({40, 40});
  EXPECT_GT(swipeTouches, 0) << "the amount notice leaves the swipe layer live too";

  ASSERT_TRUE(tapButton(kAmountNotice));
  EXPECT_EQ(balance(), 40 + amount);
  EXPECT_EQ(store().getInt(StoreKey::kAHistory, 0), kSteadyHistory + amount);
  EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(MilestoneFixture, LuckyAmountCountsTowardTheLevelAndStartsTheWalk) {
  // Even the smallest amount, 10, takes the history to 100, so the LEVEL rises whatever is drawn.
  store().setInt(StoreKey::kAHistory, 90);
  rewards->lucky.showDialogLuckyGetPoint();
  ASSERT_TRUE(tapButton(kAmountNotice));
  AlertDialog* next = topDialog();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->name(), "dialog_levelup");
}

TEST_F(MilestoneFixture, AHarvestWhileTheLuckyDrawIsOpenKeepsItsNoticeUntilAfter) {
  setMade(500);
  // The count wallpaper is marked as handled at 500, which leaves dialog_18 as the notice that is
  // due.
  setMarkers({0, 0, 0, 500, 0});
  rewards->lucky.showDialogLucky();
  rewards->chain.addApoint(1, false);
  EXPECT_EQ(AlertDialog::find(*host, "dialog_18"), nullptr);

  tap({320, 568});
  EXPECT_EQ(AlertDialog::find(*host, "dialog_18"), nullptr);
  ASSERT_TRUE(tapButton(kAmountNotice));
  EXPECT_NE(AlertDialog::find(*host, "dialog_18"), nullptr);
}

}  // namespace
