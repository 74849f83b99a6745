// What the fryer shows besides the play itself: a harvest's reward on its way to the counter,
// the time a growing character has left, the pulsing item tab and the chosen seed. None of it
// may change what is stored or credited.
#include "fryer/first_steps.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "fryer/fryer_captions.h"
#include "fryer/fryer_counters.h"
#include "fryer/fryer_positions.h"
#include "fryer_play_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class FirstStepsTest : public FryerPlayTest {
 protected:
  static engine::Vec2 slotAt(int slot) { return kFryerSlotPositions[std::size_t(slot)]; }
  // The texts shown in a caption node (its edge copies included).
  static std::vector<std::string> textsOf(const engine::Node* node) {
    std::vector<std::string> texts;
    if (node == nullptr) return texts;
    // Children that are no labels are skipped, and a missing caption gives an empty list, so a
    // comparison fails with the texts instead of crashing.
    for (const engine::Node* child : node->children()) {
      if (auto* label = dynamic_cast<const engine::Label*>(child)) texts.push_back(label->string());
    }
    return texts;
  }
  static bool itemTabPulses(Main& fryer) {
    const engine::Node* tab = fryer.findByName("button_item");
    // The pulse is recognised by its action tag, so other actions running on the tab do not count
    // as one.
    return tab != nullptr && tab->getActionByTag(FirstSteps::kPulseActionTag) != nullptr;
  }
  static const engine::Sprite* chosenSeed(Main& fryer) {
    return dynamic_cast<const engine::Sprite*>(fryer.getChildByName(FirstSteps::kChosenSeedName));
  }
};

TEST(FryerCaptions, TimeLeftIsInWholeMinutesRoundedUpAndSecondsInTheLastMinute) {
  struct Case {
    long seconds;
    const char* text;
  };
  // Zero and negative times are raised to one second, so a caption does not show 0 or less. From
  // 60 s on minutes are rounded up: 61 s is already 2 minutes, and 1500 s is exactly 25.
  const Case cases[] = {{-5, "あと1秒"}, {0, "あと1秒"},  {59, "あと59秒"},
                        {60, "あと1分"}, {61, "あと2分"}, {1500, "あと25分"}};
  for (const Case& c : cases) {
    EXPECT_EQ(fryer_captions::timeLeftText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(FirstStepsTest, AHarvestSendsItsRewardTowardTheCounterWhileTheCreditStaysAsItWas) {
  // 2000 of 1650 seconds have passed, so the character is complete and the tap below is a harvest.
  storeSlot(0, 4, kStart - 2000, 1650);
  Main& fryer = openFryer();
  tap(slotAt(0));
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 20) << "credited at the tap, as before";
  engine::Node* reward = fryer.getChildByName("harvest_reward");
  ASSERT_NE(reward, nullptr);
  auto* caption = dynamic_cast<engine::Label*>(reward);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->string(), "+20");
  EXPECT_GT(caption->outlineWidth(), 0);
  const engine::Vec2 start = reward->position();
  // The flight is measured against the counter label itself, so moving the counter in the layout
  // does not break the test.
  const engine::Vec2 counter = fryer.getChildByTag(fryer_counters::kApointTag)->position();
  frames(20);
  EXPECT_GT(reward->position().y, start.y);
  // The reward may swing up to 60 units further from the counter sideways; only its climb is
  // required to be strict.
  EXPECT_LT(std::abs(reward->position().x - counter.x), std::abs(start.x - counter.x) + 60);
  // The 20 frames above come on top of the full flight time, so the caption must have removed
  // itself, and its arrival must not credit the 20 a second time.
  run(fryer_captions::kRewardSeconds);
  EXPECT_EQ(fryer.getChildByName("harvest_reward"), nullptr);
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 20);
}

TEST_F(FirstStepsTest, ATapOnAGrowingCharacterShowsItsTimeLeftAndDoesNothingElse) {
  storeSlot(3, 5, kStart - 300, 1650);
  Main& fryer = openFryer();
  fryer.onSelectItem(1);
  frames(60);
  // The raw bytes of the stored slots are compared, so a change to a field this test does not name
  // would show too.
  const std::vector<uint8_t> before = slotBytes();
  tap(slotAt(3));
  const engine::Node* caption = fryer.getChildByName("time_left_3");
  ASSERT_NE(caption, nullptr);
  // 1650 - 300 leaves 1350 s, which is 22.5 minutes and rounds up to 23.
  EXPECT_EQ(textsOf(caption), (std::vector<std::string>{"あと23分"}));
  EXPECT_EQ(slotBytes(), before);
  EXPECT_EQ(fryer.selectedSeed(), 1) << "a tap on a growing character keeps the seed chosen";
  tap(slotAt(3));
  int shown = 0;
  // Adds one for each child of that name; a lookup by name would not reveal a second caption lying
  // over the first.
  for (const engine::Node* child : fryer.children()) shown += child->name() == "time_left_3";
  EXPECT_EQ(shown, 1) << "a second tap replaces the caption";
  run(fryer_captions::kTimeLeftSeconds + 0.1);
  EXPECT_EQ(fryer.getChildByName("time_left_3"), nullptr);
}

TEST_F(FirstStepsTest, TheItemTabPulsesWhileTheFryerIsEmptyAndNoSeedIsChosen) {
  Main& fryer = openFryer();
  EXPECT_TRUE(itemTabPulses(fryer));
  ASSERT_NE(chosenSeed(fryer), nullptr);
  EXPECT_FALSE(chosenSeed(fryer)->isVisible());

  // Stops part of the way through a pulse, when the tab may be off its normal size, so the size
  // check below covers an interrupted pulse.
  run(0.3);
  fryer.onSelectItem(2);
  EXPECT_FALSE(itemTabPulses(fryer));
  EXPECT_EQ(fryer.findByName("button_item")->scale(), 1.0f) << "back to its own size";
  EXPECT_TRUE(chosenSeed(fryer)->isVisible());
  EXPECT_EQ(chosenSeed(fryer)->textureName(), "chosen_seed_special.png");
  fryer.onSelectItem(0);
  EXPECT_EQ(chosenSeed(fryer)->textureName(), "chosen_seed_normal.png");
  frames(60);
  tap(slotAt(0));
  // The pulse was already stopped by the choice; this checks that the put does not start it again.
  EXPECT_FALSE(itemTabPulses(fryer)) << "the fryer holds a seed now";
  EXPECT_TRUE(chosenSeed(fryer)->isVisible()) << "the seed stays chosen after a put";
}

TEST_F(FirstStepsTest, AHarvestThatEmptiesTheFryerEndsTheChoiceAndStartsThePulseAgain) {
  storeSlot(0, 4, kStart - 2000, 1650);
  Main& fryer = openFryer();
  // An occupied slot is enough to keep the tab still, even though no seed has been chosen yet.
  EXPECT_FALSE(itemTabPulses(fryer));
  fryer.onSelectItem(0);
  frames(60);
  tap(slotAt(0));
  // Differs from a put, after which the seed stays chosen: this harvest removes the last
  // character, so the choice is dropped and both conditions for the pulse hold again.
  EXPECT_FALSE(chosenSeed(fryer)->isVisible());
  EXPECT_TRUE(itemTabPulses(fryer));
}

}  // namespace
