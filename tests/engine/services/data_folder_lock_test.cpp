// One copy of the application per data folder: the lock is refused while held, by this
// process or another, and free again once its holder lets go or is killed.
#include "engine/data_folder_lock.h"

#include "file_faults.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using Kind = StoreProblem::Kind;

std::unique_ptr<DataFolderLock> take(const testing::TempDir& dir, StoreProblem& problem) {
  return DataFolderLock::take(dir.path().string(), problem);
}

TEST(DataFolderLock, OneHolderAtATime) {
  testing::TempDir dir;
  StoreProblem problem;
  auto first = take(dir, problem);
  ASSERT_NE(first, nullptr) << problem.describe();

  EXPECT_EQ(take(dir, problem), nullptr);
  EXPECT_EQ(problem.kind, Kind::InUse);
  EXPECT_EQ(problem.path, dir.path().string());
  EXPECT_FALSE(problem.needsNewStore());

  first.reset();
  EXPECT_NE(take(dir, problem), nullptr) << problem.describe();
}

// The lock is the folder's own: nothing put in the folder, replaced or deleted there lets a
// second copy in, and nothing there can hold a start up.
TEST(DataFolderLock, NothingDoneInsideTheFolderDodgesOrHoldsUpTheLock) {
  struct Case {
    const char* what;
    void (*act)(const std::filesystem::path& folder);
  };
  const Case cases[] = {
      {"every file deleted",
       [](const std::filesystem::path& folder) {
         for (const auto& entry : std::filesystem::directory_iterator(folder)) {
           std::filesystem::remove_all(entry.path());
         }
       }},
      {"the old lock file replaced by a pipe",
       [](const std::filesystem::path& folder) {
         std::filesystem::remove(folder / "instance.lock");
         ASSERT_TRUE(file_faults::makePipe((folder / "instance.lock").string()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    std::ofstream(dir.path() / "instance.lock") << "";
    StoreProblem problem;
    auto first = take(dir, problem);
    ASSERT_NE(first, nullptr) << problem.describe();
    c.act(dir.path());
    EXPECT_EQ(take(dir, problem), nullptr);
    EXPECT_EQ(problem.kind, Kind::InUse);
    first.reset();
    EXPECT_NE(take(dir, problem), nullptr) << problem.describe();
  }
}

// The system lets go of a crashed holder's lock: the next start is never shut out.
TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
  testing::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    StoreProblem ignored;
    auto lock = take(dir, ignored);
    const char held = lock ? '1' : '0';
    [[maybe_unused]] const ssize_t written = ::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, '1');
  StoreProblem problem;
  EXPECT_EQ(take(dir, problem), nullptr);
  EXPECT_EQ(problem.kind, Kind::InUse);

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_NE(take(dir, problem), nullptr) << problem.describe();
}

}  // namespace
}  // namespace engine
