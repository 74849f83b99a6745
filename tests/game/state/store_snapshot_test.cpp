/*
 * Checks the path a saved game takes between devices: the store is turned into JSON text, the text
 * is checked into a list of typed entries, and those entries are written to a store that may
 * already hold another game. The tests cover a full round trip, single entries that are dropped or
 * brought into range, and texts that are refused as a whole. Nothing is written until the check
 * has produced its entries.
 */
#include "state/store_snapshot.h"

#include "state/int_array_bytes.h"
#include "state/store_keys.h"
#include "state_test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

namespace {

namespace snapshot = store_snapshot;

// The value is pasted in as raw JSON, so the caller supplies the quotes of a text: 5 arrives as a
// number, while "\"5\"" arrives as a string.
std::string withValue(const std::string& key, const std::string& type, const std::string& value) {
  return R"({"version":1,"values":{")" + key + R"(":{"type":")" + type + R"(","value":)" + value +
         "}}}";
}

class StoreSnapshotTest : public StoreTest {
 protected:
  /// The entries a snapshot from outside leaves for the store to write.
  static snapshot::Checked checked(const std::string& json) {
    auto read = snapshot::check(json);
    // A refused text marks the test as failed, but the empty result below lets the caller carry on
    // without reading a missing value.
    EXPECT_TRUE(read.has_value()) << json;
    return read.value_or(snapshot::Checked{});
  }
};

TEST_F(StoreSnapshotTest, AGameMovesWholeAndTheDevicesOwnValuesStay) {
  store().setInt(StoreKey::kAPoint, 4321);
  store().setInt(StoreKey::kAHistory, 90000);
  store().setFloat(StoreKey::kVolume, 0.25f);
  store().setBool(StoreKey::kVibrate, false);
  store().setString(StoreKey::kLastLoginDate, "2027-01-03");
  store().setString(StoreKey::kServerBoostStartTime, "1799999000");
  store().setBytes(StoreKey::kWallpapersStatus, encodeIntArray(std::vector<int32_t>(20, 2)));
  store().setString(StoreKey::kServerAnchorDate, "1700000000");
  store().setString(StoreKey::kCreditedOrders, "order-1\n");
  // The text must be made before the lines below overwrite the same store, which plays both the
  // sending and the receiving device.
  const std::string made = snapshot::make(store());
  EXPECT_EQ(made.find(StoreKey::kServerAnchorDate), std::string::npos);
  EXPECT_EQ(made.find(StoreKey::kCreditedOrders), std::string::npos);

  // The receiving device: progress of its own, and its own clock anchor and ledger.
  store().setInt(StoreKey::kAPoint, 7);
  store().setInt(StoreKey::kHighscore1, 55);
  store().setString(StoreKey::kServerAnchorDate, "1711111111");
  store().setString(StoreKey::kCreditedOrders, "order-9\n");
  snapshot::write(checked(made), store());

  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 4321);
  EXPECT_EQ(store().getFloat(StoreKey::kVolume, 1), 0.25f);
  EXPECT_FALSE(store().getBool(StoreKey::kVibrate, true));
  EXPECT_EQ(store().getString(StoreKey::kLastLoginDate, ""), "2027-01-03");
  EXPECT_EQ(store().getString(StoreKey::kServerBoostStartTime, ""), "1799999000");
  EXPECT_EQ(bytesOf(StoreKey::kWallpapersStatus), encodeIntArray(std::vector<int32_t>(20, 2)));
  // What the moved game never had is not left over from this device's game.
  EXPECT_FALSE(store().has(StoreKey::kHighscore1));
  EXPECT_EQ(store().getString(StoreKey::kServerAnchorDate, ""), "1711111111");
  EXPECT_EQ(store().getString(StoreKey::kCreditedOrders, ""), "order-9\n");

  // The summary is taken from the checked text, not from the store. Its 20 wallpapers match the
  // twenty elements set to 2, and the collection is 0 because no collection array was ever stored.
  const snapshot::Summary summary = snapshot::summarise(checked(made));
  EXPECT_EQ(summary.apoint, 4321);
  EXPECT_EQ(summary.level, 103);
  EXPECT_EQ(summary.wallpapers, 20);
  EXPECT_EQ(summary.collection, 0);
}

