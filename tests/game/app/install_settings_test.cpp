#include "state/install_settings.h"

#include "engine/web_address.h"
#include "state/settings_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::WebAddress;

namespace fs = std::filesystem;

TEST(WebAddress, AcceptsOnlyPlainHttpAndHttpsAddresses) {
  struct Case {
    const char* text;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://example.test", "http://example.test"},
      {"HTTPS://Example.Test:443/", "https://example.test"},
      {"https://example.test:8443/game/", "https://example.test:8443/game"},
      {"http://example.test:80/a/b.txt", "http://example.test/a/b.txt"},
      {"http://[::1]:9000", "http://[::1]:9000"},
      {"ftp://example.test", nullptr},
      {"file:///etc/passwd", nullptr},
      {"example.test", nullptr},
      {"http://", nullptr},
      {"http://:8080", nullptr},
      {"http://example.test:0", nullptr},
      {"http://example.test:65536", nullptr},
      {"http://example.test:8o", nullptr},
      {"http://user:secret@example.test", nullptr},
      {"http://exa mple.test", nullptr},
      {"http://example.test/\"; rm -rf ~", nullptr},
      {"http://example.test/a\nb", nullptr},
      {"http://-bad.test", nullptr},
      {"http://example.test?x=1", "http://example.test?x=1"},
      {"http://example.test/a/?x=1#f", "http://example.test/a?x=1#f"},
      {"http://example.test:8o?x=1", nullptr},
      {"https://example.test/\xe2\x80\xaegnp.exe", nullptr},
      {"https://example.test/a\x1b[2Jb", nullptr},
      {"https://@example.test", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto address = WebAddress::parse(c.text);
    if (c.expected == nullptr) {
      EXPECT_FALSE(address.has_value());
    } else {
      ASSERT_TRUE(address.has_value());
      EXPECT_EQ(address->text(), c.expected);
    }
  }
}

TEST(SettingsText, ReadsKeyValueLinesAndNamesTheLineOfEachProblem) {
  const auto parsed = SettingsText::parse(
      "\xEF\xBB\xBF# comment\r\n"
      "\n"
      "  site = http://a.test  \r\n"
      "; also a comment\n"
      "just words\n"
      "empty =\n"
      "= no key\n"
      "video_reward=7",
      "s.ini");
  ASSERT_EQ(parsed.entries.size(), 3u);
  EXPECT_EQ(parsed.entries[0].line, 3);
  EXPECT_EQ(parsed.entries[0].key, "site");
  EXPECT_EQ(parsed.entries[0].value, "http://a.test");
  EXPECT_EQ(parsed.entries[1].line, 6);
  EXPECT_EQ(parsed.entries[1].value, "");
  EXPECT_EQ(parsed.entries[2].line, 8);
  EXPECT_EQ(parsed.entries[2].value, "7");
  ASSERT_EQ(parsed.problems.size(), 2u);
  EXPECT_EQ(parsed.problems[0], "s.ini:5: expected \"key = value\", found \"just words\"");
  EXPECT_EQ(parsed.problems[1].rfind("s.ini:7: ", 0), 0u);
}

// Each test gets its own home, config and data folders.
class InstallSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/install_settings_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch = pattern;
    setenv("HOME", (scratch / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(scratch); }

  fs::path writeSettings(const std::string& text) {
    const auto file = scratch / "custom.ini";
    std::ofstream(file) << text;
    return file;
  }

  static InstallSettings fromArguments(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "fryer");
    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());
    return InstallSettings::fromCommandLine(static_cast<int>(argv.size()), argv.data());
  }

  static void expectAllAddressesAt(const InstallSettings& settings, const std::string& base) {
    EXPECT_EQ(settings.timeServerUrl(), base);
    EXPECT_EQ(settings.siteUrl(), base);
    EXPECT_EQ(settings.termsPageUrl(), base + "/apps/frydle_kiyaku.html");
    EXPECT_EQ(settings.newsMarkerPageUrl(), base + "/apps/frydle_news.html");
    EXPECT_EQ(settings.newsPageUrl(), base + "/apps/frydle_news_a.html");
    EXPECT_EQ(settings.purchaseNoticePageUrl(), base + "/apps/frydle_tokutei_a.html");
    EXPECT_EQ(settings.tickerFileUrl(), base + "/telop_android.txt");
    EXPECT_EQ(settings.socialPageUrl(), base + "/apps/frydle_official.html");
  }

  fs::path scratch;
};

