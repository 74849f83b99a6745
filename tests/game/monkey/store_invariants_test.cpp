/*
 * Tests the store checks with tables of cases, each starting from a sound state and changing it in
 * one small way. Store cases fill a fresh store that is never opened on a file, damage it and
 * expect either no problem or exactly one that names the place. Progress cases need no store: they
 * change a copy of a snapshot and count the lines that report a loss.
 */
#include "store_invariants.h"

#include "engine/kv_store.h"
#include "state/int_array_bytes.h"
#include "state/slot_info.h"
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The store of a game launched once: every array of its length, nothing owed.
void fillLaunched(engine::KvStore& store) {
  // The lengths 20 and 22 are written out here, so a change to the lengths the checks expect makes
  // even the "sound" case fail.
  store.setBytes(StoreKey::kFryerSlotInfo, SlotRecords::encode(SlotRecords::initialSlots()));
  store.setBytes(StoreKey::kWallpapersStatus, encodeIntArray(std::vector<int32_t>(20, 0)));
  for (const char* key : StoreKey::kCollectionStatus) {
    store.setBytes(key, encodeIntArray(std::vector<int32_t>(22, 2)));
  }
  // The highest balance that still passes, so the cases that leave it alone also test the upper
  // edge.
  store.setInt(StoreKey::kAPoint, 9'999'999);
}

// `problemKey` is any text the one problem must contain, so it can also be "slot 4" or a key with
// an index.
struct DamageCase {
  const char* name;
  std::function<void(engine::KvStore&)> damage;
  const char* problemKey;  ///< null: the store is still sound
  bool overLimitAllowed = false;
};

TEST(StoreInvariantsTest, NamesTheKeyOfEachDamage) {
  const std::vector<DamageCase> cases = {
      {"sound", [](engine::KvStore&) {}, nullptr},
      {"negative balance", [](engine::KvStore& s) { s.setInt(StoreKey::kAPoint, -1); },
       StoreKey::kAPoint},
      {"balance at the limit", [](engine::KvStore& s) { s.setInt(StoreKey::kAPoint, 10'000'000); },
       StoreKey::kAPoint},
      {"balance lifted by a mini-game",
       [](engine::KvStore& s) { s.setInt(StoreKey::kAPoint, 10'000'050); }, nullptr, true},
      {"negative count", [](engine::KvStore& s) { s.setInt(StoreKey::kAmerican, -3); },
       StoreKey::kAmerican},
      {"short slot array",
       [](engine::KvStore& s) { s.setBytes(StoreKey::kFryerSlotInfo, std::vector<uint8_t>(419)); },
       StoreKey::kFryerSlotInfo},
      {"slot occupied by no character",
       [](engine::KvStore& s) {
         SlotRecords::Slots slots = SlotRecords::initialSlots();
         // Without this the slot would count as empty and its character would not be judged.
         slots[4].occupied = true;
         // One past the last character, 88, while the duration below is a valid one.
         slots[4].character = 89;
         slots[4].duration = 1500;
         s.setBytes(StoreKey::kFryerSlotInfo, SlotRecords::encode(slots));
       },
       "slot 4"},
      {"missing wallpaper array", [](engine::KvStore& s) { s.remove(StoreKey::kWallpapersStatus); },
       StoreKey::kWallpapersStatus},
      {"status 3",
       [](engine::KvStore& s) {
         // Every other element holds a valid 1, so only the last index, 21, can give a line.
         std::vector<int32_t> statuses(22, 1);
         statuses[21] = 3;
         s.setBytes(StoreKey::kCollectionStatus4, encodeIntArray(statuses));
       },
       "UD_COLLECTION_STATUS_4[21]"},
  };
  for (const DamageCase& damageCase : cases) {
    SCOPED_TRACE(damageCase.name);
    engine::KvStore store;
    fillLaunched(store);
    damageCase.damage(store);
    const std::vector<std::string> problems = storeProblems(store, damageCase.overLimitAllowed);
    if (damageCase.problemKey == nullptr) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      // Exactly one line shows that the damage is not reported twice or under another key, and it
      // makes front() below valid.
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems.front().find(damageCase.problemKey), std::string::npos)
          << problems.front();
    }
  }
}

}  // namespace

// `lost` is the number of lines expected, one for each value that went back.
struct ProgressCase {
  const char* name;
  std::function<void(Progress&)> change;
  std::size_t lost;
};

TEST(StoreInvariantsTest, ProgressGoesBackOnlyThroughTheFullReset) {
  Progress before;
  before.agreed = true;
  before.history = 3500;
  before.made = 12;
  before.highScore1 = 9;
  // Four rows of 22 joined together, as a snapshot holds them.
  before.collection.assign(88, 0);
  before.collection[5] = 2;
  before.wallpapers.assign(20, 0);
  before.wallpapers[3] = 1;
  // The last case clears everything, the accepted terms included, and so expects 0 lines where
  // history, count, score and the unlocked entries would otherwise be reported.
  const std::vector<ProgressCase> cases = {
      {"more of everything",
       [](Progress& p) {
         p.history += 50;
         p.collection[6] = 1;
       },
       0},
      {"history back", [](Progress& p) { p.history -= 1; }, 1},
      {"a made character forgotten and a score lowered",
       [](Progress& p) {
         // One entry locked again and one score lowered from 9 to 3 make two lines.
         p.collection[5] = 0;
         p.highScore1 = 3;
       },
       2},
      {"a wallpaper locked again", [](Progress& p) { p.wallpapers[3] = 0; }, 1},
      {"the full reset", [](Progress& p) { p = Progress(); }, 0},
  };
  for (const ProgressCase& progressCase : cases) {
    SCOPED_TRACE(progressCase.name);
    // A new copy for each case, so changes do not add up from one case to the next.
    Progress after = before;
    progressCase.change(after);
    EXPECT_EQ(lostProgress(before, after).size(), progressCase.lost);
  }
}
