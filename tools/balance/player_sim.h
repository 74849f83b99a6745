#pragma once

#include "chance.h"
#include "dialogs/reward_chain_options.h"
#include "fryer/seed_prices.h"
#include "model/apoint_account.h"
#include "play_style.h"
#include "state/slot_info.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace balance {

/// What the store of one player holds that the balance questions ask about.
struct PlayerState {
  ApointAccount apoint;              ///< the balance and the history, under the wallet's rules
  int level = 1;                     ///< of the history
  int made = 0;                      ///< characters harvested
  std::array<bool, 89> collected{};  ///< by character number 1-88
  int collection = 0;
  std::vector<int32_t> wallpapers = std::vector<int32_t>(20, 0);
  int miniGame1 = 0;
  int miniGame2 = 0;
  std::array<int, 2> highScores{};
  long earned = 0;  ///< every A-POINT credited, bought and watched ones too
  long spent = 0;   ///< on seeds

  int wallpaperCount() const;
};

/// A character's growth seconds and harvest reward, from the game's table.
struct CharacterTraits {
  int growthSeconds;
  int harvestReward;
  /// The first ripe second of a growth without a speed-up.
  long ripeAfter;
};
/// The traits from the game's table, asked anew.
CharacterTraits traitsFromRules(int character);
/// By character number 0-88.
using CharacterTraitsTable = std::array<CharacterTraits, 89>;
/// Every character's traits, read once: each put and harvest asks for them.
const CharacterTraitsTable& characterTraits();

inline constexpr std::size_t kWalkCheckCount = std::size_t(WalkCheck::CollectionWallpaper) + 1;

/// One player of a style, on the game's rules: the fryer's slots and speed-ups, the reward
/// walk after every credit with each notice taken at once, lucky days, videos, packs and
/// mini-games. Days are played one at a time from the first morning of the soak.
class PlayerSim {
 public:
  static constexpr long kFirstMorning = 1700035200;  // 2023-11-15 08:00 UTC
  static constexpr long kDay = 86400;
  /// A balance above this opens the balance wallpaper's check.
  static constexpr int kApointWallpaperFloor = 7776;

  PlayerSim(const PlayStyle& style, Chance& chance);
  static constexpr uint32_t checkBit(WalkCheck check) { return uint32_t{1} << unsigned(check); }
  /// The characters-made counts up to a limit that sit on a milestone.
  struct MadeMilestones {
    std::vector<uint8_t> kinds;  ///< by count, of kMadeReward and kMadeWallpaper
    std::vector<int> counts;     ///< those with any, ascending
  };

  /// Plays day `day` (from 0; days in order).
  void playDay(int day);
  const PlayerState& state() const { return state_; }

 private:
  struct Slot {
    bool occupied = false;
    int character = 0;
    long start = 0;
    /// Seconds after `start` from which the character can be harvested.
    long ripeAfter = 0;
  };
  /// The first ripe second of a growth duration, from the game's stages.
  struct RipeSecond {
    int duration = -1;
    long second = 0;
  };
  static constexpr std::size_t kRipeSecondsKept = 256;

  void setDuration(Slot& slot, int duration);
  CharacterTraits traitsOf(int character) const {
    return character >= 0 && std::size_t(character) < traits_.size()
               ? traits_[std::size_t(character)]
               : traitsFromRules(character);
  }

  /// The characters one swipe harvests, in the order it meets them.
  struct Swipe {
    std::array<int, SlotRecords::kSlotCount> characters{};
    std::size_t count = 0;
  };

  void visit(int day, int visitOfDay, long now);
  void fetchTime(long now);
  void harvest(long now);
  /// Empties the ripe and collared slots; the ripe ones' characters are the swipe.
  Swipe swipe(long now);
  /// Credits, as one, the harvests of `ripe` from `first` on after which no walk can hold a
  /// check, no credit is refused and the LEVEL stays. Returns the index of the first left.
  std::size_t creditQuietRun(const Swipe& ripe, std::size_t first);
  void harvestOne(int character);
  /// Harvests from now on before the characters made reach a milestone.
  int harvestsBeforeMadeMilestone();
  void buySpeedUp(int multiplier, long now);
  /// Reads the style's periodic acts of `day` for its visits.
  void planDay(int day);
  void putSeeds(long now);
  /// The offer of the first seed rule that holds today, else the free seed's.
  SeedOffer chooseSeed() const;
  /// rules::drawRow of the grow pattern and the LEVEL held.
  const rules::DrawRow& drawRowFor(rules::DrawSeed seed);
  void watchVideo();
  void buyPack();
  void playMiniGame(int day);
  void enterTitle();
  bool boostRunning(long now) const;

