// The kill test's store checks on stores damaged as a faulty game could leave them: each
// damage is a problem found, never a crash of the test.
#include "store_consistency.h"

#include "engine/kv_store.h"
#include "state/int_array_bytes.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using store_consistency::Problems;

bool mentions(const Problems& problems, const std::string& text) {
  for (const std::string& problem : problems) {
    if (problem.find(text) != std::string::npos) return true;
  }
  return false;
}

void storeSlots(engine::KvStore& store, const SlotRecords::Slots& slots) {
  store.setBytes(StoreKey::kFryerSlotInfo, SlotRecords::encode(slots));
}

// The numbers lie below 1, just past the 88 characters that four arrays of 22 rows hold, and far
// beyond. The check must report each one instead of looking up its reward or row.
TEST(StoreConsistency, AHarvestOfNoCharacterIsAProblem) {
  for (int character : {-3, 0, 89, 1'000'000}) {
    SCOPED_TRACE("character " + std::to_string(character));
    engine::KvStore before;
    engine::KvStore after;
    SlotRecords::Slots slots = SlotRecords::initialSlots();
    slots[2] = SlotInfo(2, character, 1700000000, 1500, true, SEEDTYPE::Normal);
    storeSlots(before, slots);
    // The slot goes back to the default record, as a harvest leaves it, so checkHarvests gets as
    // far as judging the character.
    slots[2] = SlotInfo{};
    storeSlots(after, slots);
    EXPECT_TRUE(mentions(store_consistency::checkHarvests(before, after),
                         "holding no character (" + std::to_string(character) + ")"));
  }
}

// A round that paid one speed-up and one pack of 400, restarted: what the store took must have
// come exactly once, and the ids of the orders it finished are no longer kept.
TEST(StoreConsistency, PaidOrdersAreCreditedExactlyOnce) {
  const store_consistency::PurchaseRound round{SEEDTYPE::Cool, 22, 2, 400, 0, 0};
  const store_consistency::Paid paid{true, 1};
  struct Case {
    const char* what;
    std::string credited;
    int balance;
    int speedUp;
    const char* problem;
  };
  // Balances start from 1000 and no slots are stored, so no seeds are counted: 1400 is the one
  // pack of 400, and 1800 means 800 credited for one pack paid. A null problem means the check
  // must find nothing.
  const Case cases[] = {
      {"all once", "", 1400, 2, nullptr},
      {"an order twice", "B\nB\n", 1400, 2, "credited twice"},
      {"a finished order kept", "A\n", 1400, 2, "order A kept among the credited"},
      {"the pack paid twice", "", 1800, 2, "1 packs paid, 800 A-POINT credited"},
      {"the pack not paid", "", 1000, 2, "1 packs paid, 0 A-POINT credited"},
      {"the speed-up lost", "", 1400, 1, "speed-up paid, multiplier 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::KvStore before;
    engine::KvStore after;
    before.setInt(StoreKey::kAPoint, 1000);
    after.setString(StoreKey::kCreditedOrders, c.credited);
    after.setInt(StoreKey::kAPoint, c.balance);
    after.setInt(StoreKey::kSpeedUp, c.speedUp);
    // With `firstPurchase` false the flag must already be stored, or every case would report the
    // first purchase as well.
    for (engine::KvStore* store : {&before, &after}) store->setInt(StoreKey::kFirstBuyInShop, 1);
    const Problems problems = store_consistency::checkPaidOnce(before, after, round, paid, false);
    if (c.problem == nullptr) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      // Other problems may come along, so only the expected text is looked for: an order listed
      // twice is also reported as kept.
      EXPECT_TRUE(mentions(problems, c.problem)) << (problems.empty() ? "" : problems.front());
    }
  }
}

TEST(StoreConsistency, TheFirstPackComesWithItsWallpaper) {
  const store_consistency::PurchaseRound round{SEEDTYPE::Cool, 22, 2, 400, 0, 0};
  engine::KvStore before;
  engine::KvStore after;
  before.setInt(StoreKey::kAPoint, 1000);
  after.setInt(StoreKey::kAPoint, 1400);
  // Flag and balance are right for one paid pack, and the multiplier, never set, reads as 1, which
  // fits a speed-up not paid. That leaves the wallpaper as the only problem.
  after.setInt(StoreKey::kFirstBuyInShop, 1);
  std::vector<int32_t> wallpapers(20, 0);
  after.setBytes(StoreKey::kWallpapersStatus, encodeIntArray(wallpapers));
  const store_consistency::Paid pack{false, 1};
  EXPECT_TRUE(mentions(store_consistency::checkPaidOnce(before, after, round, pack, true),
                       "gift wallpaper locked"));
  // Index 1 is the gift wallpaper. Unlocking it must clear the last problem, so the whole list is
  // expected to be empty.
  wallpapers[1] = 1;
  after.setBytes(StoreKey::kWallpapersStatus, encodeIntArray(wallpapers));
  EXPECT_TRUE(store_consistency::checkPaidOnce(before, after, round, pack, true).empty());
}

}  // namespace
