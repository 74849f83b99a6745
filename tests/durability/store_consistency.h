#pragma once

#include "state/slot_info.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class KvStore;
}

/// The checks a store must pass after a crash at any moment. Each returns what is wrong, one
/// line a problem; nothing when all holds. `before` is the store as the round found it.
namespace store_consistency {

using Problems = std::vector<std::string>;

/// What every committed state holds: arrays of their sizes with statuses 0-2, slot records
/// that are either the empty default or a whole character, counters never below 0, and a
/// speed-up whose multiplier and start were written together.
Problems checkAlwaysHolds(const engine::KvStore& store);

/// A round that only harvests grown characters: every slot is as it was or empty again, and
/// each one emptied was counted, collected and paid; the balance and the history rose
/// together.
Problems checkHarvests(const engine::KvStore& before, const engine::KvStore& after);

/// What a purchase round may buy, and the game-clock seconds it runs in.
struct PurchaseRound {
  SEEDTYPE seed = SEEDTYPE::Cool;
  int seedPrice = 0;
  int speedUp = 1;     ///< multiplier of the speed-up bought in the round
  int packAmount = 0;  ///< A-POINT of the pack bought in the round
  int64_t firstSecond = 0;
  int64_t lastSecond = 0;
};

/// A round that puts seeds into an empty fryer, buys a speed-up and a pack of A-POINT: each
/// new character is paid for, every duration agrees with the speed-up stored, and the balance
/// moved by whole purchases only.
Problems checkPurchases(const engine::KvStore& before, const engine::KvStore& after,
                        const PurchaseRound& round);

/// What the store was paid for in a round, read from its ledger.
struct Paid {
  bool speedUp = false;
  int packs = 0;
};

/// A purchase round, killed or not, followed by a restart that lets the store finish every
/// order: every order paid is credited exactly once (no id twice among the credited orders,
/// and none kept there once the store has finished it), the balance moved by the packs paid and the
/// seeds put, the speed-up stored if and only if it was paid, and with `firstPurchase` the first
/// purchase and its gift wallpaper stored if and only if a pack was.
Problems checkPaidOnce(const engine::KvStore& before, const engine::KvStore& after,
                       const PurchaseRound& round, const Paid& paid, bool firstPurchase);

/// A round of a fryer reset followed by a full game reset: each is wholly done or not at all,
/// and the full one only after the fryer one.
Problems checkResets(const engine::KvStore& before, const engine::KvStore& after);

/// The slot records of `store`, or nothing when they are missing or not 420 bytes.
std::optional<SlotRecords::Slots> slotsOf(const engine::KvStore& store);

}  // namespace store_consistency
