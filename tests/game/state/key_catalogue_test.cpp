/*
 * Checks the catalogue of stored keys against itself and against what a game reset really leaves
 * in the store. The first tests look at the entries alone: their names, kinds, absent values and
 * lookup. The reset tests then fill each catalogued key with a changed value, call
 * Utils::resetGameState and compare the store with tables written out by hand. A key added to the
 * catalogue therefore needs its place in those tables and in the expected total as well.
 */
#include "state/key_catalogue.h"

#include "state/store_keys.h"
#include "state/utils.h"
#include "state_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

namespace {

// Ties each kind to the one variant alternative its values must hold. Bytes entries hold
// monostate, since the catalogue carries no array contents, and a kind outside the enum falls
// through to false.
bool valueMatchesKind(const CatalogueValue& value, StoredKind kind) {
  switch (kind) {
    case StoredKind::Boolean:
      return std::holds_alternative<bool>(value);
    case StoredKind::Integer:
      return std::holds_alternative<int>(value);
    case StoredKind::Float:
      return std::holds_alternative<float>(value);
    case StoredKind::String:
      return std::holds_alternative<std::string_view>(value);
    case StoredKind::LongText:
      return std::holds_alternative<long>(value);
    case StoredKind::Bytes:
      return std::holds_alternative<std::monostate>(value);
  }
  return false;
}

TEST(KeyCatalogue, EveryEntryIsWellFormed) {
  std::set<std::string_view> seen;
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    EXPECT_TRUE(entry.key.starts_with("UD_")) << entry.key;
    // insert reports false for a key already in the set, which is how a duplicate shows up.
    EXPECT_TRUE(seen.insert(entry.key).second) << "twice: " << entry.key;
    EXPECT_TRUE(valueMatchesKind(entry.absent, entry.kind)) << entry.key;
    // resetValue is checked just for entries whose rule stores it; under other rules its content
    // is not looked at.
    if (entry.reset == ResetRule::StoreValue) {
      EXPECT_TRUE(valueMatchesKind(entry.resetValue, entry.kind)) << entry.key;
    }
    if (entry.reset == ResetRule::RecreateArray) {
      EXPECT_EQ(entry.kind, StoredKind::Bytes) << entry.key;
    }
    // Compares addresses, not contents: the lookup must return this very entry. The loop variable
    // has to stay a reference, as a copy would have another address.
    EXPECT_EQ(findCatalogueEntry(entry.key), &entry);
  }
  EXPECT_EQ(seen.size(), 43u);
  EXPECT_EQ(findCatalogueEntry("UD_NOT_A_KEY"), nullptr);
}

