// A game moved between two devices by code and password: each device a fryer program of its
// own with its own data folder, both reaching one transfer service through the PostgreSQL the
// tests started. On the way the game is killed, the service fails and the network is cut at
// each step; nothing is lost, nothing is doubled, and a code nobody took can be taken again.
#include "scenario_process.h"
#include "test_postgres.h"
#include "transfer_scripts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

using transfer_scripts::kPassword;
using transfer_scripts::kToPanel;

class TransferDevicesTest : public testing::Test {
 protected:
  void SetUp() override {
    conninfo_ = test_postgres::freshDatabase();
    ASSERT_FALSE(conninfo_.empty()) << "no PostgreSQL for the test";
    root_ = fs::temp_directory_path() / ("transfer-devices-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path device(const char* name) { return root_ / name; }

  /// Runs `script` on `device`; its output when a line failed.
  void play(const char* name, const std::string& script) {
    const fs::path file = root_ / (std::string(name) + ".scn");
    std::ofstream(file) << script;
    ScenarioProcess process(
        FRYER_PROGRAM, {"--headless", "--script", file.string(), "--data", device(name).string(),
                        "--transfer-postgres", conninfo_});
    ASSERT_TRUE(process.started());
    const auto ending = process.wait();
    ASSERT_EQ(ending.exitStatus, 0) << name << ":\n" << ending.output;
  }

  /// Makes a code on `name` and returns it as the panel shows it.
  std::string makeCode(const char* name, const std::string& before = "") {
    const fs::path dump = root_ / (std::string(name) + "-code.json");
    play(name, before + kToPanel + "tap transfer_issue\ntype \"" + kPassword +
                   "\"\ntap transfer_go\nwait 1\nexpect node transfer_shown_code visible\n"
                   "dump scene " +
                   dump.string() + "\nquit\n");
    return shownCode(json::parse(std::ifstream(dump)));
  }

  static std::string shownCode(const json& node) {
    if (node.value("name", "") == "transfer_shown_code") return node.value("text", "");
    for (const json& child : node.value("children", json::array())) {
      if (auto code = shownCode(child); !code.empty()) return code;
    }
    return "";
  }

  /// The lines that take `code` up to the summary of what comes.
  static std::string takeUpToSummary(const std::string& code) {
    return std::string("tap transfer_take\ntype \"") + code + "\"\nkey return\ntype \"" +
           kPassword + "\"\ntap transfer_go\nwait 1\nexpect log \"taking LEVEL\"\n";
  }

  int setAsideStores(const char* name) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(device(name))) {
      count += entry.path().filename().string().starts_with("UserDefault.sqlite.moved-");
    }
    return count;
  }

  std::string conninfo_;
  fs::path root_;
};

TEST_F(TransferDevicesTest, AGameMovesToAnotherDeviceAndBackThroughEveryFault) {
  // The first device's game, and a code for it.
  const std::string code = makeCode("first",
                                    "store set UD_AGREE_USER bool true\n"
                                    "store set UD_DIALOG_SPEEDUP_20 int 0\n"
                                    "store set UD_A_POINT int 4321\n"
                                    "store set UD_A_HISTORY int 90000\n"
                                    "store set UD_HIGHSCORE_1 int 77\n");
  ASSERT_EQ(code.size(), 11u) << "no code shown";

  // The second device has a game of its own, which the first one's replaces.
  const std::string retype = std::string("type \"") + kPassword + "\"\ntap transfer_go\nwait 1\n";
  play("second", std::string("store set UD_AGREE_USER bool true\n"
                             "store set UD_DIALOG_SPEEDUP_20 int 0\n"
                             "store set UD_A_POINT int 5\n") +
                     kToPanel +
                     // The network cut while seeing the code: nothing happened, try again.
                     "server fail /transfer/peek\n" +
                     takeUpToSummary(code).substr(0, takeUpToSummary(code).find("expect")) +
                     "expect log \"the service refused:  (500)\"\n"
                     "server ok /transfer/peek\ntap transfer_back\n" +
                     retype + "expect log \"taking LEVEL 103, A-POINT 4321\"\n" +
                     // Killed with the summary shown: nothing was held, nothing written.
                     "kill\n" + kToPanel + takeUpToSummary(code) +
                     // The hold refused by a failing service: nothing written.
                     "server fail /transfer/reserve\ntap transfer_go\nwait 1\n"
                     "expect store UD_A_POINT 5\nserver ok /transfer/reserve\n"
                     "tap transfer_back\n" +
                     retype +
                     // Held and written, but the confirmation fails, and the game is killed.
                     "server fail /transfer/confirm\ntap transfer_go\nwait 1\n"
                     "expect store UD_A_POINT 4321\nkill\n"
                     // The next start with the service back confirms it.
                     "server ok /transfer/confirm\nlaunch\nwait 5.9\n"
                     "expect log \"the taking is confirmed\"\n"
                     "expect scene TitleScene\nexpect store UD_A_POINT 4321\n"
                     "expect store UD_HIGHSCORE_1 77\nquit\n");

  // The first device learns at its next start that its game has moved: kept aside, anew.
  play("first",
       "launch\nwait 4\nexpect log \"this device's code was taken\"\n"
       "expect dialog dialog_moved\npress dialog dialog_moved 1\nwait 2\n"
       "expect store UD_A_POINT absent\nexpect store UD_AGREE_USER absent\nwait 4\n"
       "expect scene AgreeScene\nquit\n");
  EXPECT_EQ(setAsideStores("first"), 1);
  // The code is used: taken once, never twice.
  play("first", std::string("store set UD_AGREE_USER bool true\n") + kToPanel +
                    takeUpToSummary(code).substr(0, takeUpToSummary(code).find("expect")) +
                    "expect log \"the service refused: used (409)\"\nquit\n");

  // And back: the second device's code taken by the first.
  const std::string back = makeCode("second");
  ASSERT_EQ(back.size(), 11u);
  play("first", std::string(kToPanel) + takeUpToSummary(back) +
                    "tap transfer_go\nwait 1\nexpect store UD_A_POINT 4321\n"
                    "expect store UD_HIGHSCORE_1 77\nquit\n");
  play("second",
       "launch\nwait 4\nexpect dialog dialog_moved\npress dialog dialog_moved 1\n"
       "wait 2\nexpect store UD_A_POINT absent\nquit\n");
  EXPECT_EQ(setAsideStores("second"), 1);
}

