#include "player_sim.h"

#include "dialogs/apoint_wallpaper_table.h"
#include "dialogs/fryer_notices.h"
#include "dialogs/milestone_rewards.h"
#include "engine/device_clock.h"
#include "fryer/seed_prices.h"
#include "minigames/mini_game_bonus.h"
#include "model/fryer_model.h"
#include "rules/character_table.h"
#include "rules/growth_timing.h"
#include "rules/level_table.h"
#include "rules/level_up_reward_table.h"
#include "rules/level_wallpaper_table.h"
#include "rules/milestone_table.h"
#include "rules/minigame_unlock_rule.h"
#include "screens/title_scene.h"
#include "shop/pack_purchases.h"
#include "shop/point_packs.h"
#include "state/install_settings.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <utility>

namespace balance {

namespace {

constexpr int kCompleteCollection = rules::kCharacterCount;
constexpr int kLuckyEvery = 7;

const std::vector<WalkCheck>& fryerChecks() {
  static const std::vector<WalkCheck> checks = RewardChainOptions::fryer().checks;
  return checks;
}

/// The checks of `order` as a mask.
uint32_t checkBits(std::vector<WalkCheck>::const_iterator first,
                   std::vector<WalkCheck>::const_iterator last) {
  uint32_t bits = 0;
  for (; first != last; ++first) bits |= PlayerSim::checkBit(*first);
  return bits;
}

/// The offer of each seed rule's choice, read once: every visit asks.
std::vector<std::optional<SeedOffer>> offersOf(const std::vector<SeedRule>& rules) {
  std::vector<std::optional<SeedOffer>> offers;
  for (const SeedRule& rule : rules) offers.push_back(seedOfferFor(rule.choice));
  return offers;
}

/// The checks the walk meets before the balance wallpaper's.
uint32_t checksBeforeApointWallpaper(const std::vector<WalkCheck>& order) {
  return checkBits(order.begin(),
                   std::find(order.begin(), order.end(), WalkCheck::ApointWallpaper));
}

constexpr uint8_t kMadeReward = 1;
constexpr uint8_t kMadeWallpaper = 2;

/// Characters-made counts with their milestones read once: years of daily play, small enough to
/// read in a moment; higher counts ask the rules.
constexpr std::size_t kMadeCountsKept = std::size_t{1} << 18;

/// The milestones of the counts kept, from the game's own rules, as every walk asks about the
/// count it reached and every swipe how far the next one lies.
const PlayerSim::MadeMilestones& madeMilestones() {
  static const PlayerSim::MadeMilestones milestones = [] {
    PlayerSim::MadeMilestones made;
    made.kinds.resize(kMadeCountsKept);
    for (std::size_t count = 0; count < made.kinds.size(); ++count) {
      made.kinds[count] =
          uint8_t((rules::isCharacterCountRewardMilestone(int(count)) ? kMadeReward : 0) |
                  (rules::isCharacterCountWallpaperMilestone(int(count)) ? kMadeWallpaper : 0));
      if (made.kinds[count] != 0) made.counts.push_back(int(count));
    }
    return made;
  }();
  return milestones;
}

/// By LEVEL, the lowest history of that LEVEL or above (the highest LEVEL's next: past every
/// history), found once from the game's rule, which never lowers the LEVEL as the history grows.
/// Thousands of credits fall between two LEVELs: the span of each is then a look-up.
const std::vector<long>& levelStarts() {
  static const std::vector<long> starts = [] {
    constexpr long kPastLastHistory = long(std::numeric_limits<int32_t>::max()) + 1;
    std::vector<long> first(std::size_t(rules::kMaxLevel) + 2, kPastLastHistory);
    first[std::size_t(rules::kMinLevel)] = std::numeric_limits<int32_t>::min();
    for (int level = rules::kMinLevel + 1; level <= rules::kMaxLevel; ++level) {
      long low = first[std::size_t(level) - 1];
      long high = kPastLastHistory;
      while (low < high) {
        const long middle = low + (high - low) / 2;
        if (rules::levelFromHistory(int(middle)) >= level) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      first[std::size_t(level)] = low;
    }
    return first;
  }();
  return starts;
}

/// Seconds to add to a Unix time to read the device's calendar date from it.
long localDateOffset(long seconds) {
  std::tm local = engine::DeviceClock::localTime(seconds);
  return long(timegm(&local)) - seconds;
}

}  // namespace

CharacterTraits traitsFromRules(int character) {
  const int growth = rules::baseGrowthSeconds(character);
  return {growth, rules::harvestReward(character), fryer_model::firstRipeSecond(growth)};
}

const CharacterTraitsTable& characterTraits() {
  static const CharacterTraitsTable traits = [] {
    CharacterTraitsTable all{};
    for (std::size_t n = 0; n < all.size(); ++n) all[n] = traitsFromRules(int(n));
    return all;
  }();
  return traits;
}

int PlayerState::wallpaperCount() const {
  return int(std::count_if(wallpapers.begin(), wallpapers.end(), [](int32_t s) { return s > 0; }));
}

PlayerSim::PlayerSim(const PlayStyle& style, Chance& chance)
    : style_(style),
      chance_(chance),
      madeMilestones_(madeMilestones()),
      traits_(characterTraits()),
      fryerChecks_(fryerChecks()),
      walked_(checkBits(fryerChecks_.begin(), fryerChecks_.end())),
      beforeApointWallpaper_(checksBeforeApointWallpaper(fryerChecks_)),
      ruleOffers_(offersOf(style.seeds)),
      freeOffer_(*seedOfferFor(0)),
      growPattern_(chance.growPattern()),
      dateOffset_(localDateOffset(kFirstMorning)) {}

void PlayerSim::playDay(int day) {
  if (style_.away.on(day)) return;
  planDay(day);
  for (std::size_t v = 0; v < style_.visitHours.size(); ++v) {
    const long now = kFirstMorning + day * kDay + long(style_.visitHours[v] * 3600);
    visit(day, int(v), now);
  }
}

void PlayerSim::planDay(int day) {
  today_.twofold = style_.twofold.visitOn(day);
  today_.fivefold = style_.fivefold.visitOn(day);
  today_.video = style_.video.visitOn(day);
  today_.pack = style_.pack.visitOn(day);
  today_.miniGame = style_.miniGame.visitOn(day);
  today_.seedRules = 0;
  for (std::size_t n = 0; n < style_.seeds.size(); ++n) {
    if (style_.seeds[n].days.on(day)) today_.seedRules |= uint32_t{1} << n;
  }
}

void PlayerSim::visit(int day, int visitOfDay, long now) {
  if (!trialOffered_) {
    trialOffered_ = true;
    if (style_.takesTrialSpeedUp) {
      speedUp_ = FryerNotices::kOfferedSpeedUp;
      boostStart_ = now;
    }
  }
  fetchTime(now);
  harvest(now);
  if (today_.twofold == visitOfDay) buySpeedUp(2, now);
  if (today_.fivefold == visitOfDay) buySpeedUp(5, now);
  putSeeds(now);
  if (today_.video == visitOfDay) watchVideo();
  if (today_.pack == visitOfDay) buyPack();
  if (today_.miniGame == visitOfDay) playMiniGame(day);
}

void PlayerSim::fetchTime(long now) {
  if (!boostRunning(now)) {
    speedUp_ = 1;
    boostStart_ = 0;
  }
  const long date = (now + dateOffset_) / kDay;
  if (date <= loginDay_) return;
  loginDay_ = date;
  ++loginCount_;
  if (loginCount_ % kLuckyEvery == 0) addApoint(chance_.luckyAmount(), false);
}

bool PlayerSim::boostRunning(long now) const {
  return growth_timing::boostSecondsLeft(boostStart_, speedUp_, now) > 0;
}

void PlayerSim::harvest(long now) {
  // Each harvest's walk runs before the next, as its notices pause the swipe; most runs of
  // harvests open no notice at all.
  const Swipe ripe = swipe(now);
  std::size_t next = 0;
  while (next < ripe.count) {
    next = creditQuietRun(ripe, next);
    if (next < ripe.count) harvestOne(ripe.characters[next++]);
  }
}

PlayerSim::Swipe PlayerSim::swipe(long now) {
  // One swipe meets the slots in one order. No walk touches a slot, so the swipe can empty
  // them all before the first harvest is credited.
  Swipe ripe;
  std::size_t count = 0;  // kept apart from the answer, so each slot need not wait on its store
  for (Slot& slot : slots_) {
    if (!slot.occupied) continue;
    const long elapsed = now - slot.start;
    if (elapsed >= growth_timing::kLifetimeSeconds) {
      slot = Slot{};  // the collar, taken for nothing
      continue;
    }
    if (elapsed < slot.ripeAfter) continue;
    ripe.characters[count++] = slot.character;
    slot = Slot{};
  }
  ripe.count = count;
  return ripe;
}

std::size_t PlayerSim::creditQuietRun(const Swipe& ripe, std::size_t first) {
  // With the counts made kept off their milestones, only the balance moves the mask on the way.
  constexpr uint32_t made =
      checkBit(WalkCheck::CharacterCountReward) | checkBit(WalkCheck::CharacterCountWallpaper);
  constexpr uint32_t apoint = checkBit(WalkCheck::ApointWallpaper);
  const uint32_t open = mayHoldMask() & walked_ & ~(made | apoint);
  const ApointAccount& account = state_.apoint;
  // A balance held at the balance wallpaper's check stops each walk there, before the checks
  // behind it, as long as it stays so; below the floor no check may hold, nor is it passed.
  const bool held = heldAtApointCheck(account.balance);
  if ((open & (held ? beforeApointWallpaper_ : walked_)) != 0) return first;
  if (!levelSpan_.holds(account.history)) return first;
  // The run may credit no more than keeps the credits unrefused, the LEVEL and the balance's
  // side of that check.
  const long balanceCeiling = held ? apointHeldUpTo_ : kApointWallpaperFloor;
  const long most =
      std::min({long(ApointAccount::kBalanceLimit) - 1 - account.balance,
                levelSpan_.until - 1 - account.history, balanceCeiling - account.balance});
  const std::size_t last = std::min(ripe.count, first + std::size_t(harvestsBeforeMadeMilestone()));
  std::size_t end = first;
  long rewards = 0;
  for (; end < last; ++end) {
    const int character = ripe.characters[end];
    // A new character moves the collection's checks.
    if (!state_.collected[std::size_t(character)]) break;
    const long sum = rewards + traitsOf(character).harvestReward;
    if (sum > most) break;
    rewards = sum;
  }
  state_.made += int(end - first);
  state_.apoint.credit(int(rewards), false);
  state_.earned += rewards;
  return end;
}

void PlayerSim::harvestOne(int character) {
  if (!state_.collected[std::size_t(character)]) {
    state_.collected[std::size_t(character)] = true;
    ++state_.collection;
  }
  ++state_.made;
  addApoint(traitsOf(character).harvestReward, false);
}

int PlayerSim::harvestsBeforeMadeMilestone() {
  if (state_.made >= nextMadeMilestone_) {
    const std::vector<int>& counts = madeMilestones_.counts;
    const auto next = std::upper_bound(counts.begin(), counts.end(), state_.made);
    // Counts past those kept ask the rules, one harvest at a time.
    nextMadeMilestone_ =
        next != counts.end() ? *next : std::max(state_.made + 1, int(kMadeCountsKept));
  }
  return nextMadeMilestone_ - state_.made - 1;
}

void PlayerSim::buySpeedUp(int multiplier, long now) {
  speedUp_ = multiplier;
  boostStart_ = now;
  for (Slot& slot : slots_) {
    const long elapsed = now - slot.start;
    if (!slot.occupied || elapsed >= growth_timing::kLifetimeSeconds || elapsed >= slot.ripeAfter) {
      continue;
    }
    const int base = traitsOf(slot.character).growthSeconds;
    setDuration(slot, fryer_model::speedUpDuration(base, multiplier));
  }
}

void PlayerSim::setDuration(Slot& slot, int duration) {
  // The stage only grows with the seconds, so its first ripe second answers every visit.
  RipeSecond& kept = ripeSeconds_[std::size_t(uint32_t(duration)) % kRipeSecondsKept];
  if (kept.duration != duration) kept = {duration, fryer_model::firstRipeSecond(duration)};
  slot.ripeAfter = kept.second;
}

SeedOffer PlayerSim::chooseSeed() const {
  for (std::size_t n = 0; n < style_.seeds.size(); ++n) {
    const SeedRule& rule = style_.seeds[n];
    const std::optional<SeedOffer>& offer = ruleOffers_[n];
    if (offer && (today_.seedRules >> n & 1) != 0 &&
        state_.apoint.balance >= offer->price * SlotRecords::kSlotCount + rule.reserve) {
      return *offer;
    }
  }
  return freeOffer_;
}

void PlayerSim::putSeeds(long now) {
  const SeedOffer offer = chooseSeed();
  std::array<Slot*, SlotRecords::kSlotCount> empty;
  std::size_t emptyCount = 0;
  for (Slot& slot : slots_) {
    if (!slot.occupied) empty[emptyCount++] = &slot;
  }
  // Each seed takes its price while the balance covers it, so the first empty slots get seeds.
  std::size_t bought = emptyCount;
  if (state_.apoint.balance < offer.price * int(emptyCount)) {
    bought = std::size_t(state_.apoint.balance / offer.price);
  }
  if (bought == 0) return;
  const int price = int(bought) * offer.price;
  state_.apoint.spend(price);
  state_.spent += price;
  // Nothing is credited while the seeds go in, so the LEVEL and the row stay.
  const auto seed = rules::DrawSeed(int(offer.seed) - int(SEEDTYPE::Normal));
  std::array<int, SlotRecords::kSlotCount> characters{};
  chance_.drawCharacters(drawRowFor(seed), std::span(characters.data(), bought));
  const bool boosted = boostRunning(now);
  for (std::size_t n = 0; n < bought; ++n) {
    Slot& slot = *empty[n];
    slot.occupied = true;
    slot.character = characters[n];
    slot.start = now;
    const CharacterTraits traits = traitsOf(slot.character);
    if (boosted) {
      setDuration(slot, fryer_model::putDuration(traits.growthSeconds, true, speedUp_));
    } else {
      slot.ripeAfter = traits.ripeAfter;
    }
  }
}

const rules::DrawRow& PlayerSim::drawRowFor(rules::DrawSeed seed) {
  if (rowsLevel_ != state_.level) {
    rowsLevel_ = state_.level;
    for (int n = 0; n < rules::kDrawSeedCount; ++n) {
      rows_[std::size_t(n)] = &rules::drawRow(rules::DrawSeed(n), growPattern_, rowsLevel_);
    }
  }
  return *rows_[std::size_t(seed)];
}

void PlayerSim::watchVideo() { addApoint(InstallSettings::kDefaultVideoReward, true); }

void PlayerSim::buyPack() {
  if (!firstPurchaseTaken_) {
    firstPurchaseTaken_ = true;
    state_.wallpapers[PackPurchases::kFirstPurchaseWallpaper] = 1;
  }
  addApoint(kPointPacks.front().apoint, true);
}

void PlayerSim::playMiniGame(int day) {
  enterTitle();
  if (state_.miniGame1 == 0) return;  // no mini-game button on the title yet
  const int game = state_.miniGame2 != 0 ? (day / style_.miniGame.every) % 2 : 0;
  miniGamesPlayed_[std::size_t(game)] = true;
  const int score = chance_.miniGameScore(game, style_.miniGameScoreLow, style_.miniGameScoreHigh);
  int& best = state_.highScores[std::size_t(game)];
  best = std::max(best, score);
  addMiniGameApoint(MiniGameBonus::forScore(score));
  enterTitle();
}

void PlayerSim::enterTitle() {
  // The title's gift for having played both mini-games.
  if (miniGamesPlayed_[0] && miniGamesPlayed_[1]) {
    state_.wallpapers[TitleScene::kMiniGamesGiftWallpaper] = 1;
  }
}

// --- The reward walk. ----------------------------------------------------------------------

void PlayerSim::addApoint(int amount, bool noHistory, bool limitTest) {
  if (amount < 1) return;
  if (limitTest && state_.apoint.refuses(amount)) return;
  credit(amount, noHistory);
  walk();
}

void PlayerSim::credit(int amount, bool noHistory) {
  const int before = state_.apoint.balance;
  state_.apoint.credit(amount, noHistory);
  state_.earned += state_.apoint.balance - before;
  if (noHistory) return;
  const int newLevel = levelOfHistory();
  if (newLevel == state_.level) return;
  if (newLevel > state_.level) owedLevel_ = std::max(owedLevel_, newLevel);
  state_.level = newLevel;
  const auto wallpaper = rules::levelWallpaperFor(newLevel);
  levelWallpaper_ = wallpaper ? wallpaper->element : -1;
}

int PlayerSim::levelOfNewHistory() {
  const int level = rules::levelFromHistory(state_.apoint.history);
  levelSpan_ = {state_.apoint.history, levelStarts()[std::size_t(level) + 1], level};
  return level;
}

void PlayerSim::walk() {
  // Most walks pass every check: one mask of the guards says so.
  const uint32_t open = mayHoldMask() & walked_;
  if (open == 0) return;
  // A balance above the floor with no balance wallpaper due holds the walk at that check, at
  // once: the usual walk of a player of some weeks.
  constexpr uint32_t apoint = checkBit(WalkCheck::ApointWallpaper);
  if ((open & apoint) != 0 && (open & beforeApointWallpaper_) == 0 &&
      heldAtApointCheck(state_.apoint.balance)) {
    return;
  }
  for (WalkCheck check : fryerChecks_) {
    if ((open & checkBit(check)) != 0 && runCheck(check)) return;
  }
}

inline uint32_t PlayerSim::mayHoldMask() const {
  // The guards answered from the sim's own fields keep most walks out of runCheck, which goes
  // to the rules.
  const auto bit = [](WalkCheck check, bool holds) { return uint32_t(holds) * checkBit(check); };
  const int collection = state_.collection;
  const uint8_t made = madeMilestoneKinds();
  return bit(WalkCheck::LevelUp, owedLevel_ != 0) |
         bit(WalkCheck::BigAlert, !isClear(WalkCheck::BigAlert, collection)) |
         bit(WalkCheck::CollectionReward, !isClear(WalkCheck::CollectionReward, collection)) |
         bit(WalkCheck::CollectionWallpaper, !isClear(WalkCheck::CollectionWallpaper, collection)) |
         bit(WalkCheck::CharacterCountReward, (made & kMadeReward) != 0) |
         bit(WalkCheck::LevelWallpaper,
             levelWallpaper_ >= 0 && state_.wallpapers[std::size_t(levelWallpaper_)] == 0) |
         bit(WalkCheck::MiniGameUnlock, !isClear(WalkCheck::MiniGameUnlock, state_.level)) |
         bit(WalkCheck::ApointWallpaper, state_.apoint.balance > kApointWallpaperFloor) |
         bit(WalkCheck::CharacterCountWallpaper, (made & kMadeWallpaper) != 0);
}

inline uint8_t PlayerSim::madeMilestoneKinds() const {
  const std::size_t made = std::size_t(uint32_t(state_.made));
  if (made < madeMilestones_.kinds.size()) return madeMilestones_.kinds[made];
  return uint8_t((rules::isCharacterCountRewardMilestone(state_.made) ? kMadeReward : 0) |
                 (rules::isCharacterCountWallpaperMilestone(state_.made) ? kMadeWallpaper : 0));
}

bool PlayerSim::runCheck(WalkCheck check) {
  const int level = state_.level;
  const int collection = state_.collection;
  const int made = state_.made;
  switch (check) {
    case WalkCheck::LevelUp: {
      const int reached = std::exchange(owedLevel_, 0);
      addApoint(rules::levelUpReward(reached), false);
      return true;
    }
    case WalkCheck::BigAlert:
      if (!rules::isMilestoneDue(rules::isCollectionMilestone(collection), collection,
                                 bigAlertAt_)) {
        return markClear(check, collection);
      }
      bigAlertAt_ = collection;
      walk();
      return true;
    case WalkCheck::CollectionReward:
      if (!rules::isMilestoneDue(rules::isCollectionMilestone(collection), collection,
                                 collectionRewardAt_)) {
        return markClear(check, collection);
      }
      collectionRewardAt_ = collection;
      addApoint(collection >= kCompleteCollection ? MilestoneRewards::kCollectionCompleteReward
                                                  : MilestoneRewards::kCollectionReward,
                false);
      return true;
    case WalkCheck::CharacterCountReward:
      if (!rules::isMilestoneDue((madeMilestoneKinds() & kMadeReward) != 0, made, madeRewardAt_)) {
        return false;
      }
      madeRewardAt_ = made;
      addApoint(MilestoneRewards::kCharacterCountReward, false);
      return true;
    case WalkCheck::LevelWallpaper:
      unlock(rules::levelWallpaperElementsUpTo(level));
      walk();
      return true;
    case WalkCheck::MiniGameUnlock:
      if (!rules::isMinigameUnlockDue(level, state_.miniGame1, state_.miniGame2)) {
        return markClear(check, level);
      }
      takeMiniGameNotices();
      return true;
    case WalkCheck::ApointWallpaper: {
      if (heldAtApointCheck(state_.apoint.balance)) return true;  // holds the walk all the same
      const auto wallpaper = apointWallpaperDue(state_.apoint.balance, state_.wallpapers);
      if (!wallpaper) {
        // Balances below the lowest wallpaper still locked hold the walk here too; as wallpapers
        // never lock again, that balance only rises.
        const auto next =
            apointWallpaperDue(std::numeric_limits<int32_t>::max(), state_.wallpapers);
        apointHeldUpTo_ = next ? next->above : std::numeric_limits<int32_t>::max();
        return true;
      }
      unlock(wallpaper->unlocks);
      walk();
      return true;
    }
    case WalkCheck::CharacterCountWallpaper:
      if (!rules::isMilestoneDue((madeMilestoneKinds() & kMadeWallpaper) != 0, made,
                                 madeWallpaperAt_)) {
        return false;
      }
      madeWallpaperAt_ = made;
      unlock(rules::wallpaperElementsAt(rules::characterCountWallpapers(), made));
      walk();
      return true;
    case WalkCheck::CollectionWallpaper:
      if (!rules::isMilestoneDue(rules::isCollectionWallpaperMilestone(collection), collection,
                                 collectionWallpaperAt_)) {
        return markClear(check, collection);
      }
      collectionWallpaperAt_ = collection;
      unlock(rules::wallpaperElementsAt(rules::collectionWallpapers(), collection));
      walk();
      return true;
  }
  return false;
}

void PlayerSim::takeMiniGameNotices() {
  // The fryer's notice for the mini-game owed, then mini-game 1's when it is still locked.
  const int number = rules::miniGameOwed(state_.level, state_.miniGame1, state_.miniGame2);
  if (number == 0) return;
  (number == 1 ? state_.miniGame1 : state_.miniGame2) = 1;
  state_.miniGame1 = 1;
  walk();
}

void PlayerSim::unlock(const std::vector<int>& elements) {
  for (int element : elements) state_.wallpapers[std::size_t(element)] = 1;
}

void PlayerSim::addMiniGameApoint(int amount) {
  // The mini-games' chain: level-ups only, without the limit; once they have run out, the
  // mini-game and level wallpaper notices of the LEVEL reached come together.
  if (amount < 1) return;
  credit(amount, false);
  if (owedLevel_ == 0) return;
  while (owedLevel_ != 0) credit(rules::levelUpReward(std::exchange(owedLevel_, 0)), false);
  const int level = state_.level;
  const int number = rules::miniGameOwed(level, state_.miniGame1, state_.miniGame2);
  if (number != 0) (number == 1 ? state_.miniGame1 : state_.miniGame2) = 1;
  const auto wallpaper = rules::levelWallpaperFor(level);
  if (wallpaper && state_.wallpapers[std::size_t(wallpaper->element)] == 0) {
    unlock(rules::levelWallpaperElementsUpTo(level));
  }
}

}  // namespace balance
