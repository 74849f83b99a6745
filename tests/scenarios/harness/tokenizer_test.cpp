/*
 * Checks how a scenario line is cut into words and which lines are refused. Two parameterised
 * suites feed tokenizeLine(): one pairs a line with the words it must give, the other pairs a
 * broken line with a part of the expected error. A refused line must carry an error and no words,
 * not even those read before the fault.
 */
#include "tokenizer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace harness {
namespace {

struct SplitCase {
  std::string line;
  std::vector<std::string> words;
};

// The case stands for itself in test listings by its line, not by its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.line); }

class SplitsLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitsLine, IntoItsWords) {
  const TokenizedLine result = tokenizeLine(GetParam().line);
  // The message is evaluated only when the check fails, so the error is read only when there is
  // one.
  EXPECT_FALSE(result.error.has_value()) << *result.error;
  EXPECT_EQ(result.words, GetParam().words);
}

// Quotes do not end a word, they only protect what is inside: text:"はい いいえ" stays one word and
// a""b gives ab. Outside quotes a backslash is an ordinary character, as in ~a\d+.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitsLine,
    ::testing::Values(
        SplitCase{"tap 10 20", {"tap", "10", "20"}}, SplitCase{" \t launch \t", {"launch"}},
        SplitCase{"wait 0.5\r", {"wait", "0.5"}}, SplitCase{"", {}}, SplitCase{"   ", {}},
        SplitCase{"# a comment with \"an open quote", {}}, SplitCase{"  #tap 1 2", {}},
        // Only the first word makes a comment; later "#" words are node arguments.
        SplitCase{"tap #12", {"tap", "#12"}},
        SplitCase{"expect node #3 present", {"expect", "node", "#3", "present"}},
        SplitCase{"expect text title \"はじめる\"", {"expect", "text", "title", "はじめる"}},
        SplitCase{"expect anytext \"a  b#c\"", {"expect", "anytext", "a  b#c"}},
        SplitCase{R"(expect text n "say \"hi\" \\ bye")",
                  {"expect", "text", "n", R"(say "hi" \ bye)"}},
        SplitCase{"tap text:\"はい いいえ\"", {"tap", "text:はい いいえ"}},
        SplitCase{"expect text n \"\"", {"expect", "text", "n", ""}}, SplitCase{"a\"\"b", {"ab"}},
        SplitCase{R"(expect store K ~a\d+)", {"expect", "store", "K", R"(~a\d+)"}},
        SplitCase{"\"#quoted\" first", {"#quoted", "first"}}));

struct BrokenCase {
  std::string line;
  std::string why;
};

// The case stands for itself in test listings by its line, not by its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.line); }

class RefusesLine : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RefusesLine, SayingWhy) {
  const TokenizedLine result = tokenizeLine(GetParam().line);
  // This has to be an ASSERT, since the next line reads the error.
  ASSERT_TRUE(result.error.has_value());
  EXPECT_NE(result.error->find(GetParam().why), std::string::npos) << *result.error;
  EXPECT_TRUE(result.words.empty());
}

// Inside quotes the accepted escapes seen above are \" and \\, so a backslash before n is refused.
// A line that ends in a lone backslash is reported as a bad escape, not as an open quote.
INSTANTIATE_TEST_SUITE_P(Lines, RefusesLine,
                         ::testing::Values(BrokenCase{"expect text n \"open", "not closed"},
                                           BrokenCase{"expect text n \"ends in \\", "escape"},
                                           BrokenCase{R"(expect text n "a\nb")", "escape"},
                                           BrokenCase{"tap \"a\" \"b", "not closed"}));

}  // namespace
}  // namespace harness
