/*
 * Drives an open fryer through timed boosts and checks the multiplier, the indicator and the
 * growth times. A boost lives in two stored values, its multiplier and its start; a purchase
 * writes both, and other cases store them directly before opening the fryer. Moving the clock sets
 * how much is left, checkBoostTime or a scheduled update reads it, and running frames carries out
 * the finish. Cases that need exact seconds stop the clock first, so that frame time and clock
 * time can be moved apart.
 */
#include "engine/label.h"
#include "fryer/boost_indicator.h"
#include "fryer_play_fixture.h"
#include "rules/character_table.h"
#include "state/game_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BoostTest : public FryerPlayTest {
 protected:
  // A missing multiplier reads as 1 and a missing start as 0, which are also the values expected
  // once a boost is over.
  static int multiplier() { return store().getInt(StoreKey::kSpeedUp, 1); }
  static long boostStart() { return Utils::getLongForKey(StoreKey::kServerBoostStartTime, 0); }
  static std::string picture(Main& fryer) {
    return fryer.boostIndicator() != nullptr ? fryer.boostIndicator()->textureName() : "";
  }
  static bool labelShown(Main& fryer) { return fryer.boostIndicator()->label().isVisible(); }
  static std::string labelText(Main& fryer) { return fryer.boostIndicator()->label().string(); }
  // The game clock stands `left` seconds before the end of a day-long boost started at `start`.
  void moveToSecondsLeft(long start, long left) {
    // The target is a fixed moment, so calls do not add up: with 6 seconds left it is start +
    // 86394, wherever the clock stood before. The 600-second twentyfold boost does not fit this
    // sum.
    advanceClock(double(start + 86400 - left - GameClock::now()));
  }
};

TEST_F(BoostTest, NoBoostKeepsTheIndicatorHidden) {
  Main& fryer = openFryer();
  ASSERT_NE(fryer.boostIndicator(), nullptr);
  EXPECT_FALSE(fryer.boostIndicator()->isVisible());
  EXPECT_EQ(multiplier(), 1);
  EXPECT_EQ(fryer.boostIndicator()->position(), (engine::Vec2{160, 282}));
}

// A twofold boost counts its hours down, shows its finishing pictures and ends on its second.
TEST_F(BoostTest, TwofoldCountsDownAndEndsOnTime) {
  Main& fryer = openFryer();
  stopClock();
  const long start = GameClock::now();
  fryer.onPurchaseSuccess(3);
  EXPECT_EQ(multiplier(), 2);
  EXPECT_EQ(boostStart(), start);
  EXPECT_EQ(Utils::getBoostTimeLeft(), 86400);
  EXPECT_EQ(picture(fryer), "speed_2.png");
  EXPECT_TRUE(fryer.boostIndicator()->isVisible());
  EXPECT_EQ(labelText(fryer), "24");

  struct Moment {
    long left;
    const char* picture;
    const char* label;  // null: no label shown
  };
  // Hours are rounded up: 85000 s is 23.6 hours and shows 24, 82800 s is exactly 23, and 3601 s
  // still shows 2. From 1800 s down the finishing picture takes over and the hours disappear.
  const Moment moments[] = {{85000, "speed_2.png", "24"},
                            {82800, "speed_2.png", "23"},
                            {3601, "speed_2.png", "2"},
                            {1801, "speed_2.png", "1"},
                            {1800, "speed_finish01.png", nullptr}};
  for (const Moment& m : moments) {
    moveToSecondsLeft(start, m.left);
    // One second of frames lets the scheduled update notice the clock jump.
    run(1.0);
    EXPECT_EQ(picture(fryer), m.picture) << m.left;
    EXPECT_EQ(labelShown(fryer), m.label != nullptr) << m.left;
    if (m.label != nullptr) {
      EXPECT_EQ(labelText(fryer), m.label) << m.left;
    }
  }
  EXPECT_FALSE(fryer.isScheduled("updateBoostTimeUI"));

  // A fetch six seconds before the end schedules the finish on frame time from there.
  moveToSecondsLeft(start, 6);
  fryer.checkBoostTime();
  // The second finishing picture is due with 5 seconds left, one second or 60 frames from here. 59
  // frames must keep the first picture and the 60th must change it.
  for (int i = 0; i < 59; ++i) frame();
  EXPECT_EQ(picture(fryer), "speed_finish01.png");
  frame();
  EXPECT_EQ(picture(fryer), "speed_finish02.png");
  EXPECT_FALSE(labelShown(fryer));
  // One frame short of the end: 60 frames have run, 299 follow here, and the next one is the
  // 360th, six seconds after the fetch.
  run(5.0 - 1.0 / 60.0);
  EXPECT_EQ(multiplier(), 2);
  EXPECT_EQ(effectsPlayed("speedupend.mp3"), 0);
  frame();
  EXPECT_EQ(multiplier(), 1);
  EXPECT_EQ(boostStart(), 0);
  EXPECT_FALSE(fryer.boostIndicator()->isVisible());
  EXPECT_EQ(effectsPlayed("speedupend.mp3"), 1);
}

TEST_F(BoostTest, TheLastSecondsEndAfterExactlyWhatIsLeft) {
  Main& fryer = openFryer();
  stopClock();
  const long start = GameClock::now();
  fryer.onPurchaseSuccess(4);
  // Three seconds is already inside the last five, so the fetch itself must choose the second
  // picture instead of waiting for a timer.
  moveToSecondsLeft(start, 3);
  fryer.checkBoostTime();
  EXPECT_EQ(picture(fryer), "speed_finish02.png");
  EXPECT_FALSE(labelShown(fryer));
  run(3.0 - 1.0 / 60.0);
  EXPECT_EQ(multiplier(), 5);
  frame();
  EXPECT_EQ(multiplier(), 1);
  EXPECT_EQ(effectsPlayed("speedupend.mp3"), 1);
}