TEST_F(InstallSettingsTest, FirstRunWritesTheDefaultFileThatLaterRunsReadQuietly) {
  const auto first = fromArguments({});
  const auto file = scratch / "config/fryer/settings.ini";
  EXPECT_EQ(first.file(), file);
  ASSERT_TRUE(fs::exists(file));
  ASSERT_EQ(first.messages().size(), 1u);
  EXPECT_EQ(first.messages()[0], file.string() + ": not found; created it with the defaults");
  expectAllAddressesAt(first, "http://127.0.0.1:8080");
  EXPECT_EQ(first.videoRewardAmount(), 50);

  const auto second = fromArguments({});
  EXPECT_TRUE(second.messages().empty());
  expectAllAddressesAt(second, "http://127.0.0.1:8080");
  EXPECT_EQ(second.videoRewardAmount(), 50);
}

TEST_F(InstallSettingsTest, FoldersFollowTheBaseDirectoryConvention) {
  EXPECT_EQ(InstallSettings::defaultFile(), scratch / "config/fryer/settings.ini");
  EXPECT_EQ(InstallSettings::dataFolder(), scratch / "data/fryer");
  // Unset or relative values fall back to the home folder.
  unsetenv("XDG_CONFIG_HOME");
  setenv("XDG_DATA_HOME", "relative/data", 1);
  EXPECT_EQ(InstallSettings::defaultFile(), scratch / "home/.config/fryer/settings.ini");
  EXPECT_EQ(InstallSettings::dataFolder(), scratch / "home/.local/share/fryer");
}

TEST_F(InstallSettingsTest, EmptyAddressesFollowTheEmbeddedServer) {
  auto settings = fromArguments({});
  settings.useEmbeddedServer("http://127.0.0.1:40123");
  expectAllAddressesAt(settings, "http://127.0.0.1:40123");
}

TEST_F(InstallSettingsTest, AddressesInTheFileStayWhenTheEmbeddedServerRuns) {
  const auto file = writeSettings(
      "time_server = https://time.example.test:8443\n"
      "site = https://www.example.test/fryer/\n"
      "ticker = https://files.example.test/news/telop_android.txt\n"
      "social_page = https://social.example.test/fryer\n"
      "video_reward = 120\n"
      "ad_placeholders = on\n");
  auto settings = fromArguments({"--settings", file.string()});
  settings.useEmbeddedServer("http://127.0.0.1:40123");
  EXPECT_TRUE(settings.messages().empty());
  EXPECT_EQ(settings.timeServerUrl(), "https://time.example.test:8443");
  EXPECT_EQ(settings.siteUrl(), "https://www.example.test/fryer");
  EXPECT_EQ(settings.termsPageUrl(), "https://www.example.test/fryer/apps/frydle_kiyaku.html");
  EXPECT_EQ(settings.newsMarkerPageUrl(), "https://www.example.test/fryer/apps/frydle_news.html");
  EXPECT_EQ(settings.tickerFileUrl(), "https://files.example.test/news/telop_android.txt");
  EXPECT_EQ(settings.socialPageUrl(), "https://social.example.test/fryer");
  EXPECT_EQ(settings.videoRewardAmount(), 120);
  EXPECT_TRUE(settings.showsAdPlaceholders());
}

TEST_F(InstallSettingsTest, ThePagesAndTickerFollowTheSiteWhenOnlyTheSiteIsGiven) {
  const auto file = writeSettings("site = http://site.test:81\n");
  auto settings = fromArguments({"--settings", file.string()});
  settings.useEmbeddedServer("http://127.0.0.1:40123");
  EXPECT_EQ(settings.timeServerUrl(), "http://127.0.0.1:40123");
  EXPECT_EQ(settings.newsPageUrl(), "http://site.test:81/apps/frydle_news_a.html");
  EXPECT_EQ(settings.tickerFileUrl(), "http://site.test:81/telop_android.txt");
  EXPECT_EQ(settings.socialPageUrl(), "http://site.test:81/apps/frydle_official.html");
}