  // The reward walk of the fryer and of the mini-games, every notice taken with its OK.
  void addApoint(int amount, bool noHistory, bool limitTest = true);
  void credit(int amount, bool noHistory);
  void walk();
  /// rules::levelFromHistory of the history held.
  int levelOfHistory() {
    if (levelSpan_.holds(state_.apoint.history)) return levelSpan_.level;
    return levelOfNewHistory();
  }
  /// The same, for a history outside the span of the last answer.
  int levelOfNewHistory();
  /// A bit by WalkCheck (checkBit): clear when the check cannot hold now; set when runCheck
  /// must ask.
  uint32_t mayHoldMask() const;
  /// The kinds of milestone (kMadeReward, kMadeWallpaper) the characters made sit on.
  uint8_t madeMilestoneKinds() const;
  /// Runs a check mayHold let through.
  bool runCheck(WalkCheck check);
  bool isClear(WalkCheck check, int count) const { return clearAt_[std::size_t(check)] == count; }
  /// Notes that `check` does not hold at `count`; false.
  bool markClear(WalkCheck check, int count) {
    clearAt_[std::size_t(check)] = count;
    return false;
  }
  /// A walk that reaches the balance wallpaper's check with `balance` stops there, no notice due.
  bool heldAtApointCheck(int balance) const {
    return balance > kApointWallpaperFloor && balance <= apointHeldUpTo_;
  }
  void takeMiniGameNotices();
  void unlock(const std::vector<int>& elements);
  void addMiniGameApoint(int amount);

  const PlayStyle& style_;
  Chance& chance_;
  PlayerState state_;
  const MadeMilestones& madeMilestones_;
  const CharacterTraitsTable& traits_;
  const std::vector<WalkCheck>& fryerChecks_;
  /// The checks the walk runs, and those it meets before the balance wallpaper's.
  uint32_t walked_;
  uint32_t beforeApointWallpaper_;
  /// By seed rule of the style; and the free seed's.
  std::vector<std::optional<SeedOffer>> ruleOffers_;
  SeedOffer freeOffer_;
  /// What the style does on the day being played: the visit each periodic act falls on
  /// (Periodic::kNoVisit for none), and a bit for each seed rule that holds.
  struct DayPlan {
    int twofold = Periodic::kNoVisit;
    int fivefold = Periodic::kNoVisit;
    int video = Periodic::kNoVisit;
    int pack = Periodic::kNoVisit;
    int miniGame = Periodic::kNoVisit;
    uint32_t seedRules = 0;
  };
  DayPlan today_;
  std::array<Slot, SlotRecords::kSlotCount> slots_{};
  /// By duration modulo their count: a few hundred durations come back all the time.
  std::array<RipeSecond, kRipeSecondsKept> ripeSeconds_{};
  int growPattern_ = 1;
  /// The draw row of each seed, asked again when the LEVEL moves.
  std::array<const rules::DrawRow*, rules::kDrawSeedCount> rows_{};
  int rowsLevel_ = 0;
  int speedUp_ = 1;
  long boostStart_ = 0;
  bool trialOffered_ = false;
  bool firstPurchaseTaken_ = false;
  std::array<bool, 2> miniGamesPlayed_{};
  long loginDay_ = -1;
  int loginCount_ = 0;
  long dateOffset_ = 0;
  int owedLevel_ = 0;
  /// Histories from `first` up to `until` all have `level`.
  struct LevelSpan {
    long first = 0;
    long until = 0;
    int level = 0;

    bool holds(long history) const { return history >= first && history < until; }
  };
  LevelSpan levelSpan_;
  /// The next characters-made count above the one held that sits on a milestone.
  int nextMadeMilestone_ = 0;
  /// The wallpaper element of the LEVEL's band, or -1 below LEVEL 5.
  int levelWallpaper_ = -1;
  /// Balances above the floor of the balance wallpapers and up to this one are known to have no
  /// wallpaper due.
  int apointHeldUpTo_ = kApointWallpaperFloor;
  // Counts at which each milestone was last handled.
  int bigAlertAt_ = 0;
  int collectionRewardAt_ = 0;
  int madeRewardAt_ = 0;
  int madeWallpaperAt_ = 0;
  int collectionWallpaperAt_ = 0;
  /// The count each check read when it last did not hold. Its marker changes only when it
  /// holds, so it cannot hold again before that count moves.
  std::array<int, kWalkCheckCount> clearAt_ = [] {
    std::array<int, kWalkCheckCount> none{};
    none.fill(-1);
    return none;
  }();
};

}  // namespace balance