// A device whose confirmation stays out longer than its hold may lose the code to another
// device. The game then lives on that other device alone: the first one is not played while
// its taking is unsettled, and once refused it has its own game and code back.
TEST_F(TransferDevicesTest, ADeviceThatLosesTheCodeToAnotherGetsItsOwnGameBack) {
  const std::string code = makeCode("first",
                                    "store set UD_AGREE_USER bool true\n"
                                    "store set UD_DIALOG_SPEEDUP_20 int 0\n"
                                    "store set UD_A_POINT int 4321\n");
  ASSERT_EQ(code.size(), 11u) << "no code shown";
  const std::string own = makeCode("second",
                                   "store set UD_AGREE_USER bool true\n"
                                   "store set UD_DIALOG_SPEEDUP_20 int 0\n"
                                   "store set UD_A_POINT int 5\n");
  ASSERT_EQ(own.size(), 11u);
  const std::string ownRecord =
      "expect store UD_TRANSFER_ISSUED ~.*" + own.substr(0, 5) + own.substr(6) + ".*\n";

  // Held and written, the confirmation lost, and the game killed.
  play("second",
       std::string(kToPanel) + takeUpToSummary(code) +
           "server fail /transfer/confirm\ntap transfer_go\nwait 1\n"
           "expect store UD_A_POINT 4321\nexpect store UD_TRANSFER_PENDING ~.*reservation.*\n"
           "kill\n"
           // Not yet confirmed: the game waits at the connection screen.
           "server fail /transfer/confirm\nlaunch\nwait 4\n"
           "expect dialog dialog_taking_unsettled\nexpect scene ConnectScene\nkill\n");

  // Past the hold another device takes the code.
  play("third", std::string("clock set 1700000300\nstore set UD_AGREE_USER bool true\n"
                            "store set UD_DIALOG_SPEEDUP_20 int 0\n") +
                    kToPanel + takeUpToSummary(code) +
                    "tap transfer_go\nwait 1\nexpect log \"the taking is confirmed\"\n"
                    "expect store UD_A_POINT 4321\nquit\n");

  // The late confirmation is refused: this device's own game and code are back.
  play("second",
       "launch\nwait 4\nexpect log \"the service refused this taking (superseded)\"\n"
       "expect dialog dialog_taking_undone\nexpect store UD_A_POINT 5\n" +
           ownRecord +
           "expect store UD_TRANSFER_PENDING absent\npress dialog dialog_taking_undone 1\n"
           "wait 3\nexpect scene TitleScene\nquit\n"
           // Once settled, the next start goes straight on.
           "launch\nwait 5.9\nexpect scene TitleScene\nexpect store UD_A_POINT 5\nquit\n");
  play("first", "launch\nwait 4\nexpect dialog dialog_moved\nquit\n");
}

}  // namespace
