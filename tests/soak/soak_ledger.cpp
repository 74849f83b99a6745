/*
 * Compares the simulated player's own counts with what the game's key-value store holds and
 * describes every difference it finds as text. check() reads the store without writing to it and
 * hands one Problems list to the helpers, which append to it, so a single call can report several
 * unrelated differences. The counts come from the player, which raises them as it plays;
 * countSeedPut() keeps seed numbers and spending in step.
 */
#include "soak_ledger.h"

#include "dialogs/lucky_draw.h"
#include "engine/kv_store.h"
#include "rules/character_table.h"
#include "rules/level_wallpaper_table.h"
#include "screens/title_scene.h"
#include "shop/pack_purchases.h"
#include "state/int_array_bytes.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// How long a purchased speed-up runs: 24 hours of 3600 seconds.
constexpr double kSpeedUpSeconds = 86400;

// The two types are separate so that an int from the store can meet a long count. The order of the
// arguments matters, because the message labels the first value stored and the second played.
template <class A, class B>
void expectEqual(SoakLedger::Problems& problems, const std::string& what, A stored, B played) {
  if (stored != played) {
    std::ostringstream line;
    line << what << ": stored " << stored << ", played " << played;
    problems.push_back(line.str());
  }
}

// An empty result stands both for a missing key and for bytes that do not decode to `count`
// numbers, so callers must test for it before indexing.
std::vector<int32_t> arrayOf(const engine::KvStore& store, const char* key, std::size_t count) {
  const auto bytes = store.getBytes(key);
  return bytes ? decodeIntArray(*bytes, count).value_or(std::vector<int32_t>{})
               : std::vector<int32_t>{};
}

void checkCollection(const engine::KvStore& store, const std::set<int>& collected,
                     SoakLedger::Problems& problems) {
  for (int n = 1; n <= rules::kCharacterCount; ++n) {
    // Characters are dealt over four arrays by remainder, with remainder 0 going to the fourth.
    // Character 5 is array 1, element (5 + 3) / 4 - 1 = 1; character 8 is array 4, element 11 / 4
    // - 1 = 1. Arrays of 22 cover numbers up to 88.
    const int array = n % 4 == 0 ? 4 : n % 4;
    const auto statuses = arrayOf(store, StoreKey::kCollectionStatus[array - 1], 22);
    // -1 equals neither expected status, so a missing array is reported once for each character in
    // it.
    const int status = statuses.empty() ? -1 : statuses[std::size_t((n + 3) / 4 - 1)];
    // The book is never opened, so every character made stays new.
    expectEqual(problems, "collection status of character " + std::to_string(n), status,
                collected.contains(n) ? 1 : 0);
  }
}

void checkWallpapers(const engine::KvStore& store, int level, bool bought,
                     SoakLedger::Problems& problems) {
  const auto statuses = arrayOf(store, StoreKey::kWallpapersStatus, Utils::kWallpaperCount);
  if (statuses.size() != Utils::kWallpaperCount) {
    problems.push_back("wallpaper array damaged");
    return;
  }
  std::vector<int> due = rules::levelWallpaperElementsUpTo(level);
  if (bought) due.push_back(PackPurchases::kFirstPurchaseWallpaper);
  for (int element : due) {
    // The range is tested before indexing, so an element outside the array becomes a problem line
    // instead of a read past the end. The other message adds 1 because wallpapers are numbered
    // from 1.
    if (element < 0 || std::size_t(element) >= statuses.size()) {
      problems.push_back("wallpaper element " + std::to_string(element) + " due");
    } else if (statuses[std::size_t(element)] == 0) {
      problems.push_back("wallpaper " + std::to_string(element + 1) + " due but locked");
    }
  }
  for (int32_t status : statuses) {
    if (status != 0 && status != 1) problems.push_back("wallpaper seen though never shown");
  }
}

void checkSlots(const engine::KvStore& store, SoakLedger::Problems& problems) {
  const auto bytes = store.getBytes(StoreKey::kFryerSlotInfo);
  const auto slots = bytes ? SlotRecords::decode(*bytes) : std::nullopt;
  // Without decoded records there is nothing to walk, so this is the one slot problem reported.
  if (!slots) {
    problems.push_back("slot array missing or not 420 bytes");
    return;
  }
  for (const SlotInfo& record : *slots) {
    // Only occupied slots are judged. The kind must be the character's remainder by 4, so
    // character 8 needs kind 0.
    if (record.occupied && (!rules::isCharacterNumber(record.character) ||
                            record.kind != record.character % 4 || record.duration < 1)) {
      problems.push_back("slot " + std::to_string(record.slotIndex) + " holds a torn record");
    }
  }
}

