/*
 * Checks the manifest parser on short texts written here, then checks the shipped manifest against
 * two sources of names: families spelled out below, and string literals found by scanning the
 * game's source. The shipped manifest is parsed once and shared by the tests that need it.
 */
#include "asset_manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const AssetManifest& shippedManifest() {
  // Parsed on first use and kept with its problems, which one test expects to be empty.
  static const AssetManifest manifest =
      AssetManifest::parse(readText(FRYER_ASSET_MANIFEST), "manifest.tsv");
  return manifest;
}

std::set<std::string> shippedNames() {
  std::set<std::string> names;
  for (const auto& entry : shippedManifest().entries) names.insert(entry.file);
  return names;
}

std::string numbered(const char* format, int n) {
  char name[64];
  // The format must take exactly one int; a name longer than 63 characters would be cut off.
  std::snprintf(name, sizeof(name), format, n);
  return name;
}

TEST(AssetManifest, ReportsEachBadLineByNumber) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // Each case holds exactly one bad line. The last one starts with a good line, so its fault lies
  // one line further down, and its final newline must not count as another bad line.
  const Case cases[] = {
      {"a.png\tmisc\t10\t10", "expected 5 tab-separated fields, found 4"},
      {"a.png\tmisc\t10\t10\tpicture\textra", "expected 5 tab-separated fields, found 6"},
      {"a.png\tmisc\t10\t10\tsprite", "unknown kind \"sprite\""},
      {"a.png\tmisc\t0\t10\tpicture", "a picture needs a width and a height from 1 to 4096"},
      {"a.png\tmisc\t10\tten\toverlay", "a picture needs a width and a height from 1 to 4096"},
      {"a.png\tmisc\t5000\t10\tpicture", "a picture needs a width and a height from 1 to 4096"},
      {"../a.png\tmisc\t10\t10\tpicture", "file and folder must be plain relative paths"},
      {"a.png\t/etc\t10\t10\tpicture", "file and folder must be plain relative paths"},
      {"a.png\tx/../..\t10\t10\tpicture", "file and folder must be plain relative paths"},
      {"a.png\tmisc\t10\t10\tpicture\nA\n", "expected 5 tab-separated fields, found 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = std::string("# comment\nfile\tfolder\twidth\theight\tkind\n") + c.line;
    const auto manifest = AssetManifest::parse(text, "m.tsv");
    ASSERT_EQ(manifest.problems.size(), 1u);
    const int line = std::string(c.line).find('\n') == std::string::npos ? 3 : 4;
    EXPECT_EQ(manifest.problems[0], "m.tsv:" + std::to_string(line) + ": " + c.problem);
  }
}

TEST(AssetManifest, ReadsEntriesAndRefusesANameListedTwice) {
  const auto manifest = AssetManifest::parse(
      "click.wav\tsound\t-\t-\tsound\r\n"
      "set_up/a.png\t.\t20\t30\toverlay\n"
      "\n"
      "click.wav\tmisc\t-\t-\tsound\n",
      "m.tsv");
  // The repeated line is reported but not added.
  ASSERT_EQ(manifest.entries.size(), 2u);
  EXPECT_EQ(manifest.entries[0].relativePath(), "sound/click.wav");
  EXPECT_EQ(manifest.entries[0].kind, AssetEntry::Kind::Sound);
  EXPECT_EQ(manifest.entries[1].relativePath(), "set_up/a.png");
  EXPECT_EQ(manifest.entries[1].width, 20);
  EXPECT_EQ(manifest.entries[1].height, 30);
  EXPECT_EQ(manifest.entries[1].line, 2);
  ASSERT_EQ(manifest.problems.size(), 1u);
  EXPECT_EQ(manifest.problems[0], "m.tsv:4: \"click.wav\" is already listed on line 1");
}

TEST(ShippedManifest, ParsesWithoutProblemsAndHoldsTheFont) {
  EXPECT_TRUE(shippedManifest().problems.empty());
  const auto names = shippedNames();
  EXPECT_TRUE(names.contains("Gen Jyuu Gothic P.ttf"));
}

