// The fryer program killed with SIGKILL at random moments of its play: harvests, purchases,
// resets and first starts, and at every moment of a pack purchase. After every kill the store
// file must hold a whole state: the last committed frame, never part of a harvest, a purchase
// or a reset; after the restart that follows a purchase round, every order the store was paid
// is credited exactly once, the first purchase's gift wallpaper with it.
#include "engine/kv_store.h"
#include "engine/purchase_service.h"
#include "round_scripts.h"
#include "rules/character_table.h"
#include "scenario_process.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "store_consistency.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using store_consistency::Problems;

/// The device clock of every run starts here, and the maker's server agrees with it, so the
/// game clock of each round starts here too.
constexpr int64_t kGameStart = 1700000000;
constexpr int kKills = 100;
constexpr int kRoundLimit = 400;
constexpr const char* kStoreFile = "UserDefault.sqlite";

enum class Round { FirstStart, Harvest, Purchase, Reset };

const char* nameOf(Round round) {
  switch (round) {
    case Round::FirstStart:
      return "first start";
    case Round::Harvest:
      return "harvest";
    case Round::Purchase:
      return "purchase";
    case Round::Reset:
      return "reset";
  }
  return "";
}

/// Ten rounds of every cycle: mostly play, some resets, one start on an empty folder.
constexpr Round kCycle[] = {Round::Harvest,  Round::Purchase, Round::Harvest,    Round::Reset,
                            Round::Purchase, Round::Harvest,  Round::FirstStart, Round::Purchase,
                            Round::Harvest,  Round::Reset};

const store_consistency::PurchaseRound kPurchaseRound{SEEDTYPE::Cool,   22, 2, 400, kGameStart,
                                                      kGameStart + 3600};
using round_scripts::Product;
using round_scripts::PurchaseMoment;

/// Kills at each moment of a purchase: the first pack, a later pack, a speed-up.
constexpr int kMomentRepeats = 3;
constexpr PurchaseMoment kMoments[] = {PurchaseMoment::Asked, PurchaseMoment::Paid,
                                       PurchaseMoment::Credited, PurchaseMoment::Finished};
struct Bought {
  Product product;
  bool firstPurchase;
  const char* name;
};
constexpr Bought kBought[] = {{Product::Pack, true, "first pack"},
                              {Product::Pack, false, "later pack"},
                              {Product::SpeedUp, false, "speed-up"}};

const char* nameOf(PurchaseMoment moment) {
  switch (moment) {
    case PurchaseMoment::Asked:
      return "asked";
    case PurchaseMoment::Paid:
      return "paid, not heard";
    case PurchaseMoment::Credited:
      return "credited, not finished";
    case PurchaseMoment::Finished:
      return "finished";
  }
  return "";
}

std::unique_ptr<engine::KvStore> readStore(const fs::path& file) {
  auto store = std::make_unique<engine::KvStore>();
  EXPECT_TRUE(store->open(file.string())) << "the store does not open after a kill";
  store->close();
  return store;
}

std::string describe(const Problems& problems) {
  std::string text;
  for (const std::string& problem : problems) text += "\n  " + problem;
  return text;
}