// A forged snapshot can do no more than a tampered store: what the store could not hold is
// dropped, and numbers are held to the ranges the store reads them in.
TEST_F(StoreSnapshotTest, AForgedSnapshotWritesOnlyWhatTheStoreCouldHold) {
  // For a dropped row the value is only a filler 0; it is compared only when kept is true.
  struct Case {
    const char* what;
    std::string json;
    bool kept;
    snapshot::Value value;
  };
  // An unknown key, a device-bound key or a wrong type drops the entry, while a number of the
  // right type but out of range is kept at the nearest limit: 99999999999 becomes INT32_MAX and
  // 1e300 becomes FLT_MAX. A long travels as decimal text and is kept as text, so "abc" turns into
  // "0". The 8000 letters A are well-formed base64 for 6000 bytes, so that row is dropped for its
  // size, not its encoding.
  const Case cases[] = {
      {"a key the game does not know", withValue("UD_FREE_GEMS", "integer", "1"), false, 0},
      {"the device's clock anchor", withValue("UD_SERVER_ANCHOR_DATE", "long", "\"1\""), false, 0},
      {"the purchase ledger", withValue("UD_CREDITED_ORDERS", "string", "\"\""), false, 0},
      {"a transfer key", withValue("UD_TRANSFER_ISSUED", "string", "\"{}\""), false, 0},
      {"the wrong type name", withValue("UD_A_POINT", "string", "\"5\""), false, 0},
      {"a text as an integer", withValue("UD_A_POINT", "integer", "\"5\""), false, 0},
      {"a fraction as an integer", withValue("UD_A_POINT", "integer", "5.5"), false, 0},
      {"an integer past int", withValue("UD_A_POINT", "integer", "99999999999"), true,
       int32_t{INT32_MAX}},
      {"an integer below int", withValue("UD_A_HISTORY", "integer", "-99999999999"), true,
       int32_t{INT32_MIN}},
      {"a float past float", withValue("UD_VOLUME", "float", "1e300"), true, FLT_MAX},
      {"a value as it should be", withValue("UD_SPEED_UP", "integer", "5"), true, int32_t{5}},
      {"a long text of letters", withValue("UD_SERVER_BOOST_START_TIME", "long", "\"abc\""), true,
       std::string("0")},
      {"a long past long",
       withValue("UD_SERVER_BOOST_START_TIME", "long", "\"99999999999999999999\""), true,
       std::to_string(LONG_MAX)},
      {"bytes not base64", withValue("UD_WALLPAPERS_STATUS", "bytes", "\"@@@@\""), false, 0},
      {"bytes beyond any array",
       withValue("UD_WALLPAPERS_STATUS", "bytes", "\"" + std::string(8000, 'A') + "\""), false, 0},
      {"a boolean as a number", withValue("UD_VIBRATE", "boolean", "0"), false, 0},
  };
  for (const Case& c : cases) {
    const snapshot::Checked read = checked(c.json);
    // Stops the test on a wrong count, so that entries[0] below is not read from an empty list.
    ASSERT_EQ(read.entries.size(), c.kept ? 1u : 0u) << c.what;
    EXPECT_EQ(read.dropped, c.kept ? 0 : 1) << c.what;
    if (c.kept) {
      EXPECT_EQ(read.entries[0].value, c.value) << c.what;
    }
  }
}

TEST_F(StoreSnapshotTest, ASnapshotOfAnotherVersionOrNoneAtAllIsRefused) {
  // Another version, a missing version, an array at the root, cut-off JSON and values that are not
  // an object each refuse the whole text instead of dropping one entry. The check is called
  // directly because checked() would report the expected refusal as a failure.
  for (const char* json : {R"({"version":2,"values":{}})", R"({"values":{}})", "[]", "{",
                           R"({"version":1,"values":[]})"}) {
    EXPECT_FALSE(snapshot::check(json).has_value()) << json;
  }
}

}  // namespace
