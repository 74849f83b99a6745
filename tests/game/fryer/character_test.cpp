/*
 * Follows a single character from its put or restore through growth to its harvest, or to the
 * collar it leaves after a day. Each character sits on a small recording screen that takes its
 * rewards and selections, while its slot record, counts and notifications are checked in the store
 * and the bridge. The clock is stopped during set-up, so age changes only when a test jumps it;
 * the growth check and animations then need frames to run. A restored character takes its age from
 * the stored start time, which lets a case begin at any point of the growth.
 */
#include "fryer/character.h"

#include "dialogs/reward_chain.h"
#include "dialogs/reward_host.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "fryer_play_fixture.h"
#include "rules/character_table.h"
#include "state/game_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A screen standing in for the fryer: it keeps what harvests credit and what taps select.
struct RecordingScreen : engine::Layer, RewardHost, CharacterDelegate {
  // Amount and noHistory flag of each credit, in order, so a doubled or missing reward shows up as
  // well as a wrong one.
  std::vector<std::pair<int, bool>> awards;
  int selections = 0;
  void addApoint(const int& amount, bool noHistory) override {
    awards.emplace_back(amount, noHistory);
  }
  void onSelectCharacter(Character*) override { ++selections; }
  RewardChain& rewardChain() override { return chain; }
  // The chain refers to the screen that holds it as its host, so the two share one lifetime. Its
  // hooks are empty: there is no counter to refresh and no milestone notice to open.
  RewardChain chain{*this, RewardChainOptions::fryer(), {}};
};

class CharacterTest : public FryerPlayTest {
 protected:
  void SetUp() override {
    FryerPlayTest::SetUp();
    stopClock();
    auto scene = engine::Scene::create();
    // The scene owns the screen. This pointer is taken before the scene moves to the director and
    // stays usable only while that scene lives.
    screen = &scene->add(std::make_unique<RecordingScreen>());
    director().runWithScene(std::move(scene));
  }

  Character& put(int slot, SEEDTYPE seed) {
    auto made = Character::create(slot, seed);
    made->setPosition({76, 776});
    // Delegate and reward host are set separately, though one screen plays both parts: the first
    // hears of taps, the second receives the A-POINT.
    made->setDelegate(screen);
    made->setRewardHost(screen);
    return screen->add(std::move(made));
  }
  Character& restore(int slot, int character, long start, int duration,
                     SEEDTYPE seed = SEEDTYPE::Normal) {
    storeSlot(slot, character, start, duration, seed);
    // The record is written and read back, so the character starts from what the store really
    // holds. Restoring into a used slot replaces its record but leaves the earlier character on
    // the screen.
    SlotInfo record = Utils::getFryerSlots()[std::size_t(slot)];
    auto made = Character::createWithSlotInfo(record);
    made->setPosition({76, 776});
    made->setDelegate(screen);
    made->setRewardHost(screen);
    return screen->add(std::move(made));
  }
  // The device clock jumps and a growth test follows.
  void jumpTo(long elapsedSincePut, long putAt) {
    // The target is counted from the put, not from the last jump: going from 183 to 184 moves the
    // clock by one second. The second of frames after it lets the growth test run.
    advanceClock(double(putAt + elapsedSincePut - deviceNow()));
    run(1.0);
  }

  RecordingScreen* screen = nullptr;
};

TEST_F(CharacterTest, ANewCharacterWritesItsSlotAndRegistersItsReadyMoment) {
  Character& made = put(4, SEEDTYPE::Cool);
  // The seed decides which character comes, so its number is read back and the expected duration
  // and kind are worked out from it.
  const int n = made.character();
  ASSERT_TRUE(rules::isCharacterNumber(n));
  const int base = rules::baseGrowthSeconds(n);
  EXPECT_EQ(made.duration(), base);
  EXPECT_EQ(made.startTime(), kStart);
  EXPECT_EQ(made.mainPicture().textureName(), "tane01_cool.png");

  SlotInfo record = Utils::getFryerSlots()[4];
  EXPECT_EQ(record.slotIndex, 4);
  EXPECT_EQ(record.character, n);
  EXPECT_TRUE(record.occupied);
  EXPECT_EQ(record.seedType, SEEDTYPE::Cool);
  EXPECT_EQ(record.startTime, kStart);
  EXPECT_EQ(record.duration, base);
  // The kind is the remainder by four: character 5 is kind 1 and character 4 is kind 0.
  EXPECT_EQ(record.kind, n % 4);

  const std::string ready = "registerNotification " + std::to_string(kStart + base);
  EXPECT_EQ(bridgeCalls("registerNotification"), std::vector<std::string>{ready});
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kTriggerTimeNotification, 0), kStart + base);
}

