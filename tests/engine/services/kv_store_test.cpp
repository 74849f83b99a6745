/*
 * Exercises KvStore on a real SQLite file in a temporary folder. Setters change an in-memory view
 * that getters see at once, commit writes the pending changes as one transaction, and
 * discardPending drops them. Most tests set values, commit, then call reopen so that the reads
 * come from the file and not from memory. Where the file must hold something the store would not
 * write itself, execOnFile changes it through a second connection. The last two tests cover files
 * that cannot be opened.
 */
#include "engine/kv_store.h"

#include "engine/log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Member order matters: path is made from dir, and store comes last so that it is destroyed while
// its folder still exists.
class KvStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store.open(path)); }

  // close() commits whatever is pending, so a test that wants to prove that commit() itself saved
  // something must check its result before calling this.
  void reopen() {
    store.close();
    ASSERT_TRUE(store.open(path));
  }

  /// Runs SQL on the store file through a connection of its own.
  void execOnFile(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // SQLite allocates the message, so it has to be released with sqlite3_free, which accepts the
    // null left after a success.
    sqlite3_free(error);
    sqlite3_close(db);
  }

  testing::TempDir dir;
  std::string path = dir.file("store.sqlite");
  KvStore store;
};

TEST_F(KvStoreTest, ValuesOfEveryKindSurviveReopenExactly) {
  struct FloatCase {
    const char* key;
    float value;
  };
  // Values that a detour through text, double or integer could change: negative zero, the smallest
  // denormal, the largest float and an infinity. F_WHOLE has an integral value but must stay a
  // float and not come back as an int.
  const FloatCase floats[] = {{"F_ZERO", 0.0f},
                              {"F_NEG_ZERO", -0.0f},
                              {"F_VOLUME", 0.4f},
                              {"F_TINY", std::numeric_limits<float>::denorm_min()},
                              {"F_MAX", std::numeric_limits<float>::max()},
                              {"F_INF", -std::numeric_limits<float>::infinity()},
                              {"F_WHOLE", 3.0f}};
  for (const auto& c : floats) store.setFloat(c.key, c.value);
  // Kept out of the table because its check is isnan and not a comparison of bits. SQLite has no
  // NaN of its own and stores NULL when one is bound, so this value needs care on the way through
  // the file.
  store.setFloat("F_NAN", std::numeric_limits<float>::quiet_NaN());
  store.setDouble("D_THIRD", 1.0 / 3.0);
  store.setDouble("D_WHOLE", 1700000000.0);
  store.setBool("B_TRUE", true);
  store.setBool("B_FALSE", false);
  store.setInt("I_MIN", std::numeric_limits<int32_t>::min());
  store.setInt("I_MAX", std::numeric_limits<int32_t>::max());
  store.setInt("I_ZERO", 0);
  // The explicit length keeps the NUL and the "b"; without it the string would end after "a".
  const std::string withNul("a\0b", 3);
  store.setString("S_EMPTY", "");
  store.setString("S_NUL", withNul);
  store.setString("S_JAPANESE", "壁紙プレゼント！");
  // Text that looks like a number: a column with numeric affinity would turn it into an integer.
  store.setString("S_LONG_TEXT", "-1700000000");
  ASSERT_TRUE(store.commit());
  reopen();

  for (const auto& c : floats) {
    const float read = store.getFloat(c.key, 99.0f);
    // Compares bits because == treats 0.0 and -0.0 as equal. The default of 99 is none of the
    // stored values, so a missing key cannot pass.
    EXPECT_EQ(std::memcmp(&read, &c.value, sizeof read), 0) << c.key;
  }
  EXPECT_TRUE(std::isnan(store.getFloat("F_NAN", 1.0f)));
  EXPECT_EQ(store.getDouble("D_THIRD", 0), 1.0 / 3.0);
  EXPECT_EQ(store.kindOf("D_WHOLE"), KvStore::Kind::Double);
  EXPECT_EQ(store.kindOf("F_WHOLE"), KvStore::Kind::Float);
  EXPECT_TRUE(store.getBool("B_TRUE", false));
  EXPECT_FALSE(store.getBool("B_FALSE", true));
  EXPECT_EQ(store.getInt("I_MIN", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store.getInt("I_MAX", 0), std::numeric_limits<int32_t>::max());
  // A stored 0 and a stored empty string are values, not absences; the defaults passed below
  // differ from them so that a fallback would show.
  EXPECT_TRUE(store.has("I_ZERO"));
  EXPECT_EQ(store.getInt("I_ZERO", 7), 0);
  EXPECT_TRUE(store.has("S_EMPTY"));
  EXPECT_EQ(store.getString("S_EMPTY", "default"), "");
  EXPECT_EQ(store.getString("S_NUL", ""), withNul);
  EXPECT_EQ(store.getString("S_JAPANESE", ""), "壁紙プレゼント！");
  EXPECT_EQ(store.getString("S_LONG_TEXT", ""), "-1700000000");
}

// Another program may have written numbers the kinds cannot hold: the nearest one in range is
// read, never one wrapped round to the other sign.
TEST_F(KvStoreTest, StoredNumbersBeyondTheirKindAreClamped) {
  // Written behind the store's back, with kind 1 for the rows read as int and 2 for those read as
  // float. 2147483648 is one more than an int32 can hold and would wrap to -2147483648; 1e300 is
  // far above the largest float, about 3.4e38.
  execOnFile(
      "INSERT INTO kv (key, kind, value) VALUES ('I_HUGE', 1, 9223372036854775807), "
      "('I_JUST_OVER', 1, 2147483648), ('I_TINY', 1, -9223372036854775808), "
      "('I_MAX', 1, 2147483647), ('F_HUGE', 2, 1e300), ('F_TINY', 2, -1e300)");
  // Taken before reopen, so a warning counts whether it is logged while the file is loaded or when
  // the value is read.
  const uint64_t from = LogCapture::nextSequence();
  reopen();
  EXPECT_EQ(store.getInt("I_HUGE", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.getInt("I_JUST_OVER", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.getInt("I_TINY", 0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(store.getInt("I_MAX", 0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(store.getFloat("F_HUGE", 0), std::numeric_limits<float>::max());
  EXPECT_EQ(store.getFloat("F_TINY", 0), -std::numeric_limits<float>::max());
  const auto lines = LogCapture::linesSince(from);
  // Five of the six rows are out of range; I_MAX is exactly the largest int32 and must not be
  // reported.
  EXPECT_EQ(std::count_if(
                lines.begin(), lines.end(),
                [](const std::string& line) { return line.find("beyond") != std::string::npos; }),
            5);
}

TEST_F(KvStoreTest, BlobsSurviveReopenByteForByte) {
  Bytes slots(420);
  // The counter is a byte and wraps after 255, so slots[256] is 0 again and slots[419] is 163.
  // Every byte value therefore occurs in the blob.
  std::iota(slots.begin(), slots.end(), uint8_t{0});
  // Zeros at the start, middle and end would be lost if a blob were handled as a C string, and the
  // last case is 1 MiB long.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"UD_EMPTY", {}},
      {"UD_ZEROS", Bytes(80, 0)},
      {"UD_ONE_ZERO", {0}},
      {"UD_SLOTS", slots},
      {"UD_HIGH", {0xff, 0x00, 0x80, 0x7f, 0x00}},
      {"UD_LARGE", Bytes(1 << 20, 0xa5)},
  };
  for (const auto& [key, bytes] : cases) store.setBytes(key, bytes);
  ASSERT_TRUE(store.commit());
  reopen();
  for (const auto& [key, bytes] : cases) {
    const auto read = store.getBytes(key);
    // An empty blob must come back as a present, empty value; only a key that was never written
    // gives nullopt, as the last check shows.
    ASSERT_TRUE(read.has_value()) << key;
    EXPECT_EQ(*read, bytes) << key;
    EXPECT_EQ(store.kindOf(key), KvStore::Kind::Bytes) << key;
  }
  EXPECT_FALSE(store.getBytes("UD_NEVER_WRITTEN").has_value());
}

TEST_F(KvStoreTest, ReadingAnotherKindGivesTheDefaultAndLogsOncePerKey) {
  store.setInt("UD_A_POINT", 22);
  store.setString("UD_LAST_LOGIN_DATE", "2023-11-15");
  const uint64_t from = LogCapture::nextSequence();

  EXPECT_FALSE(store.getBool("UD_A_POINT", false));
  EXPECT_FALSE(store.getBool("UD_A_POINT", false));
  EXPECT_EQ(store.getFloat("UD_A_POINT", 1.5f), 1.5f);
  EXPECT_EQ(store.getString("UD_A_POINT", "x"), "x");
  EXPECT_FALSE(store.getBytes("UD_A_POINT").has_value());
  EXPECT_EQ(store.getInt("UD_LAST_LOGIN_DATE", -1), -1);
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 22) << "the stored value is untouched";

  const auto lines = LogCapture::linesSince(from);
  const auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("UD_A_POINT is stored as int, read as bool"), 1);
  // Five reads asked UD_A_POINT for the wrong kind, two of them for bool. The repeat is silent,
  // which leaves one line each for bool, float, string and bytes: the log is limited per key and
  // kind asked for, not per key alone.
  EXPECT_EQ(count("UD_A_POINT is stored as int"), 4);
  EXPECT_EQ(count("UD_LAST_LOGIN_DATE is stored as string, read as int"), 1);
}

TEST_F(KvStoreTest, SettingAnotherKindReplacesTheValue) {
  store.setString("UD_X", "12");
  // Both writes are pending together, so only the later kind and value may reach the file.
  store.setInt("UD_X", 12);
  ASSERT_TRUE(store.commit());
  reopen();
  EXPECT_EQ(store.kindOf("UD_X"), KvStore::Kind::Int);
  EXPECT_EQ(store.getInt("UD_X", 0), 12);
}

TEST_F(KvStoreTest, UncommittedChangesReachNeitherTheFileNorSurviveDiscard) {
  store.setInt("UD_A_POINT", 100);
  store.setString("UD_GONE", "kept");
  ASSERT_TRUE(store.commit());

  // One overwrite, one removal and one new key, so that discardPending has each sort of change to
  // undo.
  store.setInt("UD_A_POINT", 122);
  store.remove("UD_GONE");
  store.setBytes("UD_NEW", Bytes{1, 2, 3});
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 122) << "reads see the change at once";
  EXPECT_FALSE(store.has("UD_GONE"));
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"UD_A_POINT", "UD_NEW"}));

  store.discardPending();
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 100);
  EXPECT_EQ(store.getString("UD_GONE", ""), "kept");
  EXPECT_FALSE(store.has("UD_NEW"));
  // Closing commits what is pending, so any change that discardPending had left behind would be
  // written here and show up below.
  reopen();
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 100);
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"UD_A_POINT", "UD_GONE"}));
}

