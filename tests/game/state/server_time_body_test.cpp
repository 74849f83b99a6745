#include "state/server_time_body.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BodyCase {
  std::string body;
  long seconds;
  bool usable;
};

class ServerTimeBodyCases : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ServerTimeBodyCases, ReadsTheNumberAfterTheColon) {
  const BodyCase& c = GetParam();
  ServerTimeBody parsed = parseServerTimeBody(c.body);
  EXPECT_EQ(parsed.seconds, c.seconds);
  EXPECT_EQ(parsed.usable, c.usable);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ServerTimeBodyCases,
    ::testing::Values(
        BodyCase{R"({"time": 1700000000})", 1700000000, true},
        BodyCase{R"({"anything": 1700000000})", 1700000000, true},
        BodyCase{R"({"time": 0})", 0, false}, BodyCase{R"({"time": -5})", -5, false},
        BodyCase{R"({"time": soon})", 0, false},
        BodyCase{R"({"time": 1193060347})", 1193060347, false},
        BodyCase{R"({"time": 1193060348})", 1193060348, true}, BodyCase{"", 0, false},
        // Without ": " the number starts at the beginning, without "}" it runs to the end.
        BodyCase{"1700000000", 1700000000, true}, BodyCase{"1700000000}", 1700000000, true},
        BodyCase{R"({"time": 1700000000)", 1700000000, true},
        BodyCase{R"({"time":1700000000})", 0, false}, BodyCase{"}: 1700000000", 1700000000, true},
        BodyCase{"{\"time\": \t\n  1700000000 }", 1700000000, true},
        BodyCase{R"({"time": +1700000000})", 1700000000, true},
        BodyCase{R"({"time": 17e8})", 17, true}, BodyCase{R"({"time": 1, "other": 2})", 1, true},
        BodyCase{R"({"time": "1700000000"})", 0, false},
        BodyCase{std::string("{\"time\": 17\0 00}", 16), 17, true},
        // Beyond what the slot records can hold: asked again rather than anchored.
        BodyCase{R"({"time": 4294967295})", 4294967295L, true},
        BodyCase{R"({"time": 4294967296})", 4294967296L, false},
        BodyCase{R"({"time": 99999999999999999999999})", 9223372036854775807L, false},
        BodyCase{R"({"time": -99999999999999999999999})", -9223372036854775807L - 1, false}));

TEST(ServerTimeBody, KeepsTheNumberTextForTheLog) {
  EXPECT_EQ(parseServerTimeBody(R"({"time": 1700000000})").numberText, " 1700000000");
  EXPECT_EQ(parseServerTimeBody("{\"t\": 5").numberText, " 5");
  EXPECT_EQ(parseServerTimeBody("abc").numberText, "abc");
}

}  // namespace
