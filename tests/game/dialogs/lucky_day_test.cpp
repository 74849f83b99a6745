#include "dialogs/alert_dialog.h"
#include "dialogs/lucky_draw.h"
#include "fryer_play_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LuckyDayTest : public FryerPlayTest {
 protected:
  static constexpr double kDay = 86400;

  /// The fryer comes back from the background and fetches the server time again.
  void returnToTheFryer() {
    sendToBackground();
    bringToForeground();
    for (int i = 0; i < 120 && isWaitingForTime(); ++i) frame();
    ASSERT_FALSE(isWaitingForTime());
  }

  /// True when the lucky picture is up; the player then takes the amount.
  bool takeLuckyDraw(Main& fryer) {
    if (fryer.getChildByName(LuckyDraw::kPictureTag) == nullptr) return false;
    tap({320, 568});
    AlertDialog::close(fryer, "showDialogLuckyGetPoint");
    frame();
    return true;
  }
};

TEST_F(LuckyDayTest, LuckyPictureComesOnTheSeventhAndFourteenthDistinctDateOnly) {
  Main& fryer = openFryer();
  std::vector<int> luckyDays;
  if (takeLuckyDraw(fryer)) luckyDays.push_back(1);
  for (int day = 2; day <= 15; ++day) {
    advanceClock(kDay);
    returnToTheFryer();
    if (takeLuckyDraw(fryer)) luckyDays.push_back(day);
    // A second fetch on the same date is not another day.
    advanceClock(60);
    returnToTheFryer();
    EXPECT_FALSE(takeLuckyDraw(fryer)) << "second fetch of day " << day;
  }
  EXPECT_EQ(luckyDays, (std::vector<int>{7, 14}));
  EXPECT_EQ(store().getInt(StoreKey::kCountNumLogin, 0), 15);
}

TEST_F(LuckyDayTest, LuckyAmountIsCreditedOnTheFryer) {
  store().setInt(StoreKey::kCountNumLogin, 6);
  store().setString(StoreKey::kLastLoginDate, "2000-01-01");
  store().setInt(StoreKey::kAPoint, 5);
  Main& fryer = openFryer();
  ASSERT_NE(fryer.getChildByName(LuckyDraw::kPictureTag), nullptr);
  EXPECT_EQ(effectsPlayed("lucky.wav"), 1);

  tap({320, 568});
  AlertDialog* notice = AlertDialog::find(fryer, "showDialogLuckyGetPoint");
  ASSERT_NE(notice, nullptr);
  AlertDialog::close(fryer, "showDialogLuckyGetPoint");
  frame();
  EXPECT_GT(store().getInt(StoreKey::kAPoint, 0), 5 + 9);
}

}  // namespace