TEST_F(CharacterTest, NoNotificationWhenTheyAreSwitchedOff) {
  store().setBool(StoreKey::kNotifyOn, false);
  Character& made = put(0, SEEDTYPE::Normal);
  EXPECT_TRUE(bridgeCalls("registerNotification").empty());
  // The switch stops only the registration; the ready moment is still stored.
  EXPECT_EQ(Utils::getLongForKey(StoreKey::kTriggerTimeNotification, 0), kStart + made.duration());
}

// Character 5 (factor 1.1, row 2, kind 1) grows for 1650 s: jumps with an animation and its
// growth sound from stage 3 to 4, 6 to 7 and 9 to 10.
TEST_F(CharacterTest, GrowsThroughTenStagesWithJumpsAtFourSevenAndTen) {
  Character& ch = restore(0, 5, kStart, 1650);
  // No growth test has run yet, which -1 marks; the first one gives stage 1 or more.
  EXPECT_EQ(ch.stage(), -1);
  EXPECT_EQ(ch.mainPicture().textureName(), "tane01_normal.png");

  struct Step {
    long elapsed;
    int stage;
    const char* picture;  // after the jump animation has ended
    int growthSounds;
  };
  // A stage lasts a ninth of the duration, here 183.3 s, and the count is rounded up: 183 s is
  // stage 1, 184 s is stage 2. Exactly 1650 s is still stage 9, so the character is complete only
  // one second later. The rows sit on both sides of these limits.
  const Step steps[] = {{183, 1, "tane01_normal.png", 0}, {184, 2, "tane01_normal.png", 0},
                        {367, 3, "tane01_normal.png", 0}, {551, 4, "tane02_cya.png", 1},
                        {1000, 6, "tane02_cya.png", 1},   {1101, 7, "tane03_cya.png", 2},
                        {1650, 9, "tane03_cya.png", 2},   {1651, 10, "mae_02.png", 3}};
  for (const Step& step : steps) {
    jumpTo(step.elapsed, kStart);
    EXPECT_EQ(ch.stage(), step.stage) << "elapsed " << step.elapsed;
    // The new picture is in place only once the jump has ended, so the animation gets 2.2 seconds
    // before picture and sound count are read.
    run(2.2);
    EXPECT_EQ(ch.mainPicture().textureName(), step.picture) << "elapsed " << step.elapsed;
    EXPECT_EQ(effectsPlayed("growth1.mp3"), step.growthSounds) << "elapsed " << step.elapsed;
  }
  // The last jump ends in a wiggle back to upright, and the first make of 5 gets the badge.
  run(2.0);
  EXPECT_FLOAT_EQ(ch.mainPicture().rotation(), 0.0f);
  EXPECT_FLOAT_EQ(ch.mainPicture().scale(), 1.0f);
  EXPECT_NE(ch.getChildByName("new_badge"), nullptr);
}

TEST_F(CharacterTest, RestoredCompleteShowsTheFinalPictureAtOnceWithoutAJump) {
  Character& ch = restore(3, 12, kStart - 3000, 1800, SEEDTYPE::Special);
  // The count goes on past 10: 3000 s at 200 s a stage gives 15. It is set during the restore, so
  // there is no step from below 10 that could start a jump or its sound.
  EXPECT_EQ(ch.stage(), 15);
  EXPECT_EQ(ch.mainPicture().textureName(), "rare_03.png");
  EXPECT_EQ(effectsPlayed("growth4.mp3"), 0);
  run(3);
  EXPECT_EQ(ch.stage(), 15);
}

