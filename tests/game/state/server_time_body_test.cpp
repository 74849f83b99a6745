#include "state/server_time_body.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct BodyCase {
  const char* name;
  std::string body;
  long seconds;
  bool usable;
};

// The case's name stands for it in test listings; its bytes would change from build to build.
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }

class ServerTimeBodyCases : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ServerTimeBodyCases, ReadsTheTimeOfTheAnswer) {
  const BodyCase& c = GetParam();
  ServerTimeBody parsed = parseServerTimeBody(c.body);
  EXPECT_EQ(parsed.seconds, c.seconds);
  EXPECT_EQ(parsed.usable, c.usable);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ServerTimeBodyCases,
    ::testing::Values(
        // A JSON object gives its first member, whatever its name, however it is spaced.
        BodyCase{"JsonObject", R"({"time": 1700000000})", 1700000000, true},
        BodyCase{"CompactJson", R"({"time":1700000000})", 1700000000, true},
        BodyCase{"FirstMemberOfAnyName", R"({"now": 1700000000})", 1700000000, true},
        BodyCase{"OtherMemberFirst", R"({"offset": 5, "time": 1700000000})", 5, false},
        BodyCase{"FirstMemberByPlaceNotByName", R"({"z": 1700000000, "a": 5})", 1700000000, true},
        BodyCase{"OtherMemberAfter", R"({"time": 1700000000, "zone": "UTC"})", 1700000000, true},
        BodyCase{"SpacedJson", "{\"time\": \t\n  1700000000 }", 1700000000, true},
        BodyCase{"EmptyJsonObject", "{}", 0, false},
        BodyCase{"JsonNestedObject", R"({"data": {"time": 1700000000}})", 0, false},
        // A fraction is cut off, as the plain reading stops at the point.
        BodyCase{"JsonFraction", R"({"time": 1797998613.562})", 1797998613, true},
        BodyCase{"JsonFractionJustBefore2020", R"({"t": 1577836799.999})", 1577836799, false},
        BodyCase{"JsonExponent", R"({"time": 1.7e9})", 1700000000, true},
        BodyCase{"JsonSmallExponent", R"({"time": 1e9})", 1000000000, false},
        BodyCase{"JsonText", R"({"time": "1700000000"})", 0, false},
        BodyCase{"JsonZero", R"({"time": 0})", 0, false},
        BodyCase{"JsonNegative", R"({"time": -5})", -5, false},
        BodyCase{"JsonBrokenClock", R"({"time": 1193060347})", 1193060347, false},
        BodyCase{"JsonLastSecondOf2019", R"({"time": 1577836799})", 1577836799, false},
        BodyCase{"JsonFirstSecondOf2020", R"({"time": 1577836800})", 1577836800, true},
        // Beyond what the slot records can hold: asked again rather than anchored.
        BodyCase{"JsonLatestTime", R"({"time": 4294967295})", 4294967295L, true},
        BodyCase{"JsonBeyondTheLatest", R"({"time": 4294967296})", 4294967296L, false},
        BodyCase{"JsonTooLargeForAnInteger", R"({"time": 99999999999999999999999})",
                 9223372036854775807L, false},
        // Other bodies: the number after the first ": ", up to the first "}"; without ": " it
        // starts at the beginning, without "}" it runs to the end.
        BodyCase{"Empty", "", 0, false}, BodyCase{"BareNumber", "1700000000", 1700000000, true},
        BodyCase{"NumberAndBrace", "1700000000}", 1700000000, true},
        BodyCase{"UnclosedObject", R"({"time": 1700000000)", 1700000000, true},
        BodyCase{"BraceBeforeColon", "}: 1700000000", 1700000000, true},
        BodyCase{"NotJsonWord", R"({"time": soon})", 0, false},
        BodyCase{"NotJsonPlusSign", R"({"time": +1700000000})", 1700000000, true},
        BodyCase{"NotJsonNulByte", std::string("{\"time\": 1700000000\0 00}", 24), 1700000000,
                 true},
        BodyCase{"NotJsonSmallNumber", "{\"t\": 5", 5, false},
        BodyCase{"NotJsonHuge", "time: 99999999999999999999999", 9223372036854775807L, false},
        BodyCase{"NotJsonHugeNegative", "time: -99999999999999999999999", -9223372036854775807L - 1,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerTimeBody, KeepsTheNumberTextForTheLog) {
  EXPECT_EQ(parseServerTimeBody(R"({"time": 1700000000})").numberText, "1700000000");
  EXPECT_EQ(parseServerTimeBody(R"({"time": 1797998613.562})").numberText, "1797998613.562");
  EXPECT_EQ(parseServerTimeBody(R"({"zone": "UTC"})").numberText, R"("UTC")");
  EXPECT_EQ(parseServerTimeBody("{}").numberText, "");
  EXPECT_EQ(parseServerTimeBody("{\"t\": 5").numberText, " 5");
  EXPECT_EQ(parseServerTimeBody("abc").numberText, "abc");
}

}  // namespace
