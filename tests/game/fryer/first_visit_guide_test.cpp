// The fryer's first-visit guidance: it follows what the player does, whatever they tap, steps
// aside for notices, and a player who never looks at it plays exactly the same game.
#include "fryer/first_visit_guide.h"

#include "dialogs/alert_dialog.h"
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/random.h"
#include "fryer/character.h"
#include "fryer/fryer_positions.h"
#include "fryer_play_fixture.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Step = FirstVisitGuide::Step;

class FirstVisitGuideTest : public FryerPlayTest {
 protected:
  static engine::Vec2 slotAt(int slot) { return kFryerSlotPositions[std::size_t(slot)]; }
  static FirstVisitGuide* guideOn(Main& fryer) {
    return dynamic_cast<FirstVisitGuide*>(fryer.getChildByName(FirstVisitGuide::kName));
  }
  void swipeOver(engine::Vec2 at) { drag({at.x - 70, at.y}, {at.x + 70, at.y}); }

  /// Every stored value as text, and every effect played, in order.
  struct Outcome {
    std::map<std::string, std::string> stored;
    std::vector<std::string> sounds;
  };
  Outcome outcome() const {
    Outcome result;
    engine::KvStore& kv = store();
    for (const std::string& key : kv.keys()) {
      std::string value;
      switch (*kv.kindOf(key)) {
        case engine::KvStore::Kind::Bool:
          value = kv.getBool(key, false) ? "true" : "false";
          break;
        case engine::KvStore::Kind::Int:
          value = std::to_string(kv.getInt(key, 0));
          break;
        case engine::KvStore::Kind::Float:
          value = std::to_string(kv.getFloat(key, 0));
          break;
        case engine::KvStore::Kind::Double:
          value = std::to_string(kv.getDouble(key, 0));
          break;
        case engine::KvStore::Kind::String:
          value = kv.getString(key, "");
          break;
        case engine::KvStore::Kind::Bytes:
          for (uint8_t byte : kv.getBytes(key).value_or(std::vector<uint8_t>{})) {
            value += std::to_string(byte) + ",";
          }
          break;
      }
      result.stored[key] = value;
    }
    for (const engine::AudioCall& call : audio().calls()) {
      if (call.kind == engine::AudioCall::Kind::PlayEffect) result.sounds.push_back(call.file);
    }
    return result;
  }
  static engine::RecordingAudio& audio() {
    return static_cast<engine::RecordingAudio&>(engine::audio());
  }
};

TEST_F(FirstVisitGuideTest, EachStepFollowsWhatThePlayerDoesWhereverTheyTap) {
  Main& fryer = openFryer();
  FirstVisitGuide* guide = guideOn(fryer);
  ASSERT_NE(guide, nullptr);
  frames(2);
  EXPECT_EQ(guide->step(), Step::OpenItems);
  EXPECT_TRUE(guide->isVisible());

  // Taps on the caption, on the counter and on an empty slot with no seed chosen: nothing
  // happens, and nothing is stuck.
  for (engine::Vec2 elsewhere : {engine::Vec2{240, 136}, engine::Vec2{60, 60}, slotAt(7)}) {
    tap(elsewhere);
    frames(2);
    EXPECT_EQ(guide->step(), Step::OpenItems);
  }

  // The player opens the items and chooses a seed of their own, not the one pointed at.
  fryer.menuItem();
  run(1.0);
  EXPECT_EQ(guide->step(), Step::ChooseNormalSeed);
  store().setInt(StoreKey::kAPoint, 22);
  fryer.onSelectItem(1);
  run(1.2);
  EXPECT_EQ(guide->step(), Step::PutSeed);
  EXPECT_EQ(guide->getChildByName(FirstVisitGuide::kTargetName)->position(), slotAt(0));

  // ... and puts it in another slot than the one pointed at.
  tap(slotAt(9));
  frames(2);
  EXPECT_EQ(guide->step(), Step::TapToSeeTime);
  EXPECT_EQ(guide->getChildByName(FirstVisitGuide::kTargetName)->position(), slotAt(9));
  tap(slotAt(9));
  frames(2);
  EXPECT_EQ(guide->step(), Step::Wait);

  advanceClock(3000);
  run(2.0);
  EXPECT_EQ(guide->step(), Step::Harvest);
  swipeOver(slotAt(9));
  frames(3);
  EXPECT_EQ(store().getInt(StoreKey::kAmerican, 0), 1);
  EXPECT_EQ(guideOn(fryer), nullptr);
  EXPECT_EQ(store().getInt(StoreKey::kFryerGuideDone, 0), 1);
}