// Every member of each numbered or per-character family the game composes at run time.
TEST(ShippedManifest, HoldsEveryMemberOfEachPictureFamily) {
  const auto names = shippedNames();
  std::vector<std::string> expected;
  const char* kinds[] = {"rare", "mae", "ushiro", "koge"};  // character number mod 4
  for (int n = 1; n <= 88; ++n) {
    // Each number from 1 to 4 gives one kind of the first design: 1 is mae_01.png, 2
    // ushiro_01.png, 3 koge_01.png and 4 rare_01.png. Then 5 starts again with mae_02.png, and 88
    // ends with rare_22.png.
    expected.push_back(std::string(kinds[n % 4]) + numbered("_%02d.png", (n + 3) / 4));
  }
  for (const char* seed : {"_normal", "_cool", "_special"}) {
    expected.push_back(std::string("tane01") + seed + ".png");
  }
  for (const char* stage : {"tane02", "tane03"}) {
    for (const char* colour : {"_cya", "_kuro", "_siro"}) {
      expected.push_back(std::string(stage) + colour + ".png");
    }
  }
  for (const char* colour : {"aka", "ao", "gray", "midori", "murasaki", "pink"}) {
    expected.push_back(std::string("kubiwa_") + colour + ".png");
  }
  struct Family {
    const char* format;
    int first;
    int last;
  };
  const Family families[] = {
      {"select_wp%02d.png", 0, 20},
      {"wp_%02d.png", 1, 20},
      {"z_pr%02d.png", 1, 22},
      {"pr_%02d.png", 1, 22},
      {"name_%02d.png", 1, 22},
      {"mondai_%02d.png", 1, 47},
      {"help_%02d.png", 1, 6},
      {"%d.png", 0, 9},
      {"piece%d.png", 1, 4},
      {"shopbtn_%02d_off.png", 1, 5},
      {"set_up/setupbtn_%02d_on.png", 1, 5},
  };
  for (const auto& family : families) {
    // Both ends are included: "%d.png" from 0 to 9 gives ten names.
    for (int n = family.first; n <= family.last; ++n)
      expected.push_back(numbered(family.format, n));
  }
  for (const char* member : {"01_01", "02_01", "02_02", "03_01", "03_02", "04_01", "04_02", "06_01",
                             "06_02", "06_03", "07_01", "07_02"}) {
    for (const char* state : {"_off.png", "_on.png"}) {
      expected.push_back(std::string("alert_button_") + member + state);
    }
  }
  // A real file name with a percent sign in it, so it must not go through numbered, which would
  // take it for a format.
  expected.push_back("%.png");
  for (const auto& name : expected) EXPECT_TRUE(names.contains(name)) << name;
}

// A file name written in the game's code that the pack lacks would show as a placeholder at
// run time; catch it at build time instead.
TEST(ShippedManifest, HoldsEveryAssetNameTheGameCodeUses) {
  const auto names = shippedNames();
  // Matches a whole double-quoted literal that ends in one of the extensions; group 1 is the name
  // without its quotes. Literals with a backslash in them do not match.
  const std::regex literal(R"re("([^"\\\n]*\.(png|jpg|wav|mp3|ogg|ttf))")re");
  int checked = 0;
  for (const auto& item : fs::recursive_directory_iterator(FRYER_GAME_SOURCE_DIR)) {
    const auto extension = item.path().extension();
    if (!item.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    // The match iterators point into this string, so it has to outlive the loop.
    const std::string text = readText(item.path());
    for (auto match = std::sregex_iterator(text.begin(), text.end(), literal);
         match != std::sregex_iterator(); ++match) {
      const std::string name = (*match)[1];
      // Formats ("mae_%02d.png") and suffixes joined at run time ("_cool.png") are families,
      // checked above.
      const bool pattern = name != "%.png" && name.find('%') != std::string::npos;
      // A match holds at least a dot and an extension, so front() has a character to look at. A
      // bare ".png" is a suffix too and is skipped here.
      if (pattern || name.front() == '_' || name.front() == '.') continue;
      ++checked;
      EXPECT_TRUE(names.contains(name)) << name << " in " << item.path();
    }
  }
  RecordProperty("names_checked", checked);
}

}  // namespace
