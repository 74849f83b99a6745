/*
 * Exercises the item panel on top of a real fryer screen: sliding in and out, choosing seeds, and
 * buying speed-ups through a simulated shop. A choice travels from the panel to the fryer, which
 * keeps the seed for later puts. A purchase goes from an explanation, and a warning if a boost is
 * running, to a request whose answer arrives in a later frame. The panel takes choices only after
 * its slide has ended, so tests open it and wait first.
 */
#include "fryer/item.h"

#include "dialogs/alert_dialog.h"
#include "engine/label.h"
#include "fryer/fryer_positions.h"
#include "fryer_play_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both pointers are non-owning. The panel is reached through the fryer, so the screen must be
// opened before either is used.
class ItemTest : public FryerPlayTest {
 protected:
  void SetUp() override {
    FryerPlayTest::SetUp();
    fryer = &openFryer();
    item = &fryer->itemScreen();
  }
  // 0.9 s is longer than the slide, which is still under way after 0.5 s.
  void openPanel() {
    fryer->menuItem();
    run(0.9);
    ASSERT_TRUE(item->isOpen());
  }
  // Converts through the node's present place, so the result is right only once the panel has
  // stopped moving.
  static engine::Vec2 centreOf(engine::Node& node) {
    engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
  }
  void tapItem(int index) { tap(centreOf(item->itemButton(index))); }
  // Searches below the panel and gives null once the dialog has closed, so closing can be tested
  // with the same call.
  AlertDialog* dialog(const char* tag) const { return AlertDialog::find(*item, tag); }
  bool waitingForPurchase() const {
    return item->getChildByName("waitingPurchaseDialog") != nullptr;
  }

  Main* fryer = nullptr;
  Item* item = nullptr;
};

TEST_F(ItemTest, TheColumnOfItemsWithTheirPrices) {
  // The first three prices are in A-POINT and match the seed offers, the last two are in yen.
  const char* prices[] = {"0", "22", "55", "240円", "600円"};
  const float ys[] = {816, 686, 556, 426, 296};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(item->itemButton(i).position(), (engine::Vec2{-320, ys[i]}));
    // The price is taken from the button's last child, so adding another child after the label
    // would break this test.
    auto* label = dynamic_cast<engine::Label*>(item->itemButton(i).children().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), prices[i]);
  }
  EXPECT_FALSE(item->backButton().isVisible());
  openPanel();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(item->itemButton(i).position().x, 280);
  EXPECT_TRUE(item->backButton().isVisible());
}

TEST_F(ItemTest, ChoicesCountOnlyOnceTheSlideHasEnded) {
  fryer->menuItem();
  // In the middle of the slide the veil is already there, but neither a direct choice nor a tap on
  // the back button may count.
  run(0.5);
  EXPECT_NE(item->getChildByName("hidden_layer"), nullptr);
  item->selectItem(1);
  tap({598, 860});
  EXPECT_EQ(fryer->selectedSeed(), -1);
  EXPECT_FALSE(item->isOpen());
  run(0.4);
  EXPECT_TRUE(item->isOpen());
  EXPECT_EQ(effectsPlayed("click.wav"), 1);  // the fryer's item button only
}

TEST_F(ItemTest, ChoosingASeedTellsTheFryerAndSlidesOut) {
  openPanel();
  tapItem(1);
  EXPECT_EQ(fryer->selectedSeed(), 1);
  EXPECT_EQ(effectsPlayed("click.wav"), 2);
  // The panel counts as closed from the moment of the choice, while veil and buttons need the
  // slide's time to leave.
  EXPECT_FALSE(item->isOpen());
  run(0.9);
  EXPECT_EQ(item->getChildByName("hidden_layer"), nullptr);
  EXPECT_FALSE(item->backButton().isVisible());
  EXPECT_EQ(item->itemButton(0).position().x, -320);

  // The choice stays for the next slots, at 22 A-POINT each.
  store().setInt(StoreKey::kAPoint, 44);
  tap(kFryerSlotPositions[0]);
  tap(kFryerSlotPositions[1]);
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, -1), 0);
}

