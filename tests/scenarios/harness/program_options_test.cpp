/*
 * Parses made-up command lines and checks both the values read and the complaints collected in
 * `problems`. Parsing returns an object even for bad input, so a test can compare the exact list
 * of messages. Most comparisons use the whole list, which also proves that one mistake brings no
 * second complaint.
 */
#include "program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ProgramOptions parse(std::vector<const char*> args) {
  // A real argument list starts with the program's name, so one is put in front. The vector is
  // taken by value and can be changed freely.
  args.insert(args.begin(), "fryer");
  return ProgramOptions::parse(static_cast<int>(args.size()), args.data());
}

TEST(ProgramOptions, ScenarioRunNeedsHeadlessAndAScript) {
  const ProgramOptions run = parse({"--headless", "--script", "a.scn", "--data", "d", "--log"});
  EXPECT_TRUE(run.problems.empty());
  EXPECT_TRUE(run.headless);
  EXPECT_EQ(run.script, "a.scn");
  EXPECT_EQ(run.dataFolder, "d");
  EXPECT_TRUE(run.echoLog);

  EXPECT_EQ(parse({"--headless"}).problems,
            std::vector<std::string>{"--headless needs --script FILE"});
  EXPECT_EQ(parse({"--script", "a.scn"}).problems,
            std::vector<std::string>{"--script runs only with --headless or --window"});
  // Only the first message is compared, so this case says nothing about further complaints that a
  // missing value may bring.
  EXPECT_EQ(parse({"--headless", "--script"}).problems.front(), "--script needs a value");
}

TEST(ProgramOptions, ScenarioRunsInAWindowWhenAsked) {
  const ProgramOptions run = parse({"--window", "--script", "a.scn", "--frame-stats", "f.json"});
  EXPECT_TRUE(run.problems.empty());
  EXPECT_TRUE(run.scenarioInWindow);
  EXPECT_EQ(run.frameStats, "f.json");

  EXPECT_EQ(parse({"--window"}).problems, std::vector<std::string>{"--window needs --script FILE"});
  EXPECT_EQ(parse({"--window", "--headless", "--script", "a.scn"}).problems,
            std::vector<std::string>{"--window and --headless exclude each other"});
  // "The window" in this message is the ordinary one: a scenario shown with --window does not
  // count, as a headless one does not.
  EXPECT_EQ(parse({"--window", "--script", "a.scn", "--quit-after-frames", "5"}).problems,
            std::vector<std::string>{"--quit-after-frames runs only with the window"});
  EXPECT_EQ(parse({"--frame-stats"}).problems.front(), "--frame-stats needs a value");
}

TEST(ProgramOptions, InstallOptionsArePassedOverWithTheirValues) {
  // The values must be passed over together with their options. Otherwise "s.ini" would be
  // reported as an unknown argument.
  const ProgramOptions window = parse({"--server", "http://127.0.0.1:9", "--settings", "s.ini"});
  EXPECT_TRUE(window.problems.empty());
  EXPECT_FALSE(window.headless);
  EXPECT_FALSE(window.script.has_value());
  EXPECT_EQ(parse({"--bogus"}).problems, std::vector<std::string>{"unknown argument \"--bogus\""});
  EXPECT_TRUE(parse({"--commands"}).listCommands);
}

TEST(ProgramOptions, WindowCanCloseItselfAfterAWholeNumberOfFrames) {
  EXPECT_EQ(parse({"--quit-after-frames", "3600"}).quitAfterFrames, 3600);
  EXPECT_FALSE(parse({}).quitAfterFrames.has_value());
  const std::string needsCount = "--quit-after-frames needs a whole number of at least 1";
  // In turn: below 1, negative, trailing letters, empty, a fraction, and a number too large for 64
  // bits. Each must give the one message and not a partly read or wrapped count.
  for (const char* bad : {"0", "-5", "12x", "", "1.5", "99999999999999999999"}) {
    EXPECT_EQ(parse({"--quit-after-frames", bad}).problems, std::vector<std::string>{needsCount})
        << bad;
  }
  // A missing value gets the same message as a bad one here, unlike --script, which has "needs a
  // value".
  EXPECT_EQ(parse({"--quit-after-frames"}).problems, std::vector<std::string>{needsCount});
  EXPECT_EQ(parse({"--headless", "--script", "a.scn", "--quit-after-frames", "5"}).problems,
            std::vector<std::string>{"--quit-after-frames runs only with the window"});
}

}  // namespace
