// The tool's arguments and output: bad input is refused with a message and a non-zero status
// before anything is written, an output that cannot be written leaves no file behind, and a
// good run writes the CSV, the table and every plot, the same for the same seed.
#include "cli.h"
#include "report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class BalanceToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("fryer_balance_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return balance::runTool(args, out_, err_);
  }

  static std::string read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  fs::path folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(BalanceToolTest, BadArgumentsAreRefusedBeforeAnythingIsWritten) {
  const fs::path out = folder_ / "out";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--styles", "casual,weekend"}, "unknown play style \"weekend\""},
      {{"--styles", ""}, "unknown play style \"\""},
      {{"--players", "-5"}, "--players must lie between 1"},
      {{"--days", "0"}, "--days must lie between 1"},
      {{"--threads", "-1"}, "--threads must lie between 0"},
      {{"--days", "12x"}, "--days takes a whole number"},
      {{"--seed", "99999999999999999999999"}, "--seed takes a whole number"},
      {{"--colour", "red"}, "unknown option: --colour"},
      {{"--players"}, "missing value: --players"},
  };
  for (const auto& bad : cases) {
    std::vector<std::string> args = {"--out", out.string()};
    args.insert(args.end(), bad.args.begin(), bad.args.end());
    EXPECT_EQ(run(args), 2) << bad.message;
    EXPECT_NE(err_.str().find(bad.message), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(out)) << bad.message;
  }
}

TEST_F(BalanceToolTest, AnOutputThatCannotBeWrittenLeavesNoFile) {
  // A file where the folder should be, and a folder where a plot should go.
  const fs::path blocked = folder_ / "blocked";
  std::ofstream(blocked) << "not a folder";
  EXPECT_EQ(run({"--players", "3", "--days", "5", "--out", blocked.string()}), 1);
  EXPECT_NE(err_.str().find("cannot make the output folder"), std::string::npos) << err_.str();

  const fs::path out = folder_ / "out";
  fs::create_directories(out / "wallpapers.png");
  EXPECT_EQ(run({"--players", "3", "--days", "5", "--out", out.string()}), 1);
  EXPECT_NE(err_.str().find("nothing was written"), std::string::npos) << err_.str();
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(out)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<fs::path>{"wallpapers.png"});
}

TEST_F(BalanceToolTest, ARunWritesEveryFileAndRepeatsForItsSeed) {
  const fs::path first = folder_ / "first";
  const fs::path second = folder_ / "second";
  ASSERT_EQ(run({"--players", "20", "--days", "40", "--seed", "7", "--threads", "3", "--out",
                 first.string()}),
            0)
      << err_.str();
  EXPECT_NE(out_.str().find("| LEVEL 10 |"), std::string::npos);
  ASSERT_EQ(run({"--players", "20", "--days", "40", "--seed", "7", "--threads", "1", "--out",
                 second.string()}),
            0);
  for (const char* name : {"balance.csv", "table.md"}) {
    EXPECT_FALSE(read(first / name).empty()) << name;
    EXPECT_EQ(read(first / name), read(second / name)) << name;
  }
  for (const balance::Plot& plot : balance::plots()) {
    EXPECT_EQ(read(first / plot.fileName).substr(1, 3), "PNG") << plot.fileName;
  }
  // casual, daily and spender, 40 days each, 5 metrics a day, and the header.
  const std::string csv = read(first / "balance.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 3 * 40 * 5);
}

}  // namespace