TEST_F(InstallSettingsTest, ProblemsNameTheFileAndLineAndLeaveTheDefaults) {
  struct Case {
    const char* text;
    const char* message;  // after "FILE:"
  };
  const Case cases[] = {
      {"# ok\nvideo_reward = lots\n",
       "2: video_reward: \"lots\" is not a whole number from 1 to 1000000; using 50"},
      {"video_reward = 0\n",
       "1: video_reward: \"0\" is not a whole number from 1 to 1000000; using 50"},
      {"video_reward = 12abc\n",
       "1: video_reward: \"12abc\" is not a whole number from 1 to 1000000; using 50"},
      {"\n\ntime_server = ftp://x.test\n",
       "3: time_server: \"ftp://x.test\" is not an http or https address without a path; using "
       "the maker's server"},
      {"time_server = http://x.test/gettime\n",
       "1: time_server: \"http://x.test/gettime\" is not an http or https address without a "
       "path; using the maker's server"},
      {"time_server = http://x.test?at=now\n",
       "1: time_server: \"http://x.test?at=now\" is not an http or https address without a "
       "path; using the maker's server"},
      {"site = not an address\n",
       "1: site: \"not an address\" is not an http or https address; using the maker's server"},
      {"ticker = http://u:p@x.test/telop_android.txt\n",
       "1: ticker: \"http://***@x.test/telop_android.txt\" is not an http or https address; "
       "using the maker's server"},
      {"site = https://me:pa/ss@x.test\n",
       "1: site: \"https://***@x.test\" is not an http or https address; using the maker's "
       "server"},
      {"https://me:secret@x.test\n",
       "1: expected \"key = value\", found \"https://***@x.test\"; line ignored"},
      {"site = http://x.test/\x1b[2J\xe2\x80\xae\n",
       "1: site: \"http://x.test/\\x1B[2J\\u{202E}\" is not an http or https address; using "
       "the maker's server"},
      {"ad_placeholders = yes\n", "1: ad_placeholders: \"yes\" is neither on nor off; using off"},
      {"colour = blue\n", "1: unknown setting \"colour\"; line ignored"},
      {"[section]\n", "1: expected \"key = value\", found \"[section]\"; line ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto file = writeSettings(c.text);
    auto settings = fromArguments({"--settings", file.string()});
    ASSERT_EQ(settings.messages().size(), 1u);
    EXPECT_EQ(settings.messages()[0], file.string() + ":" + c.message);
    settings.useEmbeddedServer("http://127.0.0.1:40123");
    expectAllAddressesAt(settings, "http://127.0.0.1:40123");
    EXPECT_EQ(settings.videoRewardAmount(), 50);
    EXPECT_FALSE(settings.showsAdPlaceholders());
  }
}

TEST_F(InstallSettingsTest, GoodLinesStillApplyBesideBadOnes) {
  const auto file = writeSettings(
      "video_reward = 75\n"
      "nonsense\n"
      "site = http://site.test\n");
  const auto settings = fromArguments({"--settings", file.string()});
  ASSERT_EQ(settings.messages().size(), 1u);
  EXPECT_EQ(settings.messages()[0].rfind(file.string() + ":2: ", 0), 0u);
  EXPECT_EQ(settings.videoRewardAmount(), 75);
  EXPECT_EQ(settings.siteUrl(), "http://site.test");
}

TEST_F(InstallSettingsTest, AMissingSettingsFileGivenOnTheCommandLineIsReportedNotCreated) {
  const auto file = scratch / "nowhere/missing.ini";
  const auto settings = fromArguments({"--settings", file.string()});
  ASSERT_EQ(settings.messages().size(), 1u);
  EXPECT_EQ(settings.messages()[0],
            file.string() + ": cannot be read (No such file or directory); using the defaults");
  EXPECT_FALSE(fs::exists(file));
  expectAllAddressesAt(settings, "http://127.0.0.1:8080");
}

// Only a regular file of a settings file's size is read; anything else, however long it
// would take to read, gives the defaults at once and says why.
TEST_F(InstallSettingsTest, OnlyARegularFileOfAtMost64KiBIsRead) {
  const auto fifo = scratch / "pipe.ini";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = scratch / "folder.ini";
  fs::create_directory(folder);
  const auto tooLarge = writeSettings("video_reward = 75\n" + std::string(64 * 1024, '#'));
  struct Case {
    fs::path file;
    const char* reason;
  };
  const Case cases[] = {{fifo, "it is a pipe"},
                        {"/dev/zero", "it is a device"},
                        {folder, "it is a folder"},
                        {tooLarge, "larger than 64 KiB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto settings = fromArguments({"--settings", c.file.string()});
    ASSERT_EQ(settings.messages().size(), 1u);
    EXPECT_EQ(settings.messages()[0],
              c.file.string() + ": cannot be read (" + c.reason + "); using the defaults");
    EXPECT_EQ(settings.videoRewardAmount(), 50);
    expectAllAddressesAt(settings, "http://127.0.0.1:8080");
  }

  std::string justFits = "video_reward = 75\n";
  justFits += std::string(InstallSettings::kMaxFileBytes - justFits.size(), '#');
  const auto settings = fromArguments({"--settings", writeSettings(justFits).string()});
  EXPECT_TRUE(settings.messages().empty());
  EXPECT_EQ(settings.videoRewardAmount(), 75);
}

TEST_F(InstallSettingsTest, AtMostAHundredProblemsAreReported) {
  std::string text;
  for (int line = 0; line < 5000; ++line) text += "nonsense\n";
  text += "video_reward = 75\n";
  const auto settings = fromArguments({"--settings", writeSettings(text).string()});
  ASSERT_EQ(settings.messages().size(), 101u);
  EXPECT_NE(settings.messages()[99].find(":100: expected"), std::string::npos);
  EXPECT_EQ(settings.messages()[100], "more than 100 problems; the rest are not reported");
  EXPECT_EQ(settings.videoRewardAmount(), 75);
}

TEST_F(InstallSettingsTest, ServerFlagBeatsTheFileAndTheEmbeddedServer) {
  const auto file = writeSettings(
      "time_server = http://time.test\n"
      "site = http://site.test\n"
      "ticker = http://files.test/telop_android.txt\n");
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--settings", file.string(), "--server", "https://maker.test:9443"},
           {"--server=https://maker.test:9443", "--headless", "--settings=" + file.string()}}) {
    auto settings = fromArguments(arguments);
    settings.useEmbeddedServer("http://127.0.0.1:40123");
    EXPECT_TRUE(settings.messages().empty());
    EXPECT_EQ(settings.file(), file);
    EXPECT_TRUE(settings.hasServerOverride());
    expectAllAddressesAt(settings, "https://maker.test:9443");
  }
}