// The item buttons cover the slots; around them the veil keeps every touch from the fryer's
// buttons and from its swipe layer.
TEST_F(ItemTest, WhileOpenTheFryerBelowCannotBeTouched) {
  // With a seed chosen beforehand, a touch that got through to a slot would plant it, so the empty
  // slot proves that the veil held.
  fryer->onSelectItem(0);
  openPanel();
  tap({598, 694});
  tap({598, 500});
  drag({76, 1000}, {76, 700});
  EXPECT_FALSE(Utils::getFryerSlots()[0].occupied);
  EXPECT_EQ(effectsPlayed("a_ira2.wav"), 0);
  EXPECT_EQ(effectsPlayed("click.wav"), 1);  // the fryer's item button only
  EXPECT_EQ(effectsPlayed("in.wav"), 0);
  // The back button's place, the same point that was ignored during the slide, now closes the
  // panel.
  tap({598, 860});
  EXPECT_EQ(effectsPlayed("click2.wav"), 1);
  run(0.9);
  EXPECT_EQ(item->getChildByName("hidden_layer"), nullptr);
  EXPECT_EQ(runningScreen(), "Main");
}

TEST_F(ItemTest, ATwofoldSpeedupIsExplainedThenBought) {
  openPanel();
  tapItem(3);
  AlertDialog* explanation = dialog("dialog_19");
  ASSERT_NE(explanation, nullptr);
  EXPECT_EQ(explanation->title(), "スピードアップについて");
  EXPECT_EQ(explanation->localZOrder(), 11);
  explanation->press(0);
  EXPECT_EQ(dialog("dialog_19"), nullptr);
  EXPECT_EQ(dialog("dialog_20"), nullptr);
  // The request is out but the answer comes only with the next frame, so the waiting veil can be
  // seen here and must be gone after it.
  EXPECT_TRUE(waitingForPurchase());
  EXPECT_EQ(purchases_->requests(), std::vector<std::string>{"2xspeedup"});
  frame();
  EXPECT_FALSE(waitingForPurchase());
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 2);
  EXPECT_TRUE(item->isOpen());
}

TEST_F(ItemTest, ABoostAlreadyRunningIsWarnedAboutBeforeTheNextIsBought) {
  // Starts the fivefold boost without the shop, so the list of requests stays empty until the
  // panel itself asks.
  fryer->onPurchaseSuccess(4);
  openPanel();
  tapItem(3);
  dialog("dialog_19")->press(0);
  AlertDialog* warning = dialog("dialog_20");
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(purchases_->requests().empty());
  // The second button declines: nothing is requested and the panel stays open, so another item can
  // be tapped right after.
  warning->press(1);
  EXPECT_EQ(dialog("dialog_20"), nullptr);
  EXPECT_TRUE(purchases_->requests().empty());

  tapItem(4);
  dialog("dialog_19")->press(0);
  dialog("dialog_20")->press(0);
  EXPECT_EQ(purchases_->requests(), std::vector<std::string>{"5xspeedup"});
  EXPECT_EQ(effectsPlayed("click2.wav"), 1);
}

TEST_F(ItemTest, OnlyASpeedupProductStartsABoost) {
  openPanel();
  tapItem(4);
  dialog("dialog_19")->press(0);
  // An answer for another product ends the waiting but starts no boost; the factor reads as the
  // fallback 1.
  item->onSuccess({"order.1", "local.test.1000apoint"});
  EXPECT_FALSE(waitingForPurchase());
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 1);
  // The right ending alone is not enough, since the part before it must match as well. Only the
  // third product sets the factor to 5.
  item->onSuccess({"order.2", "other.app.5xspeedup"});
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 1);
  item->onSuccess({"order.3", "local.test.5xspeedup"});
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 5);
}

TEST_F(ItemTest, AFailedOrCancelledPurchaseOnlyRemovesTheWaitingVeil) {
  openPanel();
  for (auto answer :
       {engine::SimulatedStore::Answer::Fail, engine::SimulatedStore::Answer::Cancel}) {
    // The answer is fixed before the purchase is asked for. Each round leaves the panel open and
    // no boost running, so the next one goes straight from explanation to request without the
    // warning.
    purchases_->setNextAnswer(answer);
    tapItem(3);
    dialog("dialog_19")->press(0);
    ASSERT_TRUE(waitingForPurchase());
    frame();
    EXPECT_FALSE(waitingForPurchase());
    EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 1);
    EXPECT_TRUE(item->isOpen());
  }
}

}  // namespace
