/*
 * Checks the fryer's rules as plain functions, with no screen, store or running clock: each test
 * passes values in and compares what comes back. The cases sit mostly on both sides of a boundary,
 * where a change of rounding or range shows first. Characters come in rows of four: the row is the
 * number divided by 4 and rounded up, the kind is the remainder, and together with the seed and
 * the stage they pick the pictures and sounds.
 */
#include "fryer/boost_indicator.h"
#include "fryer/character_looks.h"
#include "fryer/fryer_counters.h"
#include "fryer/seed_prices.h"
#include "rules/growth_timing.h"
#include "screen_kit/apoint_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace character_looks;

TEST(CharacterLooks, StagePicturesFollowSeedRowAndKind) {
  struct Case {
    int character;
    SEEDTYPE seed;
    int stage;
    const char* picture;
  };
  // Stages 1 to 3 show the seed's own picture, 4 to 6 and 7 to 9 two pictures in the row's colour,
  // and 10 the finished character. Character 31 is in row 8 (31 / 4 rounded up) with kind 3, hence
  // tane03_siro.png at stage 9 and koge_08.png at stage 10.
  const Case cases[] = {
      {1, SEEDTYPE::Normal, 10, "mae_01.png"},
      {8, SEEDTYPE::Normal, 10, "rare_02.png"},
      {88, SEEDTYPE::Special, 10, "rare_22.png"},
      {13, SEEDTYPE::Cool, 1, "tane01_cool.png"},
      {13, SEEDTYPE::Cool, 3, "tane01_cool.png"},
      {13, SEEDTYPE::Cool, 4, "tane02_cya.png"},
      {25, SEEDTYPE::Normal, 6, "tane02_kuro.png"},
      {29, SEEDTYPE::Special, 7, "tane03_siro.png"},
      {30, SEEDTYPE::Special, 1, "tane01_special.png"},
      {31, SEEDTYPE::Normal, 9, "tane03_siro.png"},
      {31, SEEDTYPE::Normal, 10, "koge_08.png"},
      {50, SEEDTYPE::Normal, 10, "ushiro_13.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stagePicturesOf(c.character, c.seed, c.character % 4).stage(c.stage), c.picture)
        << "character " << c.character << " stage " << c.stage;
  }
}

// The rows of each picture and sound as the game's art lists them, group by group.
TEST(CharacterLooks, RowTablesMatchTheArtLists) {
  const std::map<std::string, std::vector<int>> colours = {
      {"_cya.png", {1, 2, 3, 4, 5, 6, 12, 15, 18, 22}},
      {"_kuro.png", {7, 9, 13, 17, 21}},
      {"_siro.png", {8, 10, 11, 14, 16, 19, 20}}};
  const std::map<std::string, std::vector<int>> collars = {
      {"kubiwa_aka.png", {1, 9, 19}}, {"kubiwa_ao.png", {3, 6, 7, 8, 10, 12, 16, 21, 22}},
      {"kubiwa_gray.png", {13}},      {"kubiwa_midori.png", {5, 15, 18, 20}},
      {"kubiwa_murasaki.png", {17}},  {"kubiwa_pink.png", {2, 4, 11, 14}}};
  const std::map<std::string, std::vector<int>> rareSounds = {
      {"a_omachi1.mp3", {1, 5, 9, 13, 17}},
      {"a_omachi2.mp3", {2, 6, 10, 14, 18}},
      {"a_omochi1.mp3", {3, 7, 11, 15, 19, 21}},
      {"a_omochi2.mp3", {4, 8, 12, 16, 20, 22}}};
  int rows = 0;
  for (const auto& [suffix, list] : colours) {
    for (int row : list) EXPECT_EQ(colourSuffix(row), suffix) << "row " << row;
    rows += int(list.size());
  }
  for (const auto& [collar, list] : collars) {
    for (int row : list) EXPECT_EQ(collarPicture(row), collar) << "row " << row;
    rows += int(list.size());
  }
  for (const auto& [sound, list] : rareSounds) {
    for (int row : list) {
      // Only the fourth character of a row has a sound of its own. In row 2 that is character 8,
      // while 5, 6 and 7 share get.mp3.
      EXPECT_EQ(harvestSound(4 * row), sound) << "row " << row;
      // EXPECT_STREQ compares the text; EXPECT_EQ on two C strings would compare their addresses.
      for (int first = 4 * row - 3; first < 4 * row; ++first)
        EXPECT_STREQ(harvestSound(first), "get.mp3");
    }
    rows += int(list.size());
  }
  // Three tables of 22 rows make 66; the total falls short if a row is left out of a list, which
  // the loops alone would not notice.
  EXPECT_EQ(rows, 3 * 22);
  EXPECT_STREQ(growthSound(1), "growth1.mp3");
  EXPECT_STREQ(growthSound(2), "growth2.mp3");
  EXPECT_STREQ(growthSound(3), "growth3.mp3");
  // Kind 0 is the fourth of its row, so it takes the fourth sound.
  EXPECT_STREQ(growthSound(0), "growth4.mp3");
}

// Character 5 (factor 1.1) from a normal seed without a speed-up grows for 1650 s.
TEST(GrowthTiming, StagesAreNinthsOfTheDuration) {
  // The step is elapsed × 9 / duration, rounded up: 183 s gives 0.998 and so 1, 184 s gives 1.004
  // and so 2. It runs on past 9 when growth is over, and a start slightly ahead of the clock gives
  // 0 (-30 s is -0.16).
  const std::pair<long, int> cases[] = {
      {0, 0},    {1, 1},     {183, 1},   {184, 2},   {550, 3}, {551, 4},   {1100, 6},   {1101, 7},
      {1650, 9}, {1651, 10}, {1833, 10}, {1834, 11}, {-30, 0}, {-200, -1}, {86400, 472}};
  for (auto [elapsed, stage] : cases) {
    EXPECT_EQ(growth_timing::stepAt(elapsed, 1650), stage) << "elapsed " << elapsed;
  }
}

TEST(GrowthTiming, DegenerateDurationsStayFinite) {
  // A duration of 0 gives what a duration of 1 would, 1 × 9 / 1 = 9, instead of a division by
  // zero. Huge values stop at 1000 either way.
  EXPECT_EQ(growth_timing::stepAt(1, 0), 9);
  EXPECT_EQ(growth_timing::stepAt(100000000, 1), 1000);
  EXPECT_EQ(growth_timing::stepAt(-100000000, 1), -1000);
}

TEST(GrowthTiming, BoostDividesOnlyWhileRunning) {
  EXPECT_EQ(growth_timing::boostedDuration(1650, true, 5), 330);
  // The result is cut to whole seconds: 1949 / 2 = 974.5 becomes 974. A factor of 0 below leaves
  // the duration as it is.
  EXPECT_EQ(growth_timing::boostedDuration(1949, true, 2), 974);
  EXPECT_EQ(growth_timing::boostedDuration(1650, false, 5), 1650);
  EXPECT_EQ(growth_timing::boostedDuration(1650, true, 0), 1650);
}

TEST(GrowthTiming, BoostLastsADayAndTheTrialTenMinutes) {
  constexpr long kStart = 1700000000;
  EXPECT_EQ(growth_timing::boostSecondsLeft(kStart, 5, kStart + 60), 86400 - 60);
  EXPECT_EQ(growth_timing::boostSecondsLeft(kStart, 2, kStart + 86400), 0);
  // Factor 20 is the trial and lasts 600 s, so one second is left at 599; past the end the result
  // stays 0 and does not go negative.
  EXPECT_EQ(growth_timing::boostSecondsLeft(kStart, 20, kStart + 599), 1);
  EXPECT_EQ(growth_timing::boostSecondsLeft(kStart, 20, kStart + 601), 0);
  // No boost, and a start ahead of the clock (the clock set back), run for no time.
  EXPECT_EQ(growth_timing::boostSecondsLeft(0, 5, kStart), 0);
  EXPECT_EQ(growth_timing::boostSecondsLeft(kStart, 5, kStart - 1), 0);
}

TEST(SeedPrices, ChoicesAndTheirPrices) {
  ASSERT_TRUE(seedOfferFor(0));
  EXPECT_EQ(seedOfferFor(0)->seed, SEEDTYPE::Normal);
  EXPECT_EQ(seedOfferFor(0)->price, 0);
  EXPECT_EQ(seedOfferFor(1)->seed, SEEDTYPE::Cool);
  EXPECT_EQ(seedOfferFor(1)->price, 22);
  EXPECT_EQ(seedOfferFor(2)->seed, SEEDTYPE::Special);
  EXPECT_EQ(seedOfferFor(2)->price, 55);
  // Choices outside 0 to 2 yield no offer, so a caller has to test the result before reading it.
  EXPECT_FALSE(seedOfferFor(-1));
  EXPECT_FALSE(seedOfferFor(3));
}

TEST(FryerCounters, ThousandsSeparators) {
  // The sign does not count as a digit, so -1234 has no separator right after the minus.
  const std::pair<long, const char*> cases[] = {
      {0, "0"},          {100, "100"},           {999, "999"},           {1000, "1,000"},
      {12345, "12,345"}, {1234567, "1,234,567"}, {9999999, "9,999,999"}, {-1234, "-1,234"}};
  for (auto [value, text] : cases) EXPECT_EQ(apoint_text::withThousandsSeparators(value), text);
}

TEST(BoostIndicator, HoursLeftRoundUp) {
  // A started hour counts as whole: 82800 s is exactly 23 hours, and one second more shows 24.
  const std::pair<long, int> cases[] = {{86400, 24}, {85000, 24}, {82801, 24}, {82800, 23},
                                        {3601, 2},   {3600, 1},   {1, 1}};
  for (auto [left, hours] : cases) EXPECT_EQ(BoostIndicator::hoursLeft(left), hours) << left;
}

}  // namespace
