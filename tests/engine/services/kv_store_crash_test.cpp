#include "engine/kv_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// A frame of play as the fryer writes it: the counters and the whole slot array, all stamped
// with the frame number, so a reader can tell whether every key comes from the same frame.
void writeFrame(KvStore& store, int frame) {
  store.setInt("UD_FRAME", frame);
  store.setInt("UD_A_POINT", frame * 10);
  store.setString("UD_SERVER_BOOST_START_TIME", std::to_string(1700000000 + frame));
  store.setBytes("UD_FRYER_SLOT_INFO", std::vector<uint8_t>(420, static_cast<uint8_t>(frame)));
}

/// The frame all keys agree on, or -1 when they disagree (a torn write).
int agreedFrame(const KvStore& store) {
  const int frame = store.getInt("UD_FRAME", 0);
  const auto slots = store.getBytes("UD_FRYER_SLOT_INFO").value_or(std::vector<uint8_t>{});
  const bool agree =
      store.getInt("UD_A_POINT", 0) == frame * 10 &&
      store.getString("UD_SERVER_BOOST_START_TIME", "") == std::to_string(1700000000 + frame) &&
      slots == std::vector<uint8_t>(420, static_cast<uint8_t>(frame));
  return agree ? frame : -1;
}

void sendToParent(int fd, int value) {
  [[maybe_unused]] const auto written = ::write(fd, &value, sizeof value);
}

bool readFromChild(int fd, int& value) { return ::read(fd, &value, sizeof value) == sizeof value; }

/// A child that commits `frames` frames, reporting each, then writes half of the next frame,
/// reports -1 and waits to be killed.
[[noreturn]] void playThenHangMidFrame(const std::string& path, int frames, int report) {
  KvStore store;
  if (!store.open(path)) ::_exit(2);
  for (int frame = 1; frame <= frames; ++frame) {
    writeFrame(store, frame);
    if (!store.commit()) ::_exit(3);
    sendToParent(report, frame);
  }
  store.setInt("UD_FRAME", frames + 1);
  store.setInt("UD_A_POINT", (frames + 1) * 10);
  sendToParent(report, -1);
  for (;;) ::pause();
}

/// A child that commits frames as fast as it can, reporting each, until killed.
[[noreturn]] void playUntilKilled(const std::string& path, int report) {
  KvStore store;
  if (!store.open(path)) ::_exit(2);
  for (int frame = 1;; ++frame) {
    writeFrame(store, frame);
    if (!store.commit()) ::_exit(3);
    sendToParent(report, frame);
  }
}

template <class Child>
pid_t spawn(Child child, int& readEnd) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    child(fds[1]);
  }
  ::close(fds[1]);
  readEnd = fds[0];
  return pid;
}

void killAndReap(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own";
}

TEST(KvStoreCrash, KilledMidFrameLeavesExactlyTheLastCommittedFrame) {
  testing::TempDir dir;
  const std::string path = dir.file("store.sqlite");
  int report = -1;
  const pid_t child = spawn([&](int fd) { playThenHangMidFrame(path, 7, fd); }, report);
  ASSERT_GT(child, 0);
  int value = 0;
  int lastCommitted = 0;
  while (readFromChild(report, value) && value != -1) lastCommitted = value;
  killAndReap(child);
  ::close(report);
  ASSERT_EQ(lastCommitted, 7);

  KvStore store;
  ASSERT_TRUE(store.open(path));
  EXPECT_EQ(agreedFrame(store), 7);
}

TEST(KvStoreCrash, KilledAtAnyMomentNeverLeavesATornFrame) {
  testing::TempDir dir;
  std::mt19937 random(12345);
  for (int round = 0; round < 25; ++round) {
    const std::string path = dir.file("store" + std::to_string(round) + ".sqlite");
    int report = -1;
    const pid_t child = spawn([&](int fd) { playUntilKilled(path, fd); }, report);
    ASSERT_GT(child, 0);
    const int killAfter = std::uniform_int_distribution<int>(1, 60)(random);
    int reported = 0;
    int value = 0;
    while (reported < killAfter && readFromChild(report, value)) reported = value;
    killAndReap(child);
    ::close(report);

    KvStore store;
    ASSERT_TRUE(store.open(path));
    const int frame = agreedFrame(store);
    // The child runs ahead of its reports, so any later frame may be there, but whole.
    EXPECT_NE(frame, -1) << "torn frame in round " << round;
    EXPECT_GE(frame, reported) << "round " << round;
  }
}

}  // namespace
}  // namespace engine