// Defaults that are not the zero of their kind are the ones a slip would break.
TEST(KeyCatalogue, AbsentValuesThatAreNotZero) {
  // Variants are equal only when they hold the same alternative, so the types matter here: 1.0f
  // for UD_VOLUME would not equal an int 1.
  const std::map<std::string_view, CatalogueValue> expected = {
      {"UD_NEWS_META", std::string_view("empty")},
      {"UD_XML_CONTENT", std::string_view("empty")},
      {"UD_SPEED_UP", 1},
      {"UD_DIALOG_SPEEDUP_20", 1},
      {"UD_VOLUME", 1.0f},
      {"UD_SOUND_ON", true},
      {"UD_VIBRATE", true},
      {"UD_NOTIFY_ON", true},
      {"UD_GROW_PATTERN", 0},
      {"UD_LAST_LOGIN_DATE", std::string_view("")},
  };
  for (const auto& [key, value] : expected) {
    const KeyCatalogueEntry* entry = findCatalogueEntry(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_EQ(entry->absent, value) << key;
  }
}

class GameReset : public StoreTest {
 protected:
  // Every key holds something other than its reset value.
  void fillEveryKey() {
    for (const KeyCatalogueEntry& entry : keyCatalogue()) {
      std::string key(entry.key);
      switch (entry.kind) {
        case StoredKind::Boolean:
          // The opposite of the absent value is sure to be a change, whichever way the default
          // goes. std::get throws if the entry holds no bool.
          store().setBool(key, !std::get<bool>(entry.absent));
          break;
        case StoredKind::Integer:
          store().setInt(key, 4242);
          break;
        case StoredKind::Float:
          store().setFloat(key, 0.25f);
          break;
        case StoredKind::String:
          store().setString(key, "changed");
          break;
        case StoredKind::LongText:
          // Longs are kept as text, which is why the reset test finds this value again as the
          // string "1234567".
          Utils::setLongForKey(key.c_str(), 1234567);
          break;
        case StoredKind::Bytes: {
          // The 8 bytes are shorter than the 80 and 88 expected after a reset, so the arrays must
          // get back their length as well as their zeros.
          std::vector<uint8_t> bytes(key == StoreKey::kFryerSlotInfo ? 420 : 8, 0x11);
          store().setBytes(key, bytes);
          break;
        }
      }
    }
  }
};

// The expectations are written out here, from the reset rules, not taken from the catalogue.
TEST_F(GameReset, PutsBackTheStartingValuesAndKeepsClockAndTicker) {
  fillEveryKey();
  Utils::resetGameState();

  const std::map<std::string, bool> bools = {{"UD_AGREE_USER", false},
                                             {"UD_SOUND_ON", true},
                                             {"UD_VIBRATE", true},
                                             {"UD_NOTIFY_ON", true}};
  const std::map<std::string, int> ints = {
      {"UD_AGREE_WALL", 0},
      {"UD_A_POINT", 0},
      {"UD_A_HISTORY", 0},
      {"UD_AMERICAN", 0},
      {"UD_COLLECTION", 0},
      {"UD_SPEED_UP", 1},
      {"UD_COUNT_NUM_LOGIN", 0},
      {"UD_DIALOG_SPEEDUP_20", 1},
      {"UD_MINI_GAME1_STATUS", 0},
      {"UD_MINI_GAME2_STATUS", 0},
      {"UD_HIGHSCORE_1", 0},
      {"UD_HIGHSCORE_2", 0},
      {"UD_GAME1_PLAYED", 0},
      {"UD_GAME2_PLAYED", 0},
      {"UD_CHECK_CURRENT_FRYDLE_UNLOCK_WP", 0},
      {"UD_CHECK_CURRENT_COLLECTION_UNLOCK_WP", 0},
      {"UD_CHECK_CURRENT_FRYDLE_UNLOCK_REWARD", 0},
      {"UD_CHECK_CURRENT_COLLECTION_UNLOCK_REWARD", 0},
      {"UD_CHECK_CURRENT_COLLECTION_SHOW_BIG_ALERT", 0},
      {"UD_FIRST_BUY_IN_SHOP", 0},
      {"UD_OFFICIAL_PAGE_OPENED", 0},
      {"UD_STAFFLIST_OPENED", 0},
      {"UD_FRYER_GUIDE_DONE", 0},
  };
  // The first three texts are reset. The other five still hold what fillEveryKey wrote, which
  // shows that the reset left them alone.
  const std::map<std::string, std::string> texts = {
      {"UD_NEWS_META", "empty"},
      {"UD_LAST_LOGIN_DATE", ""},
      {"UD_SERVER_BOOST_START_TIME", "0"},
      {"UD_XML_CONTENT", "changed"},
      {"UD_SERVER_ANCHOR_DATE", "1234567"},
      {"UD_LOCAL_ANCHOR_DATE", "1234567"},
      {"UD_TRIGGER_TIME_NOTIFICATION", "1234567"},
      {"UD_CREDITED_ORDERS", "changed"},
  };
  // Each fallback differs from the expected value, so a key the reset had removed instead of
  // written fails too.
  for (const auto& [key, value] : bools) EXPECT_EQ(store().getBool(key, !value), value) << key;
  for (const auto& [key, value] : ints) EXPECT_EQ(store().getInt(key, -1), value) << key;
  for (const auto& [key, value] : texts) EXPECT_EQ(store().getString(key, "?"), value) << key;
  EXPECT_EQ(store().getFloat("UD_VOLUME", 0), 1.0f);

  EXPECT_EQ(bytesOf("UD_WALLPAPERS_STATUS"), std::vector<uint8_t>(80, 0));
  for (const char* key : StoreKey::kCollectionStatus) {
    EXPECT_EQ(bytesOf(key), std::vector<uint8_t>(88, 0)) << key;
  }
  EXPECT_EQ(bytesOf("UD_FRYER_SLOT_INFO"), SlotRecords::encode(SlotRecords::initialSlots()));
  // The pattern is drawn anew, so just its range can be checked. The fallback 0 lies outside 1 to
  // 3 and would reveal a missing key.
  int pattern = store().getInt("UD_GROW_PATTERN", 0);
  EXPECT_GE(pattern, 1);
  EXPECT_LE(pattern, 3);

  // Counts what was checked: 4 + 23 + 8 from the tables, 1 volume, 5 status arrays, 1 slot array
  // and 1 pattern make 43. A catalogue key left out of this test breaks the sum.
  std::size_t checked = bools.size() + ints.size() + texts.size() + 1 + 5 + 1 + 1;
  EXPECT_EQ(checked, keyCatalogue().size());
}

// Keys that a reset keeps must stay absent if they were absent: a written anchor would no longer
// read as a clock that was never anchored.
TEST_F(GameReset, OnAFreshStoreWritesNoAnchors) {
  Utils::resetGameState();
  EXPECT_FALSE(store().has("UD_SERVER_ANCHOR_DATE"));
  EXPECT_FALSE(store().has("UD_LOCAL_ANCHOR_DATE"));
  EXPECT_FALSE(store().has("UD_TRIGGER_TIME_NOTIFICATION"));
  EXPECT_FALSE(store().has("UD_XML_CONTENT"));
}

TEST_F(StoreTest, InitialisersTouchOnlyTheArrayKeys) {
  Utils::initWallpapersStatus();
  Utils::initCollectionStatus();
  Utils::initFryerSlotStatus();
  // The list is in alphabetical order because the vectors are compared element by element with
  // what keys() returns.
  const std::vector<std::string> expected = {"UD_COLLECTION_STATUS_1", "UD_COLLECTION_STATUS_2",
                                             "UD_COLLECTION_STATUS_3", "UD_COLLECTION_STATUS_4",
                                             "UD_FRYER_SLOT_INFO",     "UD_WALLPAPERS_STATUS"};
  EXPECT_EQ(store().keys(), expected);
}

}  // namespace
