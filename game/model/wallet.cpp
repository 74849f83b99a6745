/*
 * Carries out credits and spends as read, compute, store: the account is loaded, ApointAccount
 * does the arithmetic, and the changed sums are written back.
 */
#include "model/wallet.h"

#include "engine/kv_store.h"
#include "engine/log.h"
#include "state/store_keys.h"

#include <string>

namespace {

engine::KvStore& store() { return engine::KvStore::shared(); }

int storedBalance(int absentBalance) {
  const int stored = store().getInt(StoreKey::kAPoint, absentBalance);
  if (stored >= 0) return stored;
  // The key contains the value, so a different negative balance is logged separately. The stored
  // value is left as it is.
  engine::logOnce(
      "negative-balance:" + std::to_string(stored), "fryer",
      "====stored A-POINT balance " + std::to_string(stored) + " is below 0; read as 0");
  return 0;
}

}  // namespace

ApointAccount Wallet::account(int absentBalance) {
  return {storedBalance(absentBalance), store().getInt(StoreKey::kAHistory, 0)};
}

Wallet::Credit Wallet::credit(int amount, bool noHistory) {
  ApointAccount held = account();
  const int before = held.history;
  held.credit(amount, noHistory);
  store().setInt(StoreKey::kAPoint, held.balance);
  if (!noHistory) store().setInt(StoreKey::kAHistory, held.history);
  // With noHistory both numbers are equal.
  return {before, held.history};
}

bool Wallet::spend(int price) {
  ApointAccount held = account();
  // A price equal to the balance passes and leaves 0.
  if (!held.spend(price)) return false;
  store().setInt(StoreKey::kAPoint, held.balance);
  return true;
}
