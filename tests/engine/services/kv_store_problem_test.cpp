// The store's file under faults. What cannot be used as a store is refused, named and left
// exactly as it was; a file another program holds or a full disk fails a commit at once, and
// the changes wait for a later commit instead of being lost.
#include "engine/kv_store.h"
#include "file_faults.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = StoreProblem::Kind;

// Uses a connection apart from any KvStore; sqlite3_open creates the file when it is missing, so
// this can plant a database at a fresh path. A failed ASSERT leaves only this function, not the
// calling test.
void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

/// The bytes of a file; a folder reads as its entries' names.
std::string snapshot(const std::string& path) {
  // The folder planted below reads as "folder:inside", so an entry added or removed by the store
  // would change the result.
  if (fs::is_directory(path)) {
    std::string names = "folder:";
    for (const auto& entry : fs::directory_iterator(path)) names += entry.path().filename();
    return names;
  }
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeText(const std::string& path, const std::string& text) {
  // The temporary stream is closed at the end of this statement, so the text is in the file when
  // the function returns.
  std::ofstream(path, std::ios::binary) << text;
}

/// A store of many values, over several pages, whose second page is then overwritten.
void damageStore(const std::string& path) {
  {
    // There is no commit call: the store's destructor at the end of this block has to write the
    // values before the file is damaged.
    KvStore store;
    ASSERT_TRUE(store.open(path));
    for (int i = 0; i < 300; ++i) store.setString("UD_KEY_" + std::to_string(i), "value");
  }
  // Opened for reading as well as writing, because writing alone would empty the file first.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  // Skips the first 4096 bytes, where SQLite keeps its file header and schema, so the file still
  // passes for a database at first sight.
  file.seekp(4096);
  file << std::string(4096, 'Z');
}

// One way to spoil the path, with the problem expected from it. plant is a plain function pointer,
// so the lambdas in the table cannot capture anything.
struct UnusableFile {
  const char* what;
  void (*plant)(const std::string& path);
  Kind kind;
};

// ForeignData stands for databases that SQLite reads without trouble but whose tables are not the
// store's; the second such row has a kv table without the kind column.
const UnusableFile kUnusableFiles[] = {
    {"a text file", [](const std::string& p) { writeText(p, "not a database, only some text"); },
     Kind::Damaged},
    {"a store whose pages are damaged", damageStore, Kind::Damaged},
    {"another program's database",
     [](const std::string& p) {
       runSql(p, "CREATE TABLE players (name TEXT); INSERT INTO players VALUES ('a')");
     },
     Kind::ForeignData},
    {"a table named like the store's with other columns",
     [](const std::string& p) { runSql(p, "CREATE TABLE kv (key TEXT PRIMARY KEY, value)"); },
     Kind::ForeignData},
    {"a folder", [](const std::string& p) { fs::create_directories(fs::path(p) / "inside"); },
     Kind::NotAFile},
};

TEST(KvStoreProblem, WhatIsNoStoreIsRefusedNamedAndLeftUntouched) {
  for (const UnusableFile& unusable : kUnusableFiles) {
    SCOPED_TRACE(unusable.what);
    testing::TempDir dir;
    const std::string path = dir.file("store.sqlite");
    unusable.plant(path);
    // Taken before the store touches the path, so a byte changed by open, commit or close shows in
    // the comparison at the end.
    const std::string before = snapshot(path);

    KvStore store;
    EXPECT_FALSE(store.open(path));
    ASSERT_TRUE(store.problem().has_value());
    EXPECT_EQ(store.problem()->kind, unusable.kind) << store.problem()->describe();
    EXPECT_EQ(store.problem()->path, path);
    EXPECT_TRUE(store.problem()->needsNewStore());
    // A refused store still accepts values, but neither commit nor close may write them to the
    // path.
    store.setInt("UD_A_POINT", 5);
    EXPECT_FALSE(store.commit());
    store.close();
    EXPECT_EQ(snapshot(path), before);
  }
}

// SQLite opens its journal files without looking at what they are: a pipe there would let
// the store open and then fail every save. Whatever is no regular file beside the store, or in
// its place, is named before the store opens, and left as it is.
TEST(KvStoreProblem, APipeOrFolderInPlaceOfTheStoreOrItsJournalsIsRefusedAndNamed) {
  struct Plant {
    const char* what;
    bool (*make)(const std::string& path);
    fs::file_type type;
  };
  const Plant plants[] = {
      {"a pipe", file_faults::makePipe, fs::file_type::fifo},
      {"a folder", [](const std::string& p) { return fs::create_directory(p); },
       fs::file_type::directory},
  };
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    for (const Plant& plant : plants) {
      SCOPED_TRACE(std::string(plant.what) + " at store.sqlite" + suffix);
      testing::TempDir dir;
      const std::string path = dir.file("store.sqlite");
      if (*suffix != '\0') {
        KvStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("UD_A_POINT", 5);
      }
      const std::string planted = path + suffix;
      fs::remove(planted);
      ASSERT_TRUE(plant.make(planted));
      const std::string before = *suffix != '\0' ? snapshot(path) : "";

      KvStore store;
      EXPECT_FALSE(store.open(path));
      ASSERT_TRUE(store.problem().has_value());
      EXPECT_EQ(store.problem()->kind, Kind::NotAFile) << store.problem()->describe();
      EXPECT_EQ(store.problem()->path, planted);
      store.close();
      EXPECT_EQ(fs::symlink_status(planted).type(), plant.type);
      if (*suffix != '\0') {
        EXPECT_EQ(snapshot(path), before);
      }
    }
  }
}

