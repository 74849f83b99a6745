// Real processes of the fryer program on one data folder: a second game on it says so and
// ends, a game killed by the system leaves the folder free for the next start, and the window
// writes nothing into the folder it was started from.
#include "scenario_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kInUse = "in use";

class OneGamePerFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(data());
    fs::create_directories(workingFolder());
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path data() const { return folder_ / "data"; }
  fs::path workingFolder() const { return folder_ / "started_here"; }

  fs::path script(const std::string& name, const std::string& text) const {
    const fs::path file = folder_ / name;
    std::ofstream(file) << text;
    return file;
  }
  ScenarioProcess::Ending runScenario(const fs::path& file) const {
    ScenarioProcess process(FRYER_PROGRAM,
                            {"--headless", "--script", file.string(), "--data", data().string()});
    return process.wait();
  }

  fs::path folder_ = fs::temp_directory_path() / ("fryer_one_game_" + std::to_string(::getpid()));
};

TEST_F(OneGamePerFolderTest, ASecondGameSaysSoAndEndsAndAKilledGameLeavesTheFolderFree) {
  const fs::path playing =
      script("playing.scn", "launch\nwait 2\ndump log " + (folder_ / "started.json").string() +
                                "\nwait 3600\nquit\n");
  ScenarioProcess first(FRYER_PROGRAM,
                        {"--headless", "--script", playing.string(), "--data", data().string()});
  for (int wait = 0; wait < 600 && !fs::exists(folder_ / "started.json"); ++wait) {
    std::this_thread::sleep_for(100ms);
  }
  ASSERT_TRUE(fs::exists(folder_ / "started.json")) << "the first game did not start";

  const ScenarioProcess::Ending second = runScenario(
      script("second.scn",
             "launch\nexpect scene StoreProblemScene\nexpect node store_problem_retry present\n"
             "expect anytext \"セーブデータを開けません\"\nexpect log \"in use\"\n"
             "tap store_problem_quit\n"
             "expect process ended\n"));
  EXPECT_EQ(second.exitStatus, 0) << second.output;

  first.kill();
  EXPECT_TRUE(first.wait().killed);
  const ScenarioProcess::Ending next = runScenario(
      script("next.scn", "launch\nexpect scene SplashScene\nexpect nolog \"in use\"\nquit\n"));
  EXPECT_EQ(next.exitStatus, 0) << next.output;
}

// The window on the dummy video driver: a second window on the folder ends without a game
// (status 1), and no window leaves anything where it was started.
TEST_F(OneGamePerFolderTest, TheWindowKeepsToItsDataFolder) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path here = fs::current_path();
  fs::current_path(workingFolder());
  ScenarioProcess first(FRYER_PROGRAM, {"--data", data().string(), "--quit-after-frames", "3600"});
  ASSERT_TRUE(first.waitForOutput("first frame shown", 60s));
  ScenarioProcess second(FRYER_PROGRAM, {"--data", data().string(), "--quit-after-frames", "30"});
  const ScenarioProcess::Ending refused = second.wait();
  first.kill();
  first.wait();
  ScenarioProcess third(FRYER_PROGRAM, {"--data", data().string(), "--quit-after-frames", "300"});
  const ScenarioProcess::Ending played = third.wait();
  fs::current_path(here);

  EXPECT_EQ(refused.exitStatus, 1) << refused.output;
  EXPECT_NE(refused.output.find(kInUse), std::string::npos) << refused.output;
  EXPECT_EQ(played.exitStatus, 0) << played.output;
  EXPECT_TRUE(fs::is_empty(workingFolder()));
}

}  // namespace
