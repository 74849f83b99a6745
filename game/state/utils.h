#pragma once

#include "state/slot_info.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Static operations on the stored values and the rules of the game. Every operation reaches
/// the store through engine::KvStore::shared() and runs on the main thread.
class Utils {
 public:
  Utils() = delete;

  // --- Stored values (state/utils_storage.cpp). ---------------------------------------------
  // Long values are stored as "%ld" decimal text; arrays as little-endian 32-bit integers.

  static void setLongForKey(const char* key, long value);
  /// The decimal value of the text under key (leading blanks and a sign accepted, stops at the
  /// first non-digit, 0 for text without digits); `defaultValue` when absent.
  static long getLongForKey(const char* key, long defaultValue);

  /// The `count` elements of the array under key. An absent array, or one of another length
  /// (logged), reads as `count` zeros.
  static std::vector<int32_t> getIntArrayForKey(const char* key, std::size_t count);
  static void setIntArrayForKey(const char* key, const std::vector<int32_t>& values);
  /// True when key holds an array of exactly `count` elements; anything else counts as no data.
  static bool hasIntArrayForKey(const char* key, std::size_t count);

  /// Number of wallpapers (elements of "UD_WALLPAPERS_STATUS").
  static constexpr std::size_t kWallpaperCount = 20;
  /// Elements of each of the four collection arrays.
  static constexpr std::size_t kCollectionRowCount = 22;

  /// The three initialisers: each stores its starting array only when its key holds no data
  /// (an array of the wrong length counts as no data and is replaced, with a log line).
  static void initWallpapersStatus();
  static void initCollectionStatus();
  static void initFryerSlotStatus();

  /// Status 0 -> 1 for wallpaper `index` (0-19); 1 and 2 are kept.
  static void unlockWallpaper(const int& index);
  /// Every wallpaper status 1 ("new") becomes 2 ("seen").
  static void updateNewWallpaper();

  /// Where character n (1-88) lives in the collection: array key and element index.
  struct CollectionPosition {
    const char* key;
    int index;
  };
  /// Nothing for n outside 1-88.
  static std::optional<CollectionPosition> collectionPositionOf(int character);
  /// Status of character n: 0 never made, 1 new, 2 seen; 0 for n outside 1-88.
  static int getCollectionStatus(int character);
  /// Stores `status` for character n; n outside 1-88 is ignored.
  static void setCollectionStatus(int character, int status);

  /// The 15 fryer slot records. A missing or damaged array reads as 15 empty records (logged).
  static SlotRecords::Slots getFryerSlots();
  static void setFryerSlots(const SlotRecords::Slots& slots);
  /// Reads the whole array, replaces record `slot` (0-14) and stores the whole array again.
  static void setFryerSlot(int slot, const SlotInfo& info);

  /// A new grow pattern, uniform 1-3, from the engine's shared random engine.
  static int drawGrowPattern();
  /// Empties the fryer: clears "UD_FRYER_SLOT_INFO" and stores 15 empty slots. Pending device
  /// notifications are the caller's to cancel (native bridge).
  static void resetFryerSlots();
  /// The full game reset: every key of the catalogue gets its reset value, arrays are cleared
  /// and re-created, the grow pattern is drawn again; anchors, the notification moment and the
  /// ticker text are kept. The fryer is emptied as by resetFryerSlots().
  static void resetGameState();

  // --- Game clock (state/utils_clock.cpp). ----------------------------------------------------

  /// Seconds left of the running speed-up boost on the game clock; 0 when none.
  static long getBoostTimeLeft();

  // --- Progression rules (rules/utils_rules.cpp). ---------------------------------------------

  static int getLevelFromPoint(const int& history);
  static int getLevel();
  static std::string getTitle();
  static int getRewardLevelUp(const int& level);
  static float getParama(const int& n);
  static int sellCharacter(const int& n);
  static int getCurrentWallpaper();
  static int getCurrentCollection();
  static bool checkIfCanUnlockMinigame(const int& level);
  static bool checkIfCanUnlockWallpaperAfterReachLevel(const int& level);
  static bool checkIfCanUnlockWallpaperAfterReachFrydle();
  static bool checkIgCanUnlockWallpaperAfterReachCollection();
  static bool checkIfCanUnlockRewardAfterReachFrydle();
  static bool checkIfCanUnlockRewardAfterReachCollection();
  static bool checkIfCanDisplayBigAlertAfterReachCollection();

  // --- Character draw (rules/utils_draw.cpp). -------------------------------------------------

  static int getRandomCharacterN(const int& growPattern, const int& level);
  static int getRandomCharacterC(const int& growPattern, const int& level);
  static int getRandomCharacterS(const int& growPattern, const int& level);
};
