#pragma once

#include "command_sets.h"
#include "outcome.h"
#include "session.h"
#include "tokenizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace harness {

/// Single lines of the language run against a session opened for each test: launched, or
/// only opened where the test plays the game's side itself.
class CommandLineTest : public ::testing::Test {
 protected:
  enum class Start { Opened, Launched };

  explicit CommandLineTest(Start start = Start::Launched) : start_(start) {}

  void SetUp() override {
    std::string why;
    session_ = Session::open({}, why);
    ASSERT_NE(session_, nullptr) << why;
    if (start_ == Start::Launched) {
      ASSERT_TRUE(session_->launch().isHeld());
    }
  }

  Outcome run(const std::string& line) {
    const TokenizedLine tokens = tokenizeLine(line);
    if (tokens.error) return Outcome::error(*tokens.error);
    std::string why;
    auto command = table_.resolve(tokens.words, why);
    if (!command) return Outcome::error(why);
    return command->spec->handler(*session_, command->arguments);
  }
  void expectKind(const std::string& line, Outcome::Kind kind) {
    const Outcome outcome = run(line);
    EXPECT_EQ(outcome.kind, kind) << line << "\n  expected: " << outcome.expected
                                  << "\n  found: " << outcome.found << "\n  why: " << outcome.why;
  }

  const CommandTable table_ = buildCommandTable();
  std::unique_ptr<Session> session_;

 private:
  Start start_;
};

}  // namespace harness