// The day boundary: 86399 s after the put the character is still there and runs off a second
// later; from 86400 s on a restore shows the collar at once and nothing is scheduled.
TEST_F(CharacterTest, RunsOffAfterExactlyOneDay) {
  Character& late = restore(0, 1, kStart - 86399, 1500);
  EXPECT_FALSE(late.isGone());
  EXPECT_EQ(late.mainPicture().textureName(), "mae_01.png");
  EXPECT_FALSE(bridgeCalls("registerNotification").empty());
  // The clock stands still, so the last second passes in frame time alone: after 0.99 s the
  // character is there, and at 1.04 s it is gone.
  run(0.99);
  EXPECT_FALSE(late.isGone());
  run(0.05);
  EXPECT_TRUE(late.isGone());
  EXPECT_EQ(late.mainPicture().textureName(), "kubiwa_aka.png");

  for (const long elapsed : {86400L, 90000L}) {
    SCOPED_TRACE(elapsed);
    // The restore above registered a notification; without a fresh record the empty check below
    // would see it.
    host().recordCalls();
    Character& gone = restore(1, 88, kStart - elapsed, 2250, SEEDTYPE::Cool);
    EXPECT_TRUE(gone.isGone());
    EXPECT_EQ(gone.mainPicture().textureName(), "kubiwa_ao.png");
    EXPECT_TRUE(bridgeCalls("registerNotification").empty());
    EXPECT_FALSE(gone.isScheduled("disappear"));
  }
}

// Character 4 is the rare fourth of row 1: 20 A-POINT, "a_omachi1.mp3".
TEST_F(CharacterTest, HarvestCollectsCountsRewardsAndClearsTheSlot) {
  Character& ch = restore(6, 4, kStart - 2000, 1650);
  ASSERT_GE(ch.stage(), 10);
  // The point is given inside the character and converted to the screen, so the tap goes through
  // the real touch path instead of calling the character directly.
  const engine::Vec2 centre = ch.convertToWorldSpace({49, 80});
  tap(centre);
  EXPECT_TRUE(ch.isHarvested());
  EXPECT_EQ(ch.stage(), 0);
  EXPECT_EQ(device_->vibrations(), std::vector<float>{0.4f});
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 1);
  EXPECT_EQ(Utils::getCollectionStatus(4), 1);
  // Character 4 is the first entry of this 22-entry array, so its count sits at index 0.
  EXPECT_EQ(Utils::getIntArrayForKey(StoreKey::kCollectionStatus4, 22)[0], 1);
  EXPECT_EQ(screen->awards, (std::vector<std::pair<int, bool>>{{20, false}}));
  EXPECT_EQ(ch.reward(), 20) << "the reward the screen shows is the one credited";
  EXPECT_EQ(screen->selections, 1);
  EXPECT_EQ(effectsPlayed("a_omachi1.mp3"), 1);
  // A cleared slot must equal a default record in all compared fields, not just have its occupied
  // mark taken off.
  EXPECT_EQ(Utils::getFryerSlots()[6], SlotInfo());

  // It flies off; a second touch finds nothing to do.
  EXPECT_FALSE(ch.touchOnCharacter());
  run(2);
  EXPECT_FLOAT_EQ(ch.position().y, 1300);
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 1);
  EXPECT_EQ(screen->awards.size(), 1u);
}

TEST_F(CharacterTest, HarvestKeepsASeenCollectionEntryAndMayNotVibrate) {
  store().setBool(StoreKey::kVibrate, false);
  // A first harvest sets the status to 1; an entry already at 2 must not fall back to it.
  Utils::setCollectionStatus(9, 2);
  Character& ch = restore(0, 9, kStart - 1600, 1500);
  EXPECT_TRUE(ch.touchOnCharacter());
  EXPECT_TRUE(device_->vibrations().empty());
  EXPECT_EQ(Utils::getCollectionStatus(9), 2);
  EXPECT_EQ(effectsPlayed("get.mp3"), 1);
}