TEST_F(FirstVisitGuideTest, ItStepsAsideWhileANoticeOrThePointShopIsUp) {
  Main& fryer = openFryer();
  FirstVisitGuide* guide = guideOn(fryer);
  ASSERT_NE(guide, nullptr);
  frames(2);
  ASSERT_TRUE(guide->isVisible());
  fryer.showDialogCharacterDone();
  frames(2);
  EXPECT_FALSE(guide->isVisible());
  AlertDialog::find(fryer, "showDialogCharacterDone")->press(0);
  frames(2);
  EXPECT_TRUE(guide->isVisible());
  fryer.menuApointShop();
  frames(2);
  EXPECT_FALSE(guide->isVisible());
}

TEST_F(FirstVisitGuideTest, NoGuidanceForAPlayerWhoHasHarvestedBefore) {
  store().setInt(StoreKey::kAmerican, 3);
  Main& fryer = openFryer();
  EXPECT_EQ(guideOn(fryer), nullptr);
}

// The same play twice, once with the guidance and once without: the same stored values (but
// the guidance's own flag) and the same sounds, in the same order.
TEST_F(FirstVisitGuideTest, APlayerWhoIgnoresItLosesNothing) {
  stopClock();
  const auto play = [this](bool guided) {
    if (!guided) store().setInt(StoreKey::kFryerGuideDone, 1);
    // The draws of both plays come out the same.
    engine::seedSharedRandom(11);
    engine::setSystemRandomSource([next = uint32_t{7}]() mutable { return next += 2654435761u; });
    audio().clearCalls();
    Main& fryer = openFryer();
    EXPECT_EQ(guideOn(fryer) != nullptr, guided);
    frames(30);
    tap({240, 136});
    tap({420, 60});
    fryer.onSelectItem(0);
    tap(slotAt(4));
    tap(slotAt(10));
    tap(slotAt(4));
    EXPECT_EQ(fryer.characters().size(), 2u);
    advanceClock(120);
    frames(60);
    tap({300, 150});
    advanceClock(3000);
    frames(120);
    EXPECT_FALSE(fryer.characters().front()->isGrowing());
    swipeOver(slotAt(4));
    frames(60);
    Outcome result = outcome();
    result.stored.erase(StoreKey::kFryerGuideDone);
    return result;
  };
  const Outcome guided = play(true);
  TearDown();
  SetUp();
  stopClock();
  const Outcome unguided = play(false);
  EXPECT_EQ(guided.stored, unguided.stored);
  EXPECT_EQ(guided.sounds, unguided.sounds);
  EXPECT_EQ(guided.stored.at(StoreKey::kAmerican), "1");
  engine::setSystemRandomSource({});
}

// A caption too long for its plate would be broken wherever the width ends, in the middle of a
// word: each breaks only where its text does, so it is as tall as its lines set unbroken.
TEST_F(FirstVisitGuideTest, EachCaptionBreaksOnlyWhereItsTextDoes) {
  Main& fryer = openFryer();
  FirstVisitGuide* guide = guideOn(fryer);
  ASSERT_NE(guide, nullptr);
  engine::Label* caption = nullptr;
  for (engine::Node* child : guide->children()) {
    if (auto* found =
            dynamic_cast<engine::Label*>(child->getChildByName(FirstVisitGuide::kCaptionName))) {
      caption = found;
    }
  }
  ASSERT_NE(caption, nullptr);
  for (Step step : {Step::OpenItems, Step::ChooseNormalSeed, Step::PutSeed, Step::TapToSeeTime,
                    Step::Wait, Step::Harvest}) {
    const std::string text = FirstVisitGuide::captionOf(step);
    caption->setString(text);
    const engine::Label unbroken(text, caption->fontFile(), caption->fontSize());
    EXPECT_EQ(caption->contentSize().height, unbroken.contentSize().height) << text;
  }
}

}  // namespace
