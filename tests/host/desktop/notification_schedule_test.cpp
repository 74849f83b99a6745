/*
 * Checks the store for the one pending notification moment, which lives in a small text file so
 * that it outlasts the process. Tests act out a restart by building a second schedule on the same
 * path. Times are passed in as Unix seconds, so no clock is involved, and the file itself is
 * inspected for its content, its identity and its absence.
 */
#include "notification_schedule.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace desktop_host {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class NotificationScheduleTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  // Must follow scratch, whose path it uses. The data folder does not exist yet, so the schedule
  // has to create it.
  fs::path file = scratch.path() / "data" / NotificationSchedule::kFileName;
};

TEST_F(NotificationScheduleTest, APendingMomentSurvivesARestartAndComesDueOnce) {
  NotificationSchedule(file).registerAt(1700001650, 1700000000);
  EXPECT_EQ(contentOf(file), "1700001650\n");

  NotificationSchedule restarted(file);
  EXPECT_EQ(restarted.pending(), 1700001650);
  // One second early yields nothing; the exact moment counts as due, and taking it also deletes
  // the file.
  EXPECT_FALSE(restarted.takeDue(1700001649));
  EXPECT_EQ(restarted.takeDue(1700001650), 1700001650);
  EXPECT_FALSE(restarted.takeDue(1700009999));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(NotificationSchedule(file).pending());
}

TEST_F(NotificationScheduleTest, ANewMomentReplacesThePendingOne) {
  NotificationSchedule schedule(file);
  schedule.registerAt(1700001650, 1700000000);
  schedule.registerAt(1700003000, 1700000000);
  EXPECT_EQ(NotificationSchedule(file).pending(), 1700003000);
}

/// The file's identity: a file written anew and renamed into place is another file.
ino_t fileIdentity(const fs::path& file) {
  struct stat info {};
  // Zero stands for a file that cannot be read, which is why the test first checks that its
  // starting identity is not zero.
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The game tells the host its latest moment again and again; only a new moment reaches the
// file, and then as a whole new file, never a half-written one.
TEST_F(NotificationScheduleTest, TheFileIsRewrittenOnlyWhenTheMomentChangesAndByARename) {
  NotificationSchedule schedule(file);
  schedule.registerAt(1700001650, 1700000000);
  const ino_t first = fileIdentity(file);
  ASSERT_NE(first, 0u);
  schedule.registerAt(1700001650, 1700000100);
  EXPECT_EQ(fileIdentity(file), first);

  schedule.registerAt(1700003000, 1700000100);
  EXPECT_NE(fileIdentity(file), first);
  EXPECT_EQ(contentOf(file), "1700003000\n");
  // A single entry in the folder shows that no temporary file was left beside the real one.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(NotificationScheduleTest, ClearingForgetsThePendingMomentAlsoAfterARestart) {
  NotificationSchedule schedule(file);
  schedule.registerAt(1700001650, 1700000000);
  schedule.clearAll();
  EXPECT_FALSE(schedule.takeDue(1800000000));
  EXPECT_FALSE(NotificationSchedule(file).pending());
}

TEST_F(NotificationScheduleTest, AMomentNotInTheFutureSchedulesNothing) {
  NotificationSchedule schedule(file);
  schedule.registerAt(0, 1700000000);
  // A moment equal to the current time already counts as past.
  schedule.registerAt(1700000000, 1700000000);
  EXPECT_FALSE(schedule.pending());
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(NotificationScheduleTest, AFileWithoutOneWholeNumberIsTreatedAsEmpty) {
  for (const char* text : {"", "soon\n", "1700001650 1700001651\n", "17000x\n", "\n"}) {
    SCOPED_TRACE(text);
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // schedule reads it.
    std::ofstream(file) << text;
    EXPECT_FALSE(NotificationSchedule(file).pending());
  }
}

}  // namespace
}  // namespace desktop_host