TEST_F(BoostTest, ABoostThatEndedWhileClosedIsClearedSilently) {
  store().setInt(StoreKey::kSpeedUp, 5);
  // Started 30 hours ago, so a day-long boost ran out six hours before the fryer opened. Opening
  // must clear both stored values without playing the ending sound.
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, kStart - 30 * 3600);
  Main& fryer = openFryer();
  EXPECT_EQ(multiplier(), 1);
  EXPECT_EQ(boostStart(), 0);
  EXPECT_FALSE(fryer.boostIndicator()->isVisible());
  EXPECT_EQ(effectsPlayed("speedupend.mp3"), 0);
}

TEST_F(BoostTest, TwentyfoldShowsNoHoursAndLeavesGrowingCharactersAlone) {
  storeSlot(0, 1, kStart - 100, 1500);
  store().setInt(StoreKey::kSpeedUp, 20);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, kStart);
  Main& fryer = openFryer();
  EXPECT_EQ(picture(fryer), "speed_20.png");
  EXPECT_FALSE(labelShown(fryer));
  // Opening the fryer under a boost must not divide a stored duration, or each reopening would
  // shorten the growth again.
  EXPECT_EQ(fryer.characters()[0]->duration(), 1500);
  EXPECT_EQ(Utils::getBoostTimeLeft(), 600);
  run(2);
  EXPECT_FALSE(labelShown(fryer));

  // Seeds put while it runs grow twenty times faster.
  fryer.onSelectItem(0);
  fryer.tapOnPosition(1);
  // The newest character is last in the list, so this is the seed just put into slot 1.
  Character& fresh = *fryer.characters().back();
  EXPECT_EQ(fresh.duration(), rules::baseGrowthSeconds(fresh.character()) / 20);
}

// A purchase speeds up every growing character from its own start and registers the new
// ready moments; one bought during another boost starts afresh.
TEST_F(BoostTest, APurchaseSpeedsUpTheFryerAndReplacesARunningBoost) {
  storeSlot(0, 1, kStart - 400, 1500);
  // This one has had 2000 of its 1650 seconds and is complete, so the purchase must leave its
  // duration alone and register nothing for it.
  storeSlot(1, 5, kStart - 2000, 1650);
  Main& fryer = openFryer();
  stopClock();
  // Starts the record of bridge calls afresh, so those made while opening the fryer are not
  // counted with the purchase.
  host().recordCalls();
  fryer.onPurchaseSuccess(4);
  EXPECT_EQ(fryer.characters()[0]->duration(), 300);
  EXPECT_EQ(fryer.characters()[1]->duration(), 1650);
  EXPECT_EQ(Utils::getFryerSlots()[0].duration, 300);
  EXPECT_EQ(bridgeCalls("clearAllNotification").size(), 1u);
  // The first character needs 1500 / 5 = 300 seconds from kStart - 400, so its ready moment is
  // kStart - 100, already past, and it is registered all the same.
  EXPECT_EQ(bridgeCalls("registerNotification"),
            std::vector<std::string>{"registerNotification " + std::to_string(kStart - 100)});

  advanceClock(7200);
  fryer.onPurchaseSuccess(3);
  EXPECT_EQ(multiplier(), 2);
  EXPECT_EQ(boostStart(), GameClock::now());
  EXPECT_EQ(Utils::getBoostTimeLeft(), 86400);
  // A product number that brings no boost must leave the running one as it is.
  fryer.onPurchaseSuccess(9);
  EXPECT_EQ(multiplier(), 2);
}

// The old boost's end, still pending, must not cut short a boost bought in its last seconds.
TEST_F(BoostTest, ABoostBoughtInTheLastSecondsOfAnotherRunsItsFullLength) {
  Main& fryer = openFryer();
  stopClock();
  const long start = GameClock::now();
  fryer.onPurchaseSuccess(3);
  moveToSecondsLeft(start, 6);
  fryer.checkBoostTime();
  run(2.0);
  ASSERT_EQ(picture(fryer), "speed_finish02.png");
  fryer.onPurchaseSuccess(4);
  // The old end was due six seconds after the fetch; two had run before the purchase, so these six
  // pass it by two seconds.
  run(6.0);
  EXPECT_EQ(multiplier(), 5);
  EXPECT_EQ(effectsPlayed("speedupend.mp3"), 0);
  EXPECT_EQ(picture(fryer), "speed_5.png");
}

TEST_F(BoostTest, ComingBackFromTheBackgroundRebuildsTheBoostSchedules) {
  Main& fryer = openFryer();
  fryer.onPurchaseSuccess(3);
  ASSERT_TRUE(fryer.isScheduled("updateBoostTimeUI"));
  sendToBackground();
  advanceClock(86400 - 1000);
  bringToForeground();
  // Coming back takes a few frames to have its effect, so the schedules are checked only after
  // them. 1000 seconds are left, under the 1800 at which the hour display stops.
  frames(3);
  EXPECT_EQ(picture(fryer), "speed_finish01.png");
  EXPECT_FALSE(fryer.isScheduled("updateBoostTimeUI"));
  EXPECT_TRUE(fryer.isScheduled("updateBoostTimeFinish"));
}

}  // namespace
