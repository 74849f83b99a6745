/*
 * Checks the log through its in-memory capture, and separately the escaping of text for log lines.
 * The captured lines are shared by the whole program, so the fixture empties them before each
 * test. Emptying does not restart the sequence numbers, so a mark from nextSequence stays usable
 * with linesSince afterwards.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LogCapture::setEchoToStderr(false);
    LogCapture::clear();
  }
  // The echo setting outlasts the test, so it has to be switched back on for whatever runs next.
  void TearDown() override { LogCapture::setEchoToStderr(true); }
};

TEST_F(LogTest, LinesAreKeptAsTagColonText) {
  log("ConnectNative", "setAd -2");
  log("", "");
  EXPECT_EQ(LogCapture::lines(), (std::vector<std::string>{"ConnectNative: setAd -2", ": "}));
}

TEST_F(LogTest, LogOnceLogsEachKeyOnlyOnce) {
  logOnce("missing:a.png", "Sprite", "missing a.png");
  logOnce("missing:a.png", "Sprite", "missing a.png again");
  logOnce("missing:b.png", "Sprite", "missing b.png");
  EXPECT_EQ(LogCapture::lines(),
            (std::vector<std::string>{"Sprite: missing a.png", "Sprite: missing b.png"}));
  // Forgets which keys were logged but keeps the lines, so the next call adds a third line to the
  // two already there.
  LogCapture::resetOnce();
  logOnce("missing:a.png", "Sprite", "missing a.png");
  EXPECT_EQ(LogCapture::lines().size(), 3u);
}

TEST_F(LogTest, ReadersCanAskForWhatCameAfterClear) {
  log("T", "before");
  const uint64_t mark = LogCapture::nextSequence();
  log("T", "after 1");
  LogCapture::clear();
  log("T", "after 2");
  // "after 1" also came after the mark, but clear removed it, so only the later line is left to
  // return.
  EXPECT_EQ(LogCapture::linesSince(mark), (std::vector<std::string>{"T: after 2"}));
  EXPECT_TRUE(LogCapture::linesSince(LogCapture::nextSequence()).empty());
}

TEST_F(LogTest, OldestLinesGoFirstBeyondCapacity) {
  const uint64_t start = LogCapture::nextSequence();
  // Five lines too many push out "0" to "4", so the oldest one left is "5". The sequence number
  // still counts the lines that were dropped.
  for (std::size_t i = 0; i < LogCapture::kCapacity + 5; ++i) log("T", std::to_string(i));
  const auto lines = LogCapture::lines();
  ASSERT_EQ(lines.size(), LogCapture::kCapacity);
  EXPECT_EQ(lines.front(), "T: 5");
  EXPECT_EQ(lines.back(), "T: " + std::to_string(LogCapture::kCapacity + 4));
  EXPECT_EQ(LogCapture::linesSince(start).size(), LogCapture::kCapacity);
  EXPECT_EQ(LogCapture::nextSequence(), start + LogCapture::kCapacity + 5);
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) log("W" + std::to_string(t), "line " + std::to_string(i));
    });
  }
  for (auto& thread : threads) thread.join();
  const auto lines = LogCapture::lines();
  // All 4000 lines have to fit within the capture's capacity, or the oldest would be gone and this
  // count would fail.
  ASSERT_EQ(lines.size(), 8u * 500u);
  for (int t = 0; t < 8; ++t) {
    const std::string prefix = "W" + std::to_string(t) + ": line ";
    std::vector<int> seen;
    for (const auto& line : lines) {
      if (line.starts_with(prefix)) seen.push_back(std::stoi(line.substr(prefix.size())));
    }
    ASSERT_EQ(seen.size(), 500u);
    // Threads may interleave freely, but the lines of one thread must keep the order in which it
    // wrote them.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "thread " << t;
  }
}

TEST(EscapedForLog, EscapesWhatCouldDisguiseALineAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  const Case cases[] = {
      {"plain text, 日本語も", "plain text, 日本語も"},
      {"new\nline\ttab\x1b[31mred\x7f", "new\\x0Aline\\x09tab\\x1B[31mred\\x7F"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"c1\xc2\x85 and \xc2\xa0", "c1\\u{0085} and \xc2\xa0"},
      {"abc\xe2\x80\xaetxt.exe \xe2\x81\xa6x", "abc\\u{202E}txt.exe \\u{2066}x"},
      {"bad \xff\xc0\xaf \xe3\x81", "bad \\xFF\\xC0\\xAF \\xE3\\x81"},
      {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(escapedForLog(c.text), c.escaped) << c.escaped;
}

}  // namespace
}  // namespace engine
