#include "ticker/caption_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ColourCase {
  std::string text;
  engine::Color3B expected;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class HexToColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(HexToColourTest, ReadsRedGreenBlue) {
  const engine::Color3B colour = hexToColor3B(GetParam().text);
  EXPECT_EQ(colour.r, GetParam().expected.r);
  EXPECT_EQ(colour.g, GetParam().expected.g);
  EXPECT_EQ(colour.b, GetParam().expected.b);
}

constexpr engine::Color3B kWhite{255, 255, 255};

INSTANTIATE_TEST_SUITE_P(
    Texts, HexToColourTest,
    ::testing::Values(
        // The examples a ticker file's author goes by.
        ColourCase{"#FF8000", {255, 128, 0}}, ColourCase{"#AB", kWhite}, ColourCase{"#ABC", kWhite},
        ColourCase{"#ABCD", {171, 205, 0}}, ColourCase{"#ABCDE", {171, 205, 14}},
        ColourCase{"#GG0000", {0, 0, 0}},
        // Short texts are white, whatever they hold.
        ColourCase{"", kWhite}, ColourCase{"#", kWhite}, ColourCase{"0000", kWhite},
        // Lower case reads like upper case; the first character is never read.
        ColourCase{"#ff80c0", {255, 128, 192}}, ColourCase{"F000000", {0, 0, 0}},
        ColourCase{"x102030", {16, 32, 48}},
        // Long texts: only characters 2 to 7 count.
        ColourCase{"#102030FFFFFF", {16, 32, 48}}, ColourCase{"#10203", {16, 32, 3}},
        // A piece reads up to its first non-hex character, so "1G" is 1 and "G1" is 0.
        ColourCase{"#1GG1F", {1, 0, 15}},
        // Signs, blanks, a "0x" prefix and bytes of UTF-8 text are not digits.
        ColourCase{"#-1+1 1", {0, 0, 0}}, ColourCase{"#0x0x0x", {0, 0, 0}},
        ColourCase{"#\xE8\xB5\xA4\xE8\xB5\xA4", {0, 0, 0}}, ColourCase{" FF FF F", {255, 0, 15}},
        ColourCase{std::string("#FF\0FF\0", 7), {255, 0, 15}}));

TEST(SpeedFromStringTest, ExactNamesHaveTheirSpeedsAndEverythingElseIsMiddle) {
  struct Case {
    const char* text;
    float speed;
  };
  const std::vector<Case> cases = {
      {"SLOW", 80},    {"MIDDLE", 100},   {"FAST", 120},  {"", 100},      {"MEDIUM", 100},
      {"fast", 100},   {"Slow", 100},     {"SLOW ", 100}, {" FAST", 100}, {"FAST\n", 100},
      {"SLOWER", 100}, {"FASTSLOW", 100}, {"80", 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getSpeedFromString(c.text), c.speed) << '"' << c.text << '"';
  }
}

TEST(ClipCaptionTextTest, KeepsShortTextsAndCutsLongOnesBetweenCharacters) {
  const std::string kana = "\xE3\x81\x82";       // three bytes
  const std::string emoji = "\xF0\x9F\x8D\xA2";  // four bytes
  auto times = [](const std::string& piece, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += piece;
    return text;
  };
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"empty", "", ""},
      {"200 letters", times("a", 200), times("a", 200)},
      {"201 letters", times("a", 201), times("a", 200)},
      {"200 kana (600 bytes)", times(kana, 200), times(kana, 200)},
      {"300 kana", times(kana, 300), times(kana, 200)},
      // 200 four-byte characters are 800 bytes: exactly at both limits.
      {"200 four-byte characters", times(emoji, 200), times(emoji, 200)},
      {"a letter, then 200 four-byte characters", "a" + times(emoji, 200), "a" + times(emoji, 199)},
      {"bytes that start no character count toward the byte limit", "a" + times("\x80", 1000), ""},
      // Over-long byte sequences: 150 six-byte "characters" are 900 bytes.
      {"the byte limit cuts before the character it falls in",
       times("\xF8\x80\x80\x80\x80\x80", 150), times("\xF8\x80\x80\x80\x80\x80", 133)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clipCaptionText(c.text), c.shown) << c.what;
  }
}

}  // namespace