TEST_F(KvStoreTest, RemovalIsCommittedLikeAnyChange) {
  store.setBytes("UD_FRYER_SLOT_INFO", Bytes(420, 1));
  ASSERT_TRUE(store.commit());
  // The value was committed first, so this has to delete a row that is in the file and not merely
  // cancel a pending write.
  store.remove("UD_FRYER_SLOT_INFO");
  ASSERT_TRUE(store.commit());
  reopen();
  EXPECT_FALSE(store.has("UD_FRYER_SLOT_INFO"));
  EXPECT_FALSE(store.kindOf("UD_FRYER_SLOT_INFO").has_value());
}

TEST_F(KvStoreTest, CloseCommitsWhatIsPending) {
  store.setInt("UD_GROW_PATTERN", 2);
  store.close();
  KvStore other;
  ASSERT_TRUE(other.open(path));
  EXPECT_EQ(other.getInt("UD_GROW_PATTERN", 0), 2);
}

// A commit is one transaction: when any write in it fails, none of it reaches the file, and
// the changes wait in memory for the next commit instead of being lost.
TEST_F(KvStoreTest, AFailedCommitWritesNothingAndKeepsTheChanges) {
  store.setInt("UD_A_POINT", 1);
  ASSERT_TRUE(store.commit());
  // The trigger is stored in the database file, so it also acts on the store's own connection and
  // makes the insert of this one key fail.
  execOnFile(
      "CREATE TRIGGER poison BEFORE INSERT ON kv WHEN NEW.key = 'UD_POISON' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");

  store.setInt("UD_A_POINT", 2);  // sorts before the refused key: written first
  store.setInt("UD_POISON", 1);
  store.setInt("UD_Z_AFTER", 3);
  EXPECT_FALSE(store.commit());
  EXPECT_TRUE(store.hasPending());

  // A second store sees only what is in the file. UD_A_POINT is still 1 there although its write
  // came before the refused one, so that write was rolled back.
  KvStore reader;
  ASSERT_TRUE(reader.open(path));
  EXPECT_EQ(reader.getInt("UD_A_POINT", 0), 1);
  EXPECT_FALSE(reader.has("UD_Z_AFTER"));
  reader.close();

  execOnFile("DROP TRIGGER poison");
  // Nothing is set again: the three values come from the changes kept after the failed commit.
  EXPECT_TRUE(store.commit());
  EXPECT_FALSE(store.hasPending());
  reopen();
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 2);
  EXPECT_EQ(store.getInt("UD_POISON", 0), 1);
  EXPECT_EQ(store.getInt("UD_Z_AFTER", 0), 3);
}