TEST_F(InstallSettingsTest, BadOrIncompleteFlagsAreReportedAndIgnored) {
  auto bad = fromArguments({"--server", "javascript:alert(1)"});
  bad.useEmbeddedServer("http://127.0.0.1:40123");
  ASSERT_FALSE(bad.messages().empty());
  EXPECT_EQ(bad.messages().back(),
            "--server \"javascript:alert(1)\": not an http or https address without a path "
            "(scheme://host[:port]); ignored");
  expectAllAddressesAt(bad, "http://127.0.0.1:40123");
  EXPECT_FALSE(bad.hasServerOverride());

  const auto withPassword = fromArguments({"--server", "http://admin:hunter2@maker.test"});
  ASSERT_FALSE(withPassword.messages().empty());
  EXPECT_EQ(withPassword.messages().back(),
            "--server \"http://***@maker.test\": not an http or https address without a path "
            "(scheme://host[:port]); ignored");

  const auto missing = fromArguments({"--server"});
  ASSERT_FALSE(missing.messages().empty());
  EXPECT_EQ(missing.messages().back(), "--server needs a value");
  expectAllAddressesAt(missing, "http://127.0.0.1:8080");

  const auto options =
      InstallSettings::readCommandLine(2, std::vector<const char*>{"fryer", "--settings"}.data());
  EXPECT_FALSE(options.settingsFile.has_value());
  EXPECT_EQ(options.problems, std::vector<std::string>{"--settings needs a value"});
}

TEST_F(InstallSettingsTest, UnwritableConfigFolderStillGivesTheDefaults) {
  std::ofstream(scratch / "config") << "a file where the folder should be";
  const auto settings = fromArguments({});
  ASSERT_EQ(settings.messages().size(), 1u);
  EXPECT_NE(settings.messages()[0].find("not found and cannot be created"), std::string::npos);
  expectAllAddressesAt(settings, "http://127.0.0.1:8080");
}

}  // namespace