void checkSpeedUp(const engine::KvStore& store, const SoakLedger& ledger, int64_t gameNow,
                  SoakLedger::Problems& problems) {
  const int multiplier = store.getInt(StoreKey::kSpeedUp, 1);
  const long start =
      std::strtol(store.getString(StoreKey::kServerBoostStartTime, "0").c_str(), nullptr, 10);
  // Around the end neither flag is set and nothing is compared, since the game may or may not have
  // reset the boost yet. For a purchase at second 1000, the boost counts as running before 87399
  // and as ended after 87401.
  const bool running =
      ledger.speedUpsBought > 0 && double(gameNow) < ledger.lastSpeedUpAt + kSpeedUpSeconds - 1;
  const bool ended =
      ledger.speedUpsBought == 0 || double(gameNow) > ledger.lastSpeedUpAt + kSpeedUpSeconds + 1;
  if (running) {
    expectEqual(problems, "speed-up multiplier", multiplier, ledger.lastSpeedUp);
    // A start up to 2 seconds off passes. Beyond that it cannot equal the truncated purchase time
    // either, so expectEqual is sure to add a line.
    if (std::abs(double(start) - ledger.lastSpeedUpAt) > 2) {
      expectEqual(problems, "speed-up start", start, long(ledger.lastSpeedUpAt));
    }
  } else if (ended) {
    expectEqual(problems, "speed-up multiplier after its end", multiplier, 1);
    expectEqual(problems, "speed-up start after its end", start, 0L);
  }
}

}  // namespace

bool SoakLedger::countSeedPut(int seedType) {
  // The range test must come before the indexing: both tables have four elements, and index 0 is
  // only padding.
  if (seedType < 1 || seedType > 3) return false;
  ++seedsPut[std::size_t(seedType)];
  spent += kSeedPrices[std::size_t(seedType)];
  return true;
}

SoakLedger::Problems SoakLedger::check(const engine::KvStore& store, int64_t gameNow) const {
  Problems problems;
  // With a history of 1000, 77 spent, 400 bought and 50 from videos, the balance has to be 1373.
  const int balance = store.getInt(StoreKey::kAPoint, 0);
  const int history = store.getInt(StoreKey::kAHistory, 0);
  expectEqual(problems, "characters made", store.getInt(StoreKey::kAmerican, 0), harvests);
  checkCollection(store, collected, problems);
  // Everything earned is in the history; the balance adds what was bought and watched and
  // takes what was spent.
  expectEqual(problems, "balance", long(balance), history - spent + boughtApoint + videoApoint);
  // Only a lower bound, because lucky draws add to the history as well as harvests.
  if (history < harvestRewards) {
    expectEqual(problems, "history below the harvests' rewards", long(history), harvestRewards);
  }
  if (balance < 0) problems.push_back("balance below 0");
  // The level follows the history, not the balance, so spending on seeds cannot make a wallpaper
  // stop being due.
  const int level = Utils::getLevelFromPoint(history);
  checkWallpapers(store, level, packsBought > 0, problems);
  if (level >= TitleScene::kFirstMiniGameLevel) {
    expectEqual(problems, "mini-game 1 unlocked", store.getInt(StoreKey::kMiniGame1Status, 0), 1);
  }
  for (int game = 0; game < 2; ++game) {
    const char* played = game == 0 ? StoreKey::kGame1Played : StoreKey::kGame2Played;
    const char* best = game == 0 ? StoreKey::kHighscore1 : StoreKey::kHighscore2;
    // The played key is a flag, not a count: three rounds still store 1.
    expectEqual(problems, std::string(played), store.getInt(played, 0),
                miniGamesPlayed[std::size_t(game)] > 0 ? 1 : 0);
    expectEqual(problems, std::string(best), store.getInt(best, 0), bestScores[std::size_t(game)]);
  }
  expectEqual(problems, "login days", store.getInt(StoreKey::kCountNumLogin, 0), loginDays);
  // Every seventh login day brings one lucky notice, so 20 login days require 2. find() is used
  // because operator[] would insert and cannot be called on a const map.
  const auto lucky = notices.find(LuckyDraw::kPictureTag);
  expectEqual(problems, "lucky notices", lucky == notices.end() ? 0 : lucky->second, loginDays / 7);
  checkSpeedUp(store, *this, gameNow, problems);
  checkSlots(store, problems);
  return problems;
}

std::string SoakLedger::summary() const {
  std::ostringstream line;
  line << daysPlayed << " days played, " << daysAway << " away, " << sessions << " sessions, "
       << loginDays << " login days; " << harvests << " harvests (" << collected.size()
       << " characters), " << collars << " collars; seeds " << seedsPut[1] << " normal, "
       << seedsPut[2] << " cool, " << seedsPut[3] << " special; " << speedUpsBought
       << " speed-ups, " << packsBought << " packs, " << videosWatched << " videos; mini-games "
       << miniGamesPlayed[0] << " + " << miniGamesPlayed[1];
  return line.str();
}