TEST(KvStoreProblem, AFileOrFolderThatCannotBeWrittenIsReadOnly) {
  // A read-only folder blocks writing even when the file itself is writable, because SQLite has to
  // create its journal next to the file.
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
    testing::TempDir dir;
    const std::string path = dir.file("store.sqlite");
    {
      KvStore store;
      ASSERT_TRUE(store.open(path));
      store.setInt("UD_A_POINT", 5);
    }
    const fs::path locked = folder ? dir.path() : fs::path(path);
    const fs::perms was = fs::status(locked).permissions();
    // The execute bit stays because a folder without it cannot be entered, and the file inside
    // could not even be looked at.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
      file_faults::PermissionsHold asAnyUser;
      KvStore store;
      EXPECT_FALSE(store.open(path));
      ASSERT_TRUE(store.problem().has_value());
      EXPECT_EQ(store.problem()->kind, Kind::ReadOnly) << store.problem()->describe();
      // The data is intact and only locked, as the 5 read back below shows, so it must not be
      // given up for a new store.
      EXPECT_FALSE(store.problem()->needsNewStore());
    }
    fs::permissions(locked, was);
    KvStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("UD_A_POINT", 0), 5);
  }
}

// Each test starts with 1 committed under UD_A_POINT and then sets 2, so the number in the file
// tells whether a commit got through.
class KvStoreFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(store.open(path));
    store.setInt("UD_A_POINT", 1);
    ASSERT_TRUE(store.commit());
  }

  // Reads through a second store, because the fixture's own would answer with its uncommitted
  // value.
  int savedPoints() {
    KvStore reader;
    EXPECT_TRUE(reader.open(path));
    return reader.getInt("UD_A_POINT", 0);
  }

  testing::TempDir dir;
  // Must stay after dir, which its initialiser uses, and before store, which SetUp opens on it.
  std::string path = dir.file("store.sqlite");
  KvStore store;
};

// Another program in the middle of a write must not hold up the frame.
TEST_F(KvStoreFaultTest, ACommitOnAFileHeldElsewhereGivesUpAtOnceAndSavesLater) {
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything in the file.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.setInt("UD_A_POINT", 2);

  const auto began = std::chrono::steady_clock::now();
  EXPECT_FALSE(store.commit());
  const auto waited = std::chrono::steady_clock::now() - began;
  // A wide bound: what it guards against is the whole second a frame used to wait.
  EXPECT_LT(waited, std::chrono::milliseconds(500));
  ASSERT_TRUE(store.problem().has_value());
  EXPECT_EQ(store.problem()->kind, Kind::Busy) << store.problem()->describe();
  EXPECT_TRUE(store.hasPending());
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 2);

  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // No value is set again: the change kept from the failed commit is what gets written, and
  // success also clears the problem.
  EXPECT_TRUE(store.commit());
  EXPECT_FALSE(store.problem().has_value());
  EXPECT_EQ(savedPoints(), 2);
}

TEST_F(KvStoreFaultTest, ACommitOnAFullDiskFailsAndSavesItsChangesOnceThereIsRoom) {
  store.setInt("UD_A_POINT", 2);
  // 20000 bytes need nearly five pages of 4096, so the commit has to enlarge the file and not
  // merely rewrite a page.
  store.setString("UD_XML_CONTENT", std::string(20000, 'x'));
  {
    file_faults::FullDisk full;
    EXPECT_FALSE(store.commit());
    ASSERT_TRUE(store.problem().has_value());
    EXPECT_EQ(store.problem()->kind, Kind::DiskFull) << store.problem()->describe();
    EXPECT_TRUE(store.hasPending());
  }
  // Still 1: the small change was not saved alone when the large one did not fit.
  EXPECT_EQ(savedPoints(), 1);
  EXPECT_TRUE(store.commit());
  EXPECT_EQ(savedPoints(), 2);
}

}  // namespace
}  // namespace engine
