#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The A-POINT of one player: the balance held, the history earned toward the LEVEL, and the
/// limit the balance stays under. Every credit and every spend, in the game's wallet and in the
/// balance simulator alike, is worked out here.
struct ApointAccount {
  /// An award is accepted only while the balance stays below this.
  static constexpr int kBalanceLimit = 10'000'000;

  int32_t balance = 0;
  int32_t history = 0;

  /// True when `amount` more would bring the balance to the limit or past it: such an award is
  /// refused whole.
  bool refuses(int amount) const { return int64_t{balance} + amount >= kBalanceLimit; }

  /// Adds `amount` to the balance and, unless `noHistory`, to the history; each sum is held
  /// within 0 and the largest 32-bit value, so a damaged store cannot wrap it.
  void credit(int amount, bool noHistory) {
    balance = heldSum(balance, amount);
    if (!noHistory) history = heldSum(history, amount);
  }

  /// Takes `price` when the balance holds it; false, taking nothing, when it does not.
  bool spend(int price) {
    if (balance < price) return false;
    balance -= price;
    return true;
  }

  static int32_t heldSum(int a, int b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  }
};
