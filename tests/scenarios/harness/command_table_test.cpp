/*
 * Checks how a line of the scenario language finds its command. The table is asked with the line's
 * words: it has to pick the command name, then the shape of that name whose parameters fit, and
 * hand back the matched arguments or a reason for refusing. The handlers are never run here; a
 * command is recognised by its summary text. Lists of cases drive both the accepting and the
 * refusing test, each against a fresh sample table.
 */
#include "command_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace harness {
namespace {

// Fills the handler slot of each sample command.
Outcome nothing(Session&, const Arguments&) { return Outcome::held(); }

/// A table shaped like the real one where it matters: a name that begins a longer one,
/// two shapes of one name, optional and repeated parameters.
CommandTable sampleTable() {
  // The order of these entries matters: the usage test below picks them by position.
  CommandTable table;
  table.add({"expect", {word("WHAT")}, nothing, "short name"});
  table.add({"expect store", {word("KEY"), word("VALUE")}, nothing, "long name"});
  // The two tap shapes differ in their parameters: "tap 10 20.5" fits the point, while "tap 10"
  // lacks a Y and so falls to the node, with 10 as its name.
  table.add({"tap", {number("X"), number("Y")}, nothing, "point"});
  table.add({"tap", {word("NAME")}, nothing, "node"});
  table.add({"drag",
             {number("X1"), number("Y1"), number("X2"), number("Y2"), optional(seconds("S"))},
             nothing,
             "drag"});
  table.add({"frames", {count("N")}, nothing, "frames"});
  table.add({"host network", {choice("STATE", {"on", "off"})}, nothing, "network"});
  // A repeated parameter takes whatever words are left, and none at all is allowed too.
  table.add({"expect bridge", {word("NAME"), repeated(word("ARG"))}, nothing, "bridge"});
  return table;
}

// Splits at single spaces only and knows no quoting, so two spaces in a row would yield an empty
// word; the case lines avoid that.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string::npos) end = line.size();
    words.push_back(line.substr(start, end - start));
    // Steps over the space, or past the end of the line after the last word, which ends the loop.
    start = end + 1;
  }
  return words;
}

struct ResolveCase {
  std::string line;
  std::string summary;  ///< of the command found
  std::vector<std::string> arguments;
};

// The case stands for itself in test listings by its line, not by its bytes.
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.line); }

class ResolvesCommand : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolvesCommand, WithItsArguments) {
  const CommandTable table = sampleTable();
  std::string why;
  auto found = table.resolve(split(GetParam().line), why);
  // Stops here on a refusal, since the lines below read the result.
  ASSERT_TRUE(found.has_value()) << why;
  EXPECT_EQ(found->spec->summary, GetParam().summary);
  // The name's own words are not part of the arguments: "expect store UD_A_POINT 22" leaves two.
  EXPECT_EQ(found->arguments.textsFrom(0), GetParam().arguments);
}

// Where one name begins another, the longer one wins: "expect store" is found as such, while
// "expect something" goes to the short name with one argument.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResolvesCommand,
    ::testing::Values(ResolveCase{"expect store UD_A_POINT 22", "long name", {"UD_A_POINT", "22"}},
                      ResolveCase{"expect something", "short name", {"something"}},
                      ResolveCase{"tap 10 20.5", "point", {"10", "20.5"}},
                      ResolveCase{"tap start_button", "node", {"start_button"}},
                      ResolveCase{"tap 10", "node", {"10"}},
                      ResolveCase{"drag 1 2 3 4", "drag", {"1", "2", "3", "4"}},
                      ResolveCase{"drag 1 2 3 4 0.5", "drag", {"1", "2", "3", "4", "0.5"}},
                      ResolveCase{"host network off", "network", {"off"}},
                      ResolveCase{"expect bridge setAd", "bridge", {"setAd"}},
                      ResolveCase{
                          "expect bridge openShare a 2", "bridge", {"openShare", "a", "2"}}));

struct RefusalCase {
  std::string line;
  // Only a part of the message has to match, so its other wording may change freely.
  std::string why;
};

// The case stands for itself in test listings by its line, not by its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.line); }

class RefusesCommand : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesCommand, SayingWhy) {
  const CommandTable table = sampleTable();
  std::string why;
  EXPECT_FALSE(table.resolve(split(GetParam().line), why).has_value());
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

// Numbers are read strictly: 1e3 and nan are refused, though the usual C conversions accept both.
// "tap 1 2 3" fits neither shape, so the answer shows the usage, and "host" alone only begins a
// name and is therefore unknown.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusesCommand,
    ::testing::Values(RefusalCase{"launhc", "unknown command \"launhc\""},
                      RefusalCase{"expect store KEY", "missing VALUE"},
                      RefusalCase{"expect store KEY 1 2", "unexpected \"2\""},
                      RefusalCase{"frames many", "N must be a whole number"},
                      RefusalCase{"frames -1", "N must not be negative"},
                      RefusalCase{"frames 1.5", "N must be a whole number"},
                      RefusalCase{"drag 1 2 3 4 -1", "S must not be negative"},
                      RefusalCase{"drag 1 2 3 four", "Y2 must be a decimal number"},
                      RefusalCase{"drag 1 2 3 1e3", "Y2 must be a decimal number"},
                      RefusalCase{"drag 1 2 3 nan", "Y2 must be a decimal number"},
                      RefusalCase{"host network maybe", "STATE must be one of on|off"},
                      RefusalCase{"tap 1 2 3", "usage: tap X Y"},
                      RefusalCase{"host", "unknown command \"host\""}));

TEST(CommandUsage, ShowsOptionalRepeatedAndChoiceParameters) {
  const CommandTable table = sampleTable();
  std::vector<std::string> usages;
  for (const auto& spec : table.commands()) usages.push_back(spec.usage());
  // Positions count from zero in the order in which sampleTable adds its commands: drag is the
  // fifth, host network the seventh.
  EXPECT_EQ(usages[4], "drag X1 Y1 X2 Y2 [S]");
  EXPECT_EQ(usages[6], "host network on|off");
  EXPECT_EQ(usages[7], "expect bridge NAME [ARG ...]");
}

TEST(CommandArguments, CarryTheirNumbers) {
  std::string why;
  // Matches words to parameters directly, without a table or a command name.
  auto args = matchArguments({number("X"), count("N")}, {"-2.25", "7"}, why);
  ASSERT_TRUE(args.has_value()) << why;
  EXPECT_DOUBLE_EQ(args->number(0), -2.25);
  EXPECT_EQ(args->integer(1), 7);
  // Asking about an argument past the last one is allowed and says no; this is how an optional
  // parameter left out can be noticed.
  EXPECT_FALSE(args->has(2));
}

}  // namespace
}  // namespace harness
