/*
 * Checks how the values of a typed key-value store are compared with text, turned into text,
 * written from text and dumped as JSON. The fixture fills a fresh store for each test, and the
 * kind a key was stored with decides how the text is read. The word "absent" stands for a key that
 * is not there. writeStoredValue() gives back an empty optional on success and a filled one on
 * refusal, so EXPECT_FALSE around it means that the write went through.
 */
#include "store_values.h"

#include <gtest/gtest.h>

#include <string>

namespace harness {
namespace {

/// A store in memory with one value of each kind.
class StoreValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_.setInt("INT", 22);
    store_.setBool("BOOL", true);
    store_.setFloat("FLOAT", 0.4f);
    store_.setDouble("DOUBLE", 1.25);
    store_.setString("STRING", "1700000000");
    const uint8_t bytes[] = {0x00, 0x0a, 0xff};
    store_.setBytes("BYTES", bytes);
    store_.setBytes("EMPTY", {});
  }
  engine::KvStore store_;
};

struct Comparison {
  const char* key;
  const char* expected;
  bool holds;
};

TEST_F(StoreValuesTest, ComparesAsTheStoredKind) {
  // Floating kinds allow a small difference: for 0.4 a text off by 0.0000005 still holds, one off
  // by 0.000002 does not. An int must match in its plain form, so "22.0" and "+22" fail although
  // they equal 22.
  const Comparison cases[] = {
      {"INT", "22", true},
      {"INT", "22.0", false},
      {"INT", "+22", false},
      {"INT", "abc", false},
      {"BOOL", "true", true},
      {"BOOL", "1", false},
      {"FLOAT", "0.4", true},
      {"FLOAT", "0.4000005", true},
      {"FLOAT", "0.400002", false},
      {"DOUBLE", "1.25", true},
      {"DOUBLE", "1.2500001", true},
      // Long values are text: no numeric leniency.
      {"STRING", "1700000000", true},
      {"STRING", "1700000000.0", false},
      {"BYTES", "000aff", true},
      {"BYTES", "000AFF", true},
      {"BYTES", "00 0a ff", false},
      {"EMPTY", "", true},
      {"EMPTY", "absent", false},
      {"MISSING", "absent", true},
      {"MISSING", "0", false},
      {"INT", "absent", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storedValueEquals(store_, c.key, c.expected), c.holds)
        << c.key << " against " << c.expected;
  }
}

TEST_F(StoreValuesTest, TextFormIsWhatScenariosWrite) {
  EXPECT_EQ(storedValueText(store_, "INT"), "22");
  EXPECT_EQ(storedValueText(store_, "BOOL"), "true");
  EXPECT_EQ(storedValueText(store_, "FLOAT"), "0.4");
  EXPECT_EQ(storedValueText(store_, "BYTES"), "000aff");
  EXPECT_EQ(storedValueText(store_, "EMPTY"), "");
  EXPECT_EQ(storedValueText(store_, "MISSING"), "absent");
}

TEST_F(StoreValuesTest, WritesEachKindAndRefusesWhatDoesNotFit) {
  EXPECT_FALSE(writeStoredValue(store_, "A", "int", "-5"));
  EXPECT_EQ(store_.getInt("A", 0), -5);
  // A long is kept as a string, which is why it is read back with getString().
  EXPECT_FALSE(writeStoredValue(store_, "B", "long", "1700000123"));
  EXPECT_EQ(store_.getString("B", ""), "1700000123");
  // Hex digits are taken in either case but come back in lower case.
  EXPECT_FALSE(writeStoredValue(store_, "C", "bytes", "0A0b"));
  EXPECT_EQ(storedValueText(store_, "C"), "0a0b");
  EXPECT_FALSE(writeStoredValue(store_, "D", "float", "0.5"));
  EXPECT_EQ(store_.kindOf("D"), engine::KvStore::Kind::Float);

  // 2147483648 is one more than a 32-bit int can hold, "abc" has half a byte too many, and
  // "colour" is no known kind.
  const struct {
    const char* kind;
    const char* value;
  } refused[] = {{"int", "2147483648"}, {"int", "1.5"},   {"long", "12a"}, {"bool", "yes"},
                 {"float", "x"},        {"bytes", "abc"}, {"bytes", "zz"}, {"colour", "1"}};
  for (const auto& r : refused) {
    EXPECT_TRUE(writeStoredValue(store_, "REFUSED", r.kind, r.value).has_value())
        << r.kind << " " << r.value;
  }
  // Every refused write used the same key, so this single check covers them all.
  EXPECT_FALSE(store_.has("REFUSED")) << "nothing is written for a refused value";
}

TEST_F(StoreValuesTest, DumpsEveryKeyWithKindAndValue) {
  const nlohmann::json dump = storeAsJson(store_);
  EXPECT_EQ(dump["INT"], (nlohmann::json{{"kind", "int"}, {"value", 22}}));
  EXPECT_EQ(dump["BOOL"]["value"], true);
  EXPECT_EQ(dump["FLOAT"]["kind"], "float");
  // Compared as printed text, because 0.4f widened to a double would print as 0.4000000059604645.
  EXPECT_EQ(dump["FLOAT"]["value"].dump(), "0.4") << "not the float's long binary expansion";
  EXPECT_EQ(dump["DOUBLE"]["kind"], "double");
  EXPECT_EQ(dump["STRING"], (nlohmann::json{{"kind", "string"}, {"value", "1700000000"}}));
  EXPECT_EQ(dump["BYTES"], (nlohmann::json{{"kind", "bytes"}, {"value", "000aff"}}));
  EXPECT_EQ(dump.size(), 7u);
}

TEST(Hex, RoundTripsAndRefusesMalformedText) {
  // 0x7f and 0x80 lie on both sides of the sign bit, where a signed char would go wrong.
  const std::vector<uint8_t> bytes = {0, 1, 0x7f, 0x80, 0xff};
  EXPECT_EQ(fromHex(toHex(bytes)), bytes);
  EXPECT_FALSE(fromHex("0"));
  EXPECT_FALSE(fromHex("0g"));
  // The length is even here, so it is the sign that must be refused; a general number parser would
  // accept it.
  EXPECT_FALSE(fromHex("-1"));
  EXPECT_EQ(fromHex(""), std::vector<uint8_t>{});
}

}  // namespace
}  // namespace harness
