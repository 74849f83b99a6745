// Purchases across the end of the process: what the store was paid for and the game did not
// make its own comes again at the next start and is paid then, once.
#include "engine/purchase_service.h"
#include "launch_fixture.h"
#include "rules/character_table.h"
#include "shop/pack_purchases.h"
#include "state/game_clock.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <gtest/gtest.h>

namespace {

class PurchaseRestartTest : public LaunchTest {
 protected:
  int balance() { return store().getInt(StoreKey::kAPoint, -1); }
  int giftWallpaper() {
    return Utils::getIntArrayForKey(
        StoreKey::kWallpapersStatus,
        Utils::kWallpaperCount)[std::size_t(PackPurchases::kFirstPurchaseWallpaper)];
  }
};

TEST_F(PurchaseRestartTest, ASuccessTheGameNeverHeardIsPaidAtTheNextStart) {
  store().setInt(StoreKey::kAPoint, 100);
  launch();
  purchases().purchase("400apoint");
  // The process ends before the answer's frame.
  relaunch();
  EXPECT_EQ(balance(), 100);
  EXPECT_EQ(giftWallpaper(), 0);
  run(0.1f);
  EXPECT_EQ(balance(), 500);
  EXPECT_EQ(store().getInt(StoreKey::kFirstBuyInShop, 0), 1);
  EXPECT_EQ(giftWallpaper(), 1);
  EXPECT_TRUE(purchases().unfinished().empty());
}

TEST_F(PurchaseRestartTest, ASuccessPaidButNotFinishedIsNotPaidAgain) {
  store().setInt(StoreKey::kAPoint, 100);
  launch();
  purchases().loseFinishes();
  purchases().purchase("1300apoint");
  run(0.1f);
  ASSERT_EQ(balance(), 1400);
  ASSERT_EQ(purchases().unfinished().size(), 1u);
  relaunch();
  run(0.1f);
  EXPECT_EQ(balance(), 1400);
  EXPECT_EQ(giftWallpaper(), 1);
  EXPECT_TRUE(purchases().unfinished().empty());
  EXPECT_TRUE(logged("was credited before"));
}

// The credited orders are the game's memory of what it paid until the store has finished it:
// kept while an order may come again, dropped once the store has finished it, so the list
// never grows with every purchase.
TEST_F(PurchaseRestartTest, ACreditedOrderIsKeptOnlyUntilTheStoreHasFinishedIt) {
  const auto credited = [this] { return store().getString(StoreKey::kCreditedOrders, "?"); };
  store().setInt(StoreKey::kAPoint, 100);
  launch();
  for (int n = 0; n < 5; ++n) purchases().purchase("400apoint");
  run(0.1f);
  ASSERT_EQ(balance(), 2100);
  EXPECT_EQ(credited(), "");

  purchases().loseFinishes();
  purchases().purchase("1300apoint");
  run(0.1f);
  ASSERT_EQ(purchases().unfinished().size(), 1u);
  const std::string order = purchases().unfinished()[0].orderId;
  EXPECT_EQ(credited(), order + "\n") << "the store may deliver it again";
  relaunch();
  run(0.1f);
  EXPECT_EQ(balance(), 3400);
  EXPECT_TRUE(purchases().unfinished().empty());
  EXPECT_EQ(credited(), "");
}

// A kill between the store's finish and the game's next commit leaves the id behind: the next
// start drops it once the store has named the orders it still holds, and keeps those.
TEST_F(PurchaseRestartTest, AnIdWhoseFinishTheGameMissedIsDroppedAtTheNextStart) {
  launch();
  purchases().loseFinishes();
  purchases().purchase("400apoint");
  run(0.1f);
  ASSERT_EQ(purchases().unfinished().size(), 1u);
  const std::string kept = purchases().unfinished()[0].orderId;
  store().setString(StoreKey::kCreditedOrders, "TEST.1.1\n" + kept + "\n");
  relaunch();
  purchases().loseFinishes();
  run(0.1f);
  EXPECT_EQ(store().getString(StoreKey::kCreditedOrders, "?"), kept + "\n");
}

// A speed-up paid with no fryer to run it starts at the next start, as the fryer starts one:
// every character still growing grows at once at the new pace.
TEST_F(PurchaseRestartTest, ASpeedUpPaidWhileTheGameWasGoneStartsAtTheNextStart) {
  const long now = GameClock::now();
  const int base = rules::baseGrowthSeconds(1);
  SlotRecords::Slots slots = SlotRecords::initialSlots();
  slots[0] = SlotInfo(0, 1, double(now - 100), double(base), true, SEEDTYPE::Normal);
  slots[1] = SlotInfo(1, 1, double(now - base - 50), double(base), true, SEEDTYPE::Normal);
  slots[0].kind = slots[1].kind = 1;
  launch();
  Utils::setFryerSlots(slots);
  purchases().purchase("5xspeedup");
  relaunch();
  run(0.1f);
  EXPECT_EQ(store().getInt(StoreKey::kSpeedUp, 1), 5);
  EXPECT_NEAR(Utils::getLongForKey(StoreKey::kServerBoostStartTime, 0), GameClock::now(), 2);
  const SlotRecords::Slots after = Utils::getFryerSlots();
  EXPECT_EQ(after[0].duration, base / 5);
  EXPECT_EQ(after[1].duration, base) << "grown already";
  EXPECT_TRUE(purchases().unfinished().empty());
}

}  // namespace
