/*
 * Writes scenario scripts to a scratch folder, runs them with runScenarioFile and checks the
 * returned status against the printed text. The summary and the report go to separate streams, so
 * a test can tell the closing count from the account of a failure. The statuses keep apart a run
 * where all held, one stopped by a false expectation, and one with a line that could not be read
 * or carried out. Later tests call runScenarioFile directly, to give it a data folder or a file
 * for frame statistics.
 */
#include "scenario_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace harness {
namespace {

/// Runs a scenario written into a scratch folder and keeps what it printed.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests of this class do not share files.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("fryer-runner-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  ScenarioStatus run(const std::string& text) {
    const std::filesystem::path script = folder_ / "case.scn";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it is run.
    std::ofstream(script) << text;
    // Both streams are emptied so that a test calling run several times sees only the latest
    // output.
    summary_.str("");
    report_.str("");
    return runScenarioFile(script, {}, summary_, report_);
  }

  std::filesystem::path folder_;
  std::ostringstream summary_;
  std::ostringstream report_;
};

TEST_F(ScenarioRunnerTest, AllHeldExitsWithZeroAndCountsTheCommands) {
  // The script has six lines, but the comment and the blank line are not commands, which leaves
  // four.
  EXPECT_EQ(run("# a comment\n\nlaunch\ndemo\nexpect scene HarnessDemo\nquit\n"), kAllHeld);
  EXPECT_EQ(summary_.str(), "case.scn: all 4 commands held\n");
  EXPECT_EQ(report_.str(), "");
}

TEST_F(ScenarioRunnerTest, AFailedExpectationStopsTheRunWithLineExpectedAndFound) {
  // The last line is no command. The status is still kExpectationFailed, which shows that lines
  // are read one at a time and that the run stops at the third.
  EXPECT_EQ(run("launch\n"
                "demo\n"
                "expect anytext \"ありません\"\n"
                "this line is never read\n"),
            kExpectationFailed);
  const std::string report = report_.str();
  EXPECT_NE(report.find("case.scn:3: expectation failed: expect anytext \"ありません\""),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("expected: a visible label showing \"ありません\""), std::string::npos)
      << report;
  EXPECT_NE(report.find("found:    visible labels: "), std::string::npos) << report;
  EXPECT_NE(report.find("\"フライヤーの試運転\""), std::string::npos) << report;
}

// `report` is only a part of the expected output, so a case can leave out the rest of a long
// message.
struct NotRunCase {
  const char* script;
  const char* report;
};

TEST_F(ScenarioRunnerTest, ALineThatCannotBeReadOrRunExitsWithTwo) {
  // "cannot read" is for a line that is not valid in the language, "cannot run" for a valid one
  // that is impossible at that moment, such as a tap before launch. The integer 3000000000 is
  // refused because the 32-bit maximum is 2147483647.
  const NotRunCase cases[] = {
      {"launch\nlaunhc\n", "case.scn:2: cannot read: launhc\n  unknown command"},
      {"expect text a \"open\n", "case.scn:1: cannot read: expect text a \"open\n  a quoted"},
      {"wait soon\n", "case.scn:1: cannot read: wait soon\n  S must be a decimal number"},
      {"launch\ntap missing_node\n", "case.scn:2: cannot run: tap missing_node\n  no node"},
      {"tap 1 2\n", "cannot run: tap 1 2\n  the application is not running"},
      {"tz Mars/Olympus\n", "unknown time zone"},
      {"store set K int 3000000000\n", "is not a 32-bit integer"},
      {"expect store K \"~(\"\n", "bad regular expression"},
      {"server ticker /nonexistent/ticker.xml\n", "cannot read /nonexistent/ticker.xml"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.script), kLineNotRun) << c.script;
    EXPECT_NE(report_.str().find(c.report), std::string::npos) << report_.str();
  }
}

TEST_F(ScenarioRunnerTest, AMissingScriptCannotBeRun) {
  std::ostringstream summary;
  std::ostringstream report;
  EXPECT_EQ(runScenarioFile(folder_ / "absent.scn", {}, summary, report), kLineNotRun);
  EXPECT_NE(report.str().find("cannot read the scenario"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, TheDataFolderKeepsTheStoreBetweenRuns) {
  // The helper run() passes default options, so this test calls runScenarioFile itself to name the
  // same data folder twice.
  const std::filesystem::path data = folder_ / "data";
  const std::filesystem::path script = folder_ / "keep.scn";
  std::ofstream(script) << "store set UD_A_POINT int 22\n";
  ASSERT_EQ(runScenarioFile(script, {data, false}, summary_, report_), kAllHeld) << report_.str();
  // Opening the file again replaces its content. The second script sets nothing, so the value 22
  // can only come from the data folder.
  std::ofstream(script) << "expect store UD_A_POINT 22\n";
  EXPECT_EQ(runScenarioFile(script, {data, false}, summary_, report_), kAllHeld) << report_.str();
}

TEST_F(ScenarioRunnerTest, FrameStatisticsAreWrittenByScreenHoweverTheRunEnds) {
  const std::filesystem::path script = folder_ / "frames.scn";
  // The folder "out" does not exist yet, so the run has to create it to write the file.
  const std::filesystem::path stats = folder_ / "out" / "frames.json";
  std::ofstream(script) << "launch\nframes 3\nexpect scene Nowhere\n";
  // The last line names a scene that is not running, so the run ends in failure, and the
  // statistics must be written all the same.
  EXPECT_EQ(runScenarioFile(script, {}, summary_, report_, stats), kExpectationFailed);

  const nlohmann::json json = nlohmann::json::parse(std::ifstream(stats));
  const nlohmann::json& splash = json.at("screens").at("SplashScene");
  // Exactly the three frames asked for are counted; launch adds none of its own.
  EXPECT_EQ(splash.at("frames"), 3);
  EXPECT_EQ(json.at("frames"), 3);
  for (const char* key : {"p50_ms", "p95_ms", "p99_ms", "worst_ms", "over_16_7_ms", "over_33_ms"}) {
    EXPECT_TRUE(splash.contains(key)) << key;
  }
  const nlohmann::json& slowest = json.at("slowest").at(0);
  EXPECT_EQ(slowest.at("screen"), "SplashScene");
  // The drawing time is a part of the frame's time and so can't be larger.
  EXPECT_GE(slowest.at("ms").get<double>(), slowest.at("draw_ms").get<double>());

  // "a file" is made as a regular file, so no folder of that name can be created. The same script
  // gave kExpectationFailed above, but here the status is kLineNotRun.
  const std::filesystem::path blocked = folder_ / "a file" / "frames.json";
  std::ofstream(folder_ / "a file") << "in the way of a folder";
  EXPECT_EQ(runScenarioFile(script, {}, summary_, report_, blocked), kLineNotRun);
  EXPECT_NE(report_.str().find("cannot write"), std::string::npos) << report_.str();
}

}  // namespace
}  // namespace harness
