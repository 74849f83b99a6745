/*
 * Pins the arithmetic of a balance and its history on plain values, with no store behind them.
 * Each table row builds an account as {balance, history}, applies one refusal, credit or spend,
 * and compares the result; the streamed operands tell which row failed.
 */
#include "model/apoint_account.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Reaching 10'000'000 is already too much: 9'999'990 + 9 = 9'999'999 passes, while + 10 is
// refused. A balance at the limit refuses even 0, and kMax + 1 must be refused although that sum
// does not fit in 32 bits.
TEST(ApointAccountTest, AnAwardIsRefusedWholeOnceTheBalanceWouldReachTheLimit) {
  struct Case {
    int32_t balance;
    int amount;
    bool refused;
  } cases[] = {
      {9'999'990, 9, false}, {9'999'990, 10, true}, {9'999'990, 20, true},
      {0, 9'999'999, false}, {0, 10'000'000, true}, {10'000'000, 0, true},
      {kMax, 1, true},       {0, kMax, true},       {100, 0, false},
  };
  for (const Case& c : cases) {
    ApointAccount account{c.balance, 0};
    EXPECT_EQ(account.refuses(c.amount), c.refused) << c.balance << " + " << c.amount;
  }
}

TEST(ApointAccountTest, ACreditRaisesTheBalanceAndTheHistoryUnlessItIsBought) {
  struct Case {
    ApointAccount before;
    int amount;
    bool noHistory;
    ApointAccount after;
  } cases[] = {
      {{0, 0}, 20, false, {20, 20}},
      {{100, 90}, 20, true, {120, 90}},
      {{100, 90}, 0, false, {100, 90}},
      // A damaged store can neither wrap a sum past the largest value nor leave one below 0.
      {{kMax - 5, kMax - 1}, 10, false, {kMax, kMax}},
      {{-50, -70}, 20, false, {0, 0}},
      {{-50, -70}, 20, true, {0, -70}},
  };
  for (const Case& c : cases) {
    ApointAccount account = c.before;
    account.credit(c.amount, c.noHistory);
    EXPECT_EQ(account.balance, c.after.balance) << c.before.balance << " + " << c.amount;
    EXPECT_EQ(account.history, c.after.history) << c.before.history << " + " << c.amount;
  }
}

TEST(ApointAccountTest, ASpendTakesThePriceOnlyWhenTheBalanceHoldsIt) {
  struct Case {
    int32_t balance;
    int price;
    bool taken;
    int32_t after;
  } cases[] = {
      {22, 22, true, 0},  {21, 22, false, 21}, {0, 0, true, 0},
      {55, 22, true, 33}, {0, 55, false, 0},
  };
  for (const Case& c : cases) {
    // The 7 is only a mark, so that a write to the history would show.
    ApointAccount account{c.balance, 7};
    EXPECT_EQ(account.spend(c.price), c.taken) << c.balance << " - " << c.price;
    EXPECT_EQ(account.balance, c.after);
    EXPECT_EQ(account.history, 7) << "a spend never touches the history";
  }
}

}  // namespace