// The browser's storage is written after each commit that changed the file, never otherwise.
TEST_F(KvStoreTest, CommitListenerHearsOnlyCommitsThatWrote) {
  int heard = 0;
  store.setCommitListener([&heard] { ++heard; });
  EXPECT_TRUE(store.commit());  // nothing pending
  EXPECT_EQ(heard, 0);
  store.setInt("UD_A_POINT", 5);
  EXPECT_TRUE(store.commit());
  EXPECT_EQ(heard, 1);

  execOnFile(
      "CREATE TRIGGER poison BEFORE INSERT ON kv WHEN NEW.key = 'UD_POISON' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  store.setInt("UD_POISON", 1);
  EXPECT_FALSE(store.commit());
  EXPECT_EQ(heard, 1);
  // `heard` is a local and the store outlives the test body with UD_POISON still pending, so the
  // listener is taken off before its reference dangles.
  store.setCommitListener(nullptr);
}

// A browser's storage behind the file takes its writes later and may refuse them: until it
// has taken them again, every commit says the changes are not kept, and they stay in the file.
TEST_F(KvStoreTest, CommitFailsWhileTheStorageBehindTheFileHasNotTakenIt) {
  std::optional<StoreProblem> behind =
      StoreProblem{StoreProblem::Kind::DiskFull, path, "quota exceeded"};
  // The check returns the problem of the storage behind the file, or nullopt once that storage has
  // taken the data. It reads `behind` by reference, so the reset further down changes its answer.
  store.setBackingCheck([&behind] { return behind; });
  store.setInt("UD_A_POINT", 7);
  EXPECT_FALSE(store.commit());
  ASSERT_TRUE(store.problem());
  EXPECT_EQ(store.problem()->kind, StoreProblem::Kind::DiskFull);
  // A failed commit can thus mean two things: here the file has the change and only the storage
  // behind it lags, whereas after a failed write hasPending() stays true.
  EXPECT_FALSE(store.hasPending()) << "the change is in the file";
  EXPECT_FALSE(store.commit()) << "nothing pending, and still not taken";

  behind.reset();
  // Nothing is pending any more, yet this commit asks the check again and clears the problem.
  EXPECT_TRUE(store.commit());
  EXPECT_FALSE(store.problem());
  // Taken off before reopen and before the local it refers to goes.
  store.setBackingCheck(nullptr);
  reopen();
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 7);
}

TEST(KvStoreFile, ANonStoreFileIsRefusedAndLeftAlone) {
  testing::TempDir dir;
  const std::string path = dir.file("not_a_store");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // The file needs some content, because SQLite accepts an empty file as a new database.
    std::fputs("this is not a database, it is a plain text file of some length....", f);
    std::fclose(f);
  }
  const auto sizeBefore = std::filesystem::file_size(path);
  KvStore store;
  EXPECT_FALSE(store.open(path));
  EXPECT_FALSE(store.isOpen());
  // A store that failed to open still takes and returns values, so the caller can go on running;
  // only commit() reveals that nothing is kept.
  store.setInt("UD_A_POINT", 5);
  EXPECT_EQ(store.getInt("UD_A_POINT", 0), 5) << "works in memory";
  EXPECT_FALSE(store.commit()) << "nothing was saved, and it says so";
  EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
}

TEST(KvStoreFile, OpeningAFolderThatDoesNotExistFails) {
  KvStore store;
  // SQLite creates a missing file but not a missing folder, so this open has nowhere to put the
  // store.
  EXPECT_FALSE(store.open("/nonexistent-folder/for/sure/store.sqlite"));
  EXPECT_FALSE(store.isOpen());
}

}  // namespace
}  // namespace engine