TEST_F(CharacterTest, AGrowingCharacterIgnoresTaps) {
  Character& ch = restore(2, 5, kStart - 900, 1650);
  // 900 s at 183.3 s a stage is 4.9, rounded up to 5, well short of the 10 a harvest needs.
  ASSERT_EQ(ch.stage(), 5);
  tap(ch.convertToWorldSpace({49, 80}));
  EXPECT_FALSE(ch.isHarvested());
  EXPECT_EQ(screen->selections, 0);
  EXPECT_TRUE(Utils::getFryerSlots()[2].occupied);
}

TEST_F(CharacterTest, TheCollarIsClearedOnce) {
  Character& ch = restore(5, 20, kStart - 100000, 1800);
  ASSERT_TRUE(ch.isGone());
  tap(ch.convertToWorldSpace({49, 80}));
  EXPECT_EQ(screen->selections, 1);
  EXPECT_EQ(Utils::getFryerSlots()[5], SlotInfo());
  // Clearing the collar reports a selection and frees the slot, but it is no harvest, so the count
  // of made characters stays at zero.
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 0);
  EXPECT_FALSE(ch.touchOnCharacter());
  run(1);
  EXPECT_NEAR(ch.scale(), 0.01f, 1e-4);
}

// A fivefold boost bought 400 s into a 1500 s growth: the new 300 s count from the put, so the
// character is complete at the next test.
TEST_F(CharacterTest, ABoostShortensTheWholeGrowthFromThePut) {
  Character& ch = restore(7, 1, kStart - 400, 1500);
  // 400 s at 166.7 s a stage is 2.4, so stage 3.
  ASSERT_EQ(ch.stage(), 3);
  // The boost is put straight into the store and boostTime called by hand, so this tests the
  // character's own part without a fryer or a purchase.
  store().setInt(StoreKey::kSpeedUp, 5);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, kStart);
  host().recordCalls();
  ch.boostTime();
  EXPECT_EQ(ch.duration(), 300);
  EXPECT_EQ(Utils::getFryerSlots()[7].duration, 300);
  EXPECT_EQ(bridgeCalls("registerNotification"),
            std::vector<std::string>{"registerNotification " + std::to_string(kStart - 100)});
  run(1);
  // With 300 s in all a stage lasts 33.3 s, and the 400 s already grown make stage 12.
  EXPECT_GT(ch.stage(), 10);
  EXPECT_EQ(ch.mainPicture().textureName(), "mae_01.png");
}

// Twofold at 400 s of 1500: 750 s, so stage 5 now, stage 9 until 750 s, stage 10 from 751 s.
TEST_F(CharacterTest, StageTimesUnderABoostStartedMidGrowth) {
  Character& ch = restore(0, 1, kStart - 400, 1500);
  store().setInt(StoreKey::kSpeedUp, 2);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, kStart);
  ch.boostTime();
  ASSERT_EQ(ch.duration(), 750);
  run(1);
  EXPECT_EQ(ch.stage(), 5);
  // The put was at kStart - 400, so 750 s of growth is reached at kStart + 350. The limit itself
  // still belongs to stage 9.
  jumpTo(750, kStart - 400);
  EXPECT_EQ(ch.stage(), 9);
  jumpTo(751, kStart - 400);
  EXPECT_EQ(ch.stage(), 10);
}

TEST_F(CharacterTest, GrownHarvestedAndGoneCharactersKeepTheirDuration) {
  Character& grown = restore(0, 1, kStart - 1600, 1500);
  Character& harvested = restore(1, 1, kStart - 1600, 1500);
  ASSERT_TRUE(harvested.harvest());
  // The harvested character still knows its slot number. If boostTime wrote there regardless, this
  // new seed would drop from 1500 to 300 seconds.
  storeSlot(1, 2, kStart, 1500);  // a new seed in the harvested one's slot
  store().setInt(StoreKey::kSpeedUp, 5);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, kStart);
  host().recordCalls();
  grown.boostTime();
  harvested.boostTime();
  EXPECT_EQ(grown.duration(), 1500);
  // Still 1500 although the new seed is growing: boostTime was called on the old character only,
  // and it may not touch a slot it has given up.
  EXPECT_EQ(Utils::getFryerSlots()[1].duration, 1500);
  EXPECT_TRUE(bridgeCalls("registerNotification").empty());
}

}  // namespace
