#pragma once

#include "model/apoint_account.h"

/// The player's A-POINT as stored: the balance ("UD_A_POINT") and the history ("UD_A_HISTORY").
/// Every credit and spend of the game goes through here, under the rules of ApointAccount.
/// Main thread only.
class Wallet {
 public:
  Wallet() = delete;

  static constexpr int kBalanceLimit = ApointAccount::kBalanceLimit;

  /// The stored account. A balance absent from the store reads as `absentBalance`; one below 0
  /// (the game never writes one) reads as 0, with a log line.
  static ApointAccount account(int absentBalance = 0);
  static int balance(int absentBalance = 0) { return account(absentBalance).balance; }
  /// True when an award of `amount` is refused at the limit.
  static bool refuses(int amount) { return account().refuses(amount); }

  /// The history before and after a credit.
  struct Credit {
    int historyBefore = 0;
    int historyAfter = 0;
  };
  /// Credits `amount` (the limit is the caller's to test): the balance is stored, and the
  /// history too unless `noHistory`.
  static Credit credit(int amount, bool noHistory);
  /// Takes `price` from the stored balance when it holds it; false, storing nothing, otherwise.
  static bool spend(int price);
};