class KillDurabilityTest : public ::testing::Test {
 protected:
  struct Outcome {
    bool killed = false;
    /// Seconds from the start of the play to the end of the process.
    double playSeconds = 0;
    /// What the round changed, for the tally of where kills landed.
    int progress = 0;
  };

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("fryer_kill_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(data());
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path data() const { return folder_ / "data"; }
  fs::path storeFile() const { return data() / kStoreFile; }
  fs::path playMark() const { return folder_ / "play_began.json"; }

  /// Puts the store in the state the round starts from, as a player's earlier play would have.
  void prepare(Round round) {
    if (round == Round::FirstStart) {
      fs::remove_all(data());
      fs::create_directories(data());
    }
    engine::KvStore store;
    ASSERT_TRUE(store.open(storeFile().string()));
    store.setBool(StoreKey::kAgreeUser, true);
    store.setInt(StoreKey::kDialogSpeedup20, 0);
    if (round == Round::Harvest) {
      fillWithGrownCharacters(store, SlotRecords::kSlotCount);
      if (store.getInt(StoreKey::kAPoint, 0) > 5000) store.setInt(StoreKey::kAPoint, 1000);
    } else if (round == Round::Purchase) {
      store.setBytes(StoreKey::kFryerSlotInfo, SlotRecords::encode(SlotRecords::initialSlots()));
      store.setInt(StoreKey::kSpeedUp, 1);
      store.setString(StoreKey::kServerBoostStartTime, "0");
      store.setInt(StoreKey::kAPoint, 1000);
      store.setInt(StoreKey::kFirstBuyInShop, firstPurchase_ ? 0 : 1);
      // The gift wallpaper locked again, so that a first purchase shows whether it came.
      store.setBytes(StoreKey::kWallpapersStatus, std::vector<uint8_t>(80, 0));
    } else if (round == Round::Reset) {
      // Values unlike the reset's, so that a half-done reset shows.
      fillWithGrownCharacters(store, 6);
      store.setInt(StoreKey::kAPoint, 1234);
      store.setInt(StoreKey::kAHistory, 5678);
      store.setInt(StoreKey::kAmerican, 42);
      store.setInt(StoreKey::kHighscore1, 77);
      store.setInt(StoreKey::kCountNumLogin, 3);
      store.setString(StoreKey::kLastLoginDate, "2023-11-13");
      store.setFloat(StoreKey::kVolume, 0.5f);
      store.setBool(StoreKey::kVibrate, false);
    }
    ASSERT_TRUE(store.commit());
  }

  void fillWithGrownCharacters(engine::KvStore& store, int count) {
    SlotRecords::Slots slots = SlotRecords::initialSlots();
    for (int slot = 0; slot < count; ++slot) {
      const int character = std::uniform_int_distribution<int>(1, rules::kCharacterCount)(random_);
      const int seed = std::uniform_int_distribution<int>(1, 3)(random_);
      const int duration = rules::baseGrowthSeconds(character);
      const int64_t age = duration + std::uniform_int_distribution<int>(10, 40000)(random_);
      SlotInfo record(slot, character, double(kGameStart - age), duration, true, SEEDTYPE(seed));
      record.kind = character % 4;
      slots[std::size_t(slot)] = record;
    }
    store.setBytes(StoreKey::kFryerSlotInfo, SlotRecords::encode(slots));
  }

  std::string scriptFor(Round round, const engine::KvStore& before) const {
    const round_scripts::Shown shown{before.getInt(StoreKey::kAmerican, 0),
                                     before.getInt(StoreKey::kAPoint, 0)};
    switch (round) {
      case Round::FirstStart:
        return round_scripts::firstStart(playMark());
      case Round::Harvest:
        return round_scripts::harvests(shown, swipes_++ % 2 == 1, playMark());
      case Round::Purchase:
        return round_scripts::purchases(shown, playMark());
      case Round::Reset:
        return round_scripts::resets(playMark());
    }
    return "";
  }

  /// Runs the round's scenario; with `killAfter`, SIGKILL that long after its play began.
  /// Checks the store it leaves against the one it found.
  Outcome play(Round round, std::optional<std::chrono::microseconds> killAfter) {
    if (round == Round::Purchase) firstPurchase_ = !firstPurchase_;
    prepare(round);
    const auto before = readStore(storeFile());
    const int64_t ordersBefore = nextOrder();
    const fs::path script = folder_ / "round.scn";
    std::ofstream(script) << scriptFor(round, *before);
    fs::remove(playMark());

    ScenarioProcess process(FRYER_PROGRAM,
                            {"--headless", "--script", script.string(), "--data", data().string()});
    EXPECT_TRUE(process.started());
    const Clock::time_point began = waitForPlay(process);
    if (killAfter) {
      std::this_thread::sleep_until(began + *killAfter);
      process.kill();
    }
    const ScenarioProcess::Ending ending = process.wait();
    Outcome outcome;
    outcome.killed = ending.killed;
    outcome.playSeconds = std::chrono::duration<double>(ending.endedAt - began).count();
    if (!ending.killed) {
      EXPECT_EQ(ending.exitStatus, 0) << nameOf(round) << " round ended by itself, failing:\n"
                                      << ending.output;
    }

    const auto after = readStore(storeFile());
    Problems problems = store_consistency::checkAlwaysHolds(*after);
    Problems specific = checksOf(round, *before, *after);
    problems.insert(problems.end(), specific.begin(), specific.end());
    EXPECT_TRUE(problems.empty()) << nameOf(round) << " round, "
                                  << (ending.killed ? "killed" : "not killed") << " after "
                                  << outcome.playSeconds << " s of play:" << describe(problems);
    outcome.progress = progressOf(round, *before, *after);
    if (round == Round::Purchase) {
      // The speed-up is asked for before the pack: the orders paid tell which were.
      const int orders = ordersPaidSince(ordersBefore);
      checkRestart(*before, {orders >= 1, orders >= 2 ? 1 : 0}, nameOf(round));
    }
    return outcome;
  }

  /// `bought` up to `moment`, the game killed there, then started again.
  void killAt(PurchaseMoment moment, const Bought& bought) {
    firstPurchase_ = bought.firstPurchase;
    prepare(Round::Purchase);
    const auto before = readStore(storeFile());
    const int64_t ordersBefore = nextOrder();
    const round_scripts::Shown shown{before->getInt(StoreKey::kAmerican, 0),
                                     before->getInt(StoreKey::kAPoint, 0)};
    const std::string round = std::string(bought.name) + ", " + nameOf(moment);
    const ScenarioProcess::Ending ending = run(
        round_scripts::buyUntil(shown, bought.product, moment, firstPurchase_, playMark()), true);
    ASSERT_TRUE(ending.killed) << round << ": the game ended before its kill:\n" << ending.output;

    const auto killed = readStore(storeFile());
    const bool credited = moment >= PurchaseMoment::Credited;
    const bool pack = bought.product == Product::Pack;
    Problems problems = store_consistency::checkAlwaysHolds(*killed);
    const int balance = killed->getInt(StoreKey::kAPoint, 0);
    if (balance != before->getInt(StoreKey::kAPoint, 0) + (credited && pack ? 400 : 0)) {
      problems.push_back("balance " + std::to_string(balance) + " at the kill");
    }
    const int speedUp = killed->getInt(StoreKey::kSpeedUp, 1);
    if (speedUp != (credited && !pack ? 2 : 1)) {
      problems.push_back("speed-up " + std::to_string(speedUp) + " at the kill");
    }
    EXPECT_TRUE(problems.empty()) << round << ", killed:" << describe(problems);
    const int orders = ordersPaidSince(ordersBefore);
    EXPECT_EQ(orders, moment == PurchaseMoment::Asked ? 0 : 1) << round;
    checkRestart(*before, {!pack && orders == 1, pack ? orders : 0}, round);
  }

  /// Starts the game again on what the round left and checks that what was paid came once.
  void checkRestart(const engine::KvStore& before, const store_consistency::Paid& paid,
                    const std::string& round) {
    const ScenarioProcess::Ending ending = run(round_scripts::restart(), false);
    EXPECT_EQ(ending.exitStatus, 0) << round << ": the restart fails:\n" << ending.output;
    const auto after = readStore(storeFile());
    Problems problems = store_consistency::checkAlwaysHolds(*after);
    Problems once =
        store_consistency::checkPaidOnce(before, *after, kPurchaseRound, paid, firstPurchase_);
    problems.insert(problems.end(), once.begin(), once.end());
    EXPECT_TRUE(problems.empty()) << round << ", after the restart:" << describe(problems);
    ++restarts_;
  }

  /// Runs `script` to its end, or with `killAtMark` until it writes the play mark, then
  /// SIGKILL.
  ScenarioProcess::Ending run(const std::string& script, bool killAtMark) {
    const fs::path file = folder_ / "round.scn";
    std::ofstream(file) << script;
    fs::remove(playMark());
    ScenarioProcess process(FRYER_PROGRAM,
                            {"--headless", "--script", file.string(), "--data", data().string()});
    EXPECT_TRUE(process.started());
    if (killAtMark) {
      waitForPlay(process);
      process.kill();
    }
    return process.wait();
  }

  /// The number the test store gives its next order; it only grows.
  int64_t nextOrder() const {
    std::ifstream ledger(data() / engine::SimulatedStore::kLedgerFileName);
    for (std::string word; ledger >> word;) {
      int64_t next = 0;
      if (word == "next" && ledger >> next) return next;
    }
    return 1;
  }
  int ordersPaidSince(int64_t next) const { return int(nextOrder() - next); }

  Clock::time_point waitForPlay(ScenarioProcess& process) {
    const Clock::time_point limit = Clock::now() + 60s;
    while (!fs::exists(playMark()) && Clock::now() < limit) {
      if (process.waitForOutput("commands held", 1ms)) break;
    }
    return Clock::now();
  }

  static Problems checksOf(Round round, const engine::KvStore& before,
                           const engine::KvStore& after) {
    switch (round) {
      case Round::Harvest:
        return store_consistency::checkHarvests(before, after);
      case Round::Purchase:
        return store_consistency::checkPurchases(before, after, kPurchaseRound);
      case Round::Reset:
        return store_consistency::checkResets(before, after);
      case Round::FirstStart:
        break;
    }
    return {};
  }

  /// How far the round got: harvests made, seeds put, resets done, arrays made.
  static int progressOf(Round round, const engine::KvStore& before, const engine::KvStore& after) {
    const auto was = store_consistency::slotsOf(before);
    const auto now = store_consistency::slotsOf(after);
    int changed = 0;
    for (int slot = 0; was && now && slot < SlotRecords::kSlotCount; ++slot) {
      changed += (*was)[std::size_t(slot)] != (*now)[std::size_t(slot)];
    }
    switch (round) {
      case Round::Harvest:
        return changed;
      case Round::Purchase:
        return changed + (after.getInt(StoreKey::kSpeedUp, 1) != 1) +
               (after.getInt(StoreKey::kAPoint, 0) + 22 * changed > 1000);
      case Round::Reset:
        return (changed > 0) + !after.getBool(StoreKey::kAgreeUser, true);
      case Round::FirstStart:
        return now.has_value();
    }
    return 0;
  }

  fs::path folder_;
  std::mt19937 random_{20240611};
  mutable int swipes_ = 0;
  /// Every other purchase round is the player's first, with its gift.
  bool firstPurchase_ = false;
  int restarts_ = 0;
};

/// Rounds played to their end first: each does all its work, and its length aims the kills.
TEST_F(KillDurabilityTest, HundredKillsAtRandomMomentsLeaveWholeStates) {
  const std::map<Round, int> fullProgress{
      {Round::FirstStart, 1}, {Round::Harvest, 15}, {Round::Purchase, 12}, {Round::Reset, 2}};
  std::map<Round, double> playSeconds;
  for (Round round :
       {Round::FirstStart, Round::Harvest, Round::Harvest, Round::Purchase, Round::Reset}) {
    const Outcome outcome = play(round, std::nullopt);
    EXPECT_EQ(outcome.progress, fullProgress.at(round)) << nameOf(round) << " round incomplete";
    playSeconds[round] = std::max(playSeconds[round], outcome.playSeconds);
  }
  ASSERT_FALSE(HasFailure()) << "the rounds do not run to their end";

  int kills = 0;
  int midPlay = 0;
  std::map<Round, int> killsOf;
  for (int round = 0; kills < kKills && round < kRoundLimit; ++round) {
    const Round kind = kCycle[round % std::size(kCycle)];
    const auto window = std::chrono::microseconds(int64_t(playSeconds[kind] * 1e6));
    const auto delay = std::chrono::microseconds(
        std::uniform_int_distribution<int64_t>(0, window.count())(random_));
    const Outcome outcome = play(kind, delay);
    if (!outcome.killed) {
      // The machine got faster than when the rounds were timed: aim within the new length.
      playSeconds[kind] = outcome.playSeconds;
      continue;
    }
    ++kills;
    ++killsOf[kind];
    midPlay += outcome.progress > 0 && outcome.progress < fullProgress.at(kind);
    if (HasFailure()) break;
  }
  ASSERT_FALSE(HasFailure());
  std::ostringstream tally;
  tally << kills << " kills (" << killsOf[Round::Harvest] << " harvest, "
        << killsOf[Round::Purchase] << " purchase, " << killsOf[Round::Reset] << " reset, "
        << killsOf[Round::FirstStart] << " first start), " << midPlay
        << " of them between the first and the last change of their round; " << restarts_
        << " restarts after purchase rounds";
  std::cout << tally.str() << "\n";
  RecordProperty("tally", tally.str());
  EXPECT_EQ(kills, kKills);
  // Kills that all fell before or after the play would prove nothing.
  EXPECT_GE(midPlay, kKills / 4) << tally.str();
}

TEST_F(KillDurabilityTest, KillsAtEveryMomentOfAPurchaseLoseAndDoubleNothing) {
  int kills = 0;
  for (int repeat = 0; repeat < kMomentRepeats; ++repeat) {
    for (PurchaseMoment moment : kMoments) {
      for (const Bought& bought : kBought) {
        killAt(moment, bought);
        ++kills;
        if (HasFailure()) return;
      }
    }
  }
  const std::string tally = std::to_string(kills) + " kills at the moments of a purchase (" +
                            std::to_string(kills / 3) + " each of first packs, later packs and " +
                            "speed-ups), " + std::to_string(restarts_) + " restarts";
  std::cout << tally << "\n";
  RecordProperty("tally", tally);
  EXPECT_EQ(kills, kMomentRepeats * int(std::size(kMoments) * std::size(kBought)));
}

}  // namespace
