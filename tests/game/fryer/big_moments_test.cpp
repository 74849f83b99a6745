// The big moments of the fryer: a level-up notice with its new LEVEL, title and confetti, the
// counters rolling to their new values. None of it may change a notice's texts or what is
// stored and credited.
#include "dialogs/alert_dialog.h"
#include "dialogs/celebration.h"
#include "engine/label.h"
#include "engine/particle_burst.h"
#include "fryer/counter_roll.h"
#include "fryer/fryer_counters.h"
#include "fryer_play_fixture.h"
#include "rules/level_table.h"
#include "rules/title_table.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The smallest A-POINT history that gives `level`.
int historyFor(int level) {
  // Binary search over the history: the answer stays between low and high, which works only while
  // levelFromHistory does not fall as the history grows and the upper bound reaches `level`. If
  // nothing in the range reached it, the bound itself would come back.
  int low = 0;
  int high = 100'000'000;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (rules::levelFromHistory(middle) >= level) {
      // A middle that reaches the level may itself be the smallest, so it stays in the range; one
      // that falls short is skipped with middle + 1, which also lets a range of two numbers shrink
      // to one.
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

/// The first LEVEL from `from` on that brings a new title.
int firstNewTitleFrom(int from) {
  // The search includes `from` itself and compares it with the level below, so `from` - 1 must be
  // a level the title table accepts. It has no upper limit: a title change must exist at or after
  // `from`.
  int level = from;
  while (rules::titleForLevel(level) == rules::titleForLevel(level - 1)) ++level;
  return level;
}

class BigMomentsTest : public FryerPlayTest {
 protected:
  void SetUp() override {
    FryerPlayTest::SetUp();
    store().setInt(StoreKey::kDialogSpeedup20, 0);
  }
  static engine::Label* labelIn(engine::Node* node, const char* name) {
    // Null stands for a missing node, a missing child and a child that is no label alike, so
    // callers test one pointer.
    return node == nullptr ? nullptr : dynamic_cast<engine::Label*>(node->getChildByName(name));
  }
};

TEST_F(BigMomentsTest, ALevelUpShowsTheNewLevelItsNewTitleAndConfettiOverTheSameNotice) {
  // One level after a title change should keep that title. If the title changed at 5, the plain
  // level would be 6, and the titled one the next change from 6 on. The assertion below guards
  // against two changes in a row.
  const int plainLevel = firstNewTitleFrom(3) + 1;
  const int titledLevel = firstNewTitleFrom(plainLevel);
  ASSERT_EQ(rules::titleForLevel(plainLevel), rules::titleForLevel(plainLevel - 1));
  struct Case {
    int level;
    bool newTitle;
  };
  for (const Case c : {Case{plainLevel, false}, Case{titledLevel, true}}) {
    SCOPED_TRACE(c.level);
    // One point short of the level, so the single A-POINT added below crosses exactly this
    // threshold and the notice must name c.level.
    store().setInt(StoreKey::kAHistory, historyFor(c.level) - 1);
    store().setInt(StoreKey::kAPoint, 10);
    Main& fryer = openFryer();
    fryer.addApoint(1, false);
    AlertDialog* notice = AlertDialog::find(fryer, "dialog_levelup");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title(), "LEVEL UP！");
    EXPECT_EQ(notice->buttonCount(), 1u);

    engine::Label* level = labelIn(notice, celebration::kLevelName);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->string(), "LEVEL " + std::to_string(c.level));
    // Checked before a frame runs, while the label is still small; after one second it must have
    // reached full size.
    EXPECT_LT(level->scaleX(), 0.5f) << "it pops in";
    engine::Label* title = labelIn(notice, celebration::kTitleName);
    ASSERT_EQ(title != nullptr, c.newTitle);
    if (title != nullptr) {
      EXPECT_EQ(title->string(), "称号「" + std::string(rules::titleForLevel(c.level)) + "」");
    }
    auto* burst =
        dynamic_cast<engine::ParticleBurst*>(notice->getChildByName(celebration::kBurstName));
    ASSERT_NE(burst, nullptr);
    EXPECT_GE(burst->liveCount(), 60u);

    run(1.0);
    EXPECT_FLOAT_EQ(level->scaleX(), 1.0f);
    if (title != nullptr) {
      EXPECT_FLOAT_EQ(title->scaleX(), 1.0f);
    }
    // By now 2.5 seconds have passed since the notice opened, and the burst must have removed
    // itself while the notice stays open.
    run(1.5);
    EXPECT_EQ(notice->getChildByName(celebration::kBurstName), nullptr) << "the burst is over";

    // Read after the level-up and before OK, so the later comparison sees only what the button
    // credits.
    const int balance = store().getInt(StoreKey::kAPoint, 0);
    notice->press(0);
    EXPECT_EQ(AlertDialog::find(fryer, "dialog_levelup"), nullptr);
    EXPECT_GT(store().getInt(StoreKey::kAPoint, 0), balance) << "OK still credits the reward";
  }
}

TEST_F(BigMomentsTest, CountersHoldTheirNewValueAtOnceWhileTheyRollToItOnScreen) {
  store().setInt(StoreKey::kAHistory, 5000);
  store().setInt(StoreKey::kAPoint, 1000);
  Main& fryer = openFryer();
  auto* apoint = dynamic_cast<engine::Label*>(fryer.getChildByTag(fryer_counters::kApointTag));
  ASSERT_NE(apoint, nullptr);
  ASSERT_EQ(apoint->string(), "1,000");

  store().setInt(StoreKey::kAPoint, 1250);
  fryer.updateAPOINT();
  EXPECT_EQ(apoint->string(), "1,250") << "the label holds the value at once";
  // The real label goes transparent but keeps the final text, while a second label at the same
  // place shows the rolling digits. Code that reads the counter therefore gets the true value
  // during the roll.
  EXPECT_EQ(apoint->opacity(), 0);
  auto* rolling = labelIn(&fryer, "apoint_rolling");
  ASSERT_NE(rolling, nullptr);
  EXPECT_EQ(rolling->position(), apoint->position());

  run(0.2);
  // Strictly between the old and new values, so neither a jump to the end nor a roll that has not
  // begun passes.
  const long midway = counter_roll::shownNumber(rolling->string());
  EXPECT_GT(midway, 1000);
  EXPECT_LT(midway, 1250);

  // A second change while it rolls carries on from where it is.
  store().setInt(StoreKey::kAPoint, 1300);
  fryer.updateAPOINT();
  // Looked up again because the update may have put a new node in place of the old one; the
  // earlier pointer must not be relied on.
  rolling = labelIn(&fryer, "apoint_rolling");
  ASSERT_NE(rolling, nullptr);
  EXPECT_GE(counter_roll::shownNumber(rolling->string()), midway);

  run(counter_roll::kSeconds + 0.1);
  EXPECT_EQ(labelIn(&fryer, "apoint_rolling"), nullptr);
  EXPECT_EQ(apoint->string(), "1,300");
  EXPECT_EQ(apoint->opacity(), 255);
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 1300);
}

TEST(CounterRoll, ReadsTheNumberACounterShows) {
  struct Case {
    const char* text;
    long number;
  };
  // Commas are skipped and leading zeros accepted, while an empty text or one with a character
  // that is no digit gives -1. That keeps "no number" apart from a counter showing 0.
  const Case cases[] = {{"1,234,567", 1234567}, {"007", 7}, {"0", 0}, {"", -1},
                        {"店長", -1},           {"12a", -1}};
  for (const Case& c : cases) EXPECT_EQ(counter_roll::shownNumber(c.text), c.number) << c.text;
}

}  // namespace
