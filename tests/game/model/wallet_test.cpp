/*
 * Checks what credits, spends and refusals leave in the store, and which of the two keys they
 * write. An absent key and a key holding 0 are different results here, so the tests look for the
 * key as well as its value.
 */
#include "model/wallet.h"

#include "engine/kv_store.h"
#include "rules_store_fixture.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class WalletTest : public RulesStoreTest {
 protected:
  // Asks for the key first, because the fallback of getInt would make an absent key look like a
  // stored 0.
  static std::optional<int> stored(const char* key) {
    if (!store().has(key)) return std::nullopt;
    return store().getInt(key, 0);
  }
};

TEST_F(WalletTest, ACreditStoresTheBalanceAndOnlyAnEarnedOneTheHistory) {
  struct Case {
    std::optional<int> balance, history;  // stored before; nullopt: absent
    int amount;
    bool noHistory;
    std::optional<int> balanceAfter, historyAfter;
    int historyBefore, historyAfterCredit;
  } cases[] = {
      {std::nullopt, std::nullopt, 20, false, 20, 20, 0, 20},
      // A bought or watched amount leaves the history as it was, absent ones absent.
      {std::nullopt, std::nullopt, 400, true, 400, std::nullopt, 0, 0},
      {100, 90, 20, false, 120, 110, 90, 110},
      {100, 90, 50, true, 150, 90, 90, 90},
      // A walk credits nothing but writes both, as the reward chain always has.
      {std::nullopt, std::nullopt, 0, false, 0, 0, 0, 0},
      // A stored balance below 0 counts as 0.
      {-30, 5, 10, false, 10, 15, 5, 15},
  };
  for (const Case& c : cases) {
    // The cases share one store, so both keys go first; otherwise a nullopt case would start from
    // the amounts of the case before it.
    store().remove(StoreKey::kAPoint);
    store().remove(StoreKey::kAHistory);
    if (c.balance) store().setInt(StoreKey::kAPoint, *c.balance);
    if (c.history) store().setInt(StoreKey::kAHistory, *c.history);
    const Wallet::Credit credit = Wallet::credit(c.amount, c.noHistory);
    EXPECT_EQ(stored(StoreKey::kAPoint), c.balanceAfter) << c.amount;
    EXPECT_EQ(stored(StoreKey::kAHistory), c.historyAfter) << c.amount;
    EXPECT_EQ(credit.historyBefore, c.historyBefore) << c.amount;
    EXPECT_EQ(credit.historyAfter, c.historyAfterCredit) << c.amount;
  }
}

// The first spend fails on an absent balance and must not create the key. The second takes 22 from
// 22 and stores the 0 that is left, still without creating a history.
TEST_F(WalletTest, ASpendThatTheBalanceCannotHoldStoresNothing) {
  EXPECT_FALSE(Wallet::spend(22));
  EXPECT_FALSE(store().has(StoreKey::kAPoint));
  store().setInt(StoreKey::kAPoint, 22);
  EXPECT_TRUE(Wallet::spend(22));
  EXPECT_EQ(stored(StoreKey::kAPoint), 0);
  EXPECT_FALSE(store().has(StoreKey::kAHistory));
}

TEST_F(WalletTest, TheStoredBalanceIsHeldToTheLimit) {
  // The amount is judged against the stored balance: 9'999'990 + 10 reaches 10'000'000 and is
  // refused, + 9 stays one below it.
  store().setInt(StoreKey::kAPoint, 9'999'990);
  EXPECT_TRUE(Wallet::refuses(10));
  EXPECT_FALSE(Wallet::refuses(9));
}

}  // namespace
