// A store that cannot be opened at launch never turns into a new game: the player is shown
// what is wrong and where, the file stays as it was, and only the player's choice starts
// anew (the old file kept aside) or tries again. A save that fails during play is told once,
// kept and saved once it can be.
#include "engine/data_folder_lock.h"
#include "engine/device_clock.h"
#include "engine/label.h"
#include "file_faults.h"
#include "launch_fixture.h"
#include "screens/store_problem_scene.h"
#include "state/store_keys.h"
#include "state/store_problem_texts.h"
#include "state/store_saver.h"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Kind = engine::StoreProblem::Kind;

// Lets a test compare the store's place before and after a run. A folder answers with a fixed
// text, because it cannot be read as a stream; for it the comparison tells that a folder still
// stands there.
std::string contentOf(const fs::path& path) {
  if (fs::is_directory(path)) return "a folder";
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class StoreProblemTest : public LaunchTest {
 protected:
  static fs::path storeFile() { return AppDelegate::storePath(); }
  static fs::path dataFolder() { return storeFile().parent_path(); }

  /// What stands in the store's place from now on, while no game runs.
  void plant(void (*planting)(const fs::path& file)) {
    // SetUp has already opened the store, so it is closed before its file is replaced.
    store().close();
    // SQLite keeps its write-ahead log and shared memory in the two companion files; left behind,
    // they would belong to a database that is gone. remove_all is needed because an earlier case
    // may have put a filled folder here.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(storeFile().string() + suffix);
    planting(storeFile());
  }

  std::string labelText(const std::string& name) {
    auto* label = dynamic_cast<engine::Label*>(director().runningScene()->findByName(name));
    return label != nullptr ? label->string() : "(no label " + name + ")";
  }
  // The first label under `node` whose text begins with `start`; "" when there is none.
  static std::string textStartingWith(const engine::Node& node, const std::string& start) {
    for (engine::Node* child : node.children()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      if (label != nullptr && label->string().rfind(start, 0) == 0) return label->string();
      if (std::string found = textStartingWith(*child, start); !found.empty()) return found;
    }
    return "";
  }
  bool shows(const std::string& name) {
    return director().runningScene()->findByName(name) != nullptr;
  }
  engine::Label* saveNotice() {
    engine::Node* notice = director().overlay().findByName(StoreSaver::kNoticeName);
    if (notice == nullptr) return nullptr;
    for (engine::Node* child : notice->children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
  }
  static int loggedLines(const std::string& text) {
    int count = 0;
    for (const std::string& line : engine::LogCapture::lines()) {
      count += line.find(text) != std::string::npos;
    }
    return count;
  }
  static int savedPoints() {
    engine::KvStore reader;
    EXPECT_TRUE(reader.open(storeFile().string()));
    return reader.getInt(StoreKey::kAPoint, -1);
  }
};

// The temporary stream is closed at the end of the statement, so the text is on disk before the
// game starts.
void plantText(const fs::path& file) { std::ofstream(file) << "only a line of text"; }
void plantFolder(const fs::path& file) { fs::create_directories(file / "photos"); }
// A valid SQLite file whose one table belongs to something else: it opens as a database, yet is
// not the game's store.
void plantForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE photos (name TEXT)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// One way to spoil the store's place; the text names the case in a failure message.
struct Unusable {
  const char* what;
  void (*planting)(const fs::path& file);
  Kind kind;
};

const Unusable kUnusable[] = {
    {"a damaged file", plantText, Kind::Damaged},
    {"a folder in its place", plantFolder, Kind::NotAFile},
    {"another program's database", plantForeignDatabase, Kind::ForeignData},
};

// For these cases the player may start anew or quit, but is offered no retry, as trying again
// would meet the same file.
TEST_F(StoreProblemTest, AnUnusableStoreIsShownWithItsPathAndNothingIsPlayedOrWritten) {
  for (const Unusable& unusable : kUnusable) {
    SCOPED_TRACE(unusable.what);
    plant(unusable.planting);
    // Taken after planting and before the launch, then compared after quit(), so that neither
    // opening nor closing may change the file.
    const std::string before = contentOf(storeFile());
    relaunch();
    EXPECT_EQ(screen(), "StoreProblemScene");
    EXPECT_EQ(labelText(StoreProblemScene::kPathName), storeFile().string());
    EXPECT_TRUE(shows(StoreProblemScene::kStartAnewName));
    EXPECT_TRUE(shows(StoreProblemScene::kQuitName));
    EXPECT_FALSE(shows(StoreProblemScene::kRetryName));
    EXPECT_TRUE(logged(storeFile().string()));
    // Three seconds without a touch: the problem screen must not give way to the game by itself.
    run(3);
    EXPECT_EQ(screen(), "StoreProblemScene");
    EXPECT_FALSE(store().has(StoreKey::kGrowPattern)) << "nothing of a new game begins";
    quit();
    EXPECT_EQ(contentOf(storeFile()), before);
  }
}

// What the screen tells the player to press is the button it shows: a read-only folder or a
// busy file offered 新しく始める would have a good save moved aside for nothing.
TEST_F(StoreProblemTest, EachProblemNamesTheWayOnItOffers) {
  struct Case {
    Kind kind;
    bool startsAnew;
  };
  const Case cases[] = {
      {Kind::Damaged, true},   {Kind::ForeignData, true}, {Kind::NotAFile, true},
      {Kind::ReadOnly, false}, {Kind::DiskFull, false},   {Kind::Busy, false},
      {Kind::InUse, false},    {Kind::Failed, false},
  };
  for (const Case& c : cases) {
    engine::StoreProblem problem;
    problem.kind = c.kind;
    problem.path = "/data/UserDefault.sqlite";
    SCOPED_TRACE(problem.describe());
    director().runWithScene(StoreProblemScene::createScene(problem, {}));
    settle();
    const std::string body =
        textStartingWith(*director().runningScene(), StoreProblemText::reason(c.kind));
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(shows(StoreProblemScene::kStartAnewName), c.startsAnew);
    EXPECT_EQ(shows(StoreProblemScene::kRetryName), !c.startsAnew);
    EXPECT_EQ(body.find("「新しく始める」") != std::string::npos, c.startsAnew) << body;
    EXPECT_EQ(body.find("「もう一度」") != std::string::npos, !c.startsAnew) << body;
  }
}

TEST_F(StoreProblemTest, StartingAnewKeepsTheOldFileAsideUnderADatedName) {
  plant(plantText);
  launch();
  // Read before the tap, while the game takes its own time when it renames the file. The clock may
  // pass into the next second in between, so the name for one second later is accepted as well.
  const int64_t shown = engine::DeviceClock::now();
  tap(StoreProblemScene::kStartAnewName);
  EXPECT_EQ(screen(), "SplashScene");
  EXPECT_NE(store().getInt(StoreKey::kGrowPattern, 0), 0);

  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(dataFolder())) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 tests whether the name starts with the prefix.
    if (name.rfind("UserDefault.sqlite.unusable-", 0) == 0) kept.push_back(name);
  }
  ASSERT_EQ(kept.size(), 1u);
  const std::string expected = StoreOpening::setAsideName(AppDelegate::kStoreFileName, shown);
  EXPECT_TRUE(kept[0] == expected ||
              kept[0] == StoreOpening::setAsideName(AppDelegate::kStoreFileName, shown + 1))
      << kept[0];
  EXPECT_EQ(contentOf(dataFolder() / kept[0]), "only a line of text");
  quit();
  // Opened after quit() by a separate store, so the pattern found is in the new file and not just
  // in memory.
  engine::KvStore fresh;
  ASSERT_TRUE(fresh.open(storeFile().string()));
  EXPECT_NE(fresh.getInt(StoreKey::kGrowPattern, 0), 0);
}

// The same instant is 22:13:20 on 14 November 2023 in UTC and, nine hours ahead, 07:13:20 on the
// 15th in Tokyo, so both the day and the hour in the name must follow the zone.
TEST_F(StoreProblemTest, TheDateOfTheKeptFileIsTheDevicesOwn) {
  ASSERT_TRUE(engine::DeviceClock::setTimeZone("Asia/Tokyo"));
  EXPECT_EQ(StoreOpening::setAsideName("UserDefault.sqlite", 1700000000),
            "UserDefault.sqlite.unusable-20231115-071320");
  ASSERT_TRUE(engine::DeviceClock::setTimeZone("UTC"));
  EXPECT_EQ(StoreOpening::setAsideName("UserDefault.sqlite", 1700000000),
            "UserDefault.sqlite.unusable-20231114-221320");
}

TEST_F(StoreProblemTest, EndingTheGameLeavesTheFileAsItWas) {
  plant(plantText);
  launch();
  tap(StoreProblemScene::kQuitName);
  // Asked before quit(), which resets the director.
  EXPECT_TRUE(director().hasEnded());
  quit();
  EXPECT_EQ(contentOf(storeFile()), "only a line of text");
}

// A second game on the same data folder says so; it starts once the first has gone.
TEST_F(StoreProblemTest, AnotherGameOnTheFolderIsToldAndTheGameStartsOnceItHasGone) {
  engine::StoreProblem problem;
  // Holds the folder's lock as a running game would, for as long as the pointer lives.
  auto otherGame = engine::DataFolderLock::take(dataFolder().string(), problem);
  ASSERT_NE(otherGame, nullptr) << problem.describe();
  // A value to recognise the old store by: finding 77 at the end shows that the game opened this
  // file and did not begin a new one.
  store().setInt(StoreKey::kAPoint, 77);
  store().close();
  launch();
  EXPECT_EQ(screen(), "StoreProblemScene");
  EXPECT_TRUE(shows(StoreProblemScene::kRetryName));
  // The store itself is sound here, so setting it aside is not offered; the path shown is the
  // folder's, since that is what is taken.
  EXPECT_FALSE(shows(StoreProblemScene::kStartAnewName));
  EXPECT_EQ(labelText(StoreProblemScene::kPathName), dataFolder().string());

  // The first retry comes while the lock is still held and must end on the same screen; the second
  // follows its release.
  tap(StoreProblemScene::kRetryName);
  EXPECT_EQ(screen(), "StoreProblemScene");
  otherGame.reset();
  tap(StoreProblemScene::kRetryName);
  EXPECT_EQ(screen(), "SplashScene");
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 77);
}

TEST_F(StoreProblemTest, AReadOnlyDataFolderIsToldAndTheGameStartsOnceItCanWrite) {
  store().setInt(StoreKey::kAPoint, 77);
  store().close();
  // Kept so that the folder can be made writable again, for the retry and for its removal in
  // TearDown.
  const fs::perms was = fs::status(dataFolder()).permissions();
  {
    file_faults::PermissionsHold asAnyUser;
    // The folder can still be entered and listed, but no file can be created in it.
    fs::permissions(dataFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    launch();
    EXPECT_EQ(screen(), "StoreProblemScene");
    EXPECT_TRUE(shows(StoreProblemScene::kRetryName));
    fs::permissions(dataFolder(), was);
    tap(StoreProblemScene::kRetryName);
  }
  EXPECT_EQ(screen(), "SplashScene");
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 77);
}

TEST_F(StoreProblemTest, AFullDiskDuringPlayIsToldOnceAndTheChangesAreSavedOnceThereIsRoom) {
  store().setInt(StoreKey::kAPoint, 1);
  launch();
  run(1);
  {
    // The fault lasts until the closing brace, so the frames run inside the block meet it and
    // those after it do not.
    file_faults::FullDisk full;
    store().setInt(StoreKey::kAPoint, 123);
    run(3);
    ASSERT_NE(saveNotice(), nullptr);
    EXPECT_NE(saveNotice()->string().find(StoreProblemText::kNotSaved), std::string::npos);
    EXPECT_NE(saveNotice()->string().find(storeFile().string()), std::string::npos);
    // Three seconds are 180 frames, yet the failure may be logged just once.
    EXPECT_EQ(loggedLines("changes are not saved"), 1);
    EXPECT_TRUE(store().hasPending());
  }
  // The disk has room again, but no frame has been stepped since, so the file must still hold the
  // value from before the launch.
  EXPECT_EQ(savedPoints(), 1);
  run(0.5f);
  ASSERT_NE(saveNotice(), nullptr);
  EXPECT_EQ(saveNotice()->string(), StoreProblemText::kSavedAgain);
  EXPECT_EQ(savedPoints(), 123);
  // The message of success goes away by itself; half a second is added as slack.
  run(StoreSaver::kSavedNoticeSeconds + 0.5f);
  EXPECT_EQ(saveNotice(), nullptr);
}

// Another program holding the file costs the frames almost nothing, and is told only when
// it lasts.
TEST_F(StoreProblemTest, AFileHeldElsewhereNeverStallsTheFramesAndIsToldWhenItLasts) {
  store().setInt(StoreKey::kAPoint, 1);
  launch();
  run(1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(storeFile().c_str(), &holder), SQLITE_OK);
  // Takes SQLite's write lock at once, without waiting for a first write, so the game's commits
  // find the file busy until the rollback.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store().setInt(StoreKey::kAPoint, 5);

  const auto began = std::chrono::steady_clock::now();
  // One retry interval short of the patience: the notice must still be absent after these frames,
  // and the further second then carries the hold past the limit.
  const int untold = (StoreSaver::kBusyPatience - 1) * int(StoreSaver::kRetryFrames);
  for (int frame = 0; frame < untold; ++frame) director().stepFrame(kFrame);
  EXPECT_EQ(saveNotice(), nullptr) << "a moment's hold is not worth a word";
  run(1);
  // A wide bound: each frame used to wait two seconds for the file.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  ASSERT_NE(saveNotice(), nullptr);
  EXPECT_NE(saveNotice()->string().find(StoreProblemText::reason(Kind::Busy)), std::string::npos);

  // Gives up the lock without changing the file, so the 5 found below was written by the game.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  run(0.5f);
  EXPECT_EQ(saveNotice()->string(), StoreProblemText::kSavedAgain);
  EXPECT_EQ(savedPoints(), 5);
}

// Closing the game waits for a held store as long as opening does, and when the changes can
// still not be written the player is told, over the screen, before the game goes: the next
// close ends it anyway, with nothing lost that a later save could have kept.
TEST_F(StoreProblemTest, QuittingWaitsForAHeldStoreAndTellsWhenItStillCannotSave) {
  store().setInt(StoreKey::kAPoint, 1);
  launch();
  run(1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(storeFile().c_str(), &holder), SQLITE_OK);
  const auto hold = [holder] {
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  };
  const auto release = [holder] { sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr); };
  const auto closeWindow = [this] {
    backend().inject({engine::InputEvent::Kind::Quit, 0, {}});
    director().stepFrame(kFrame);
  };

  // Held for a moment longer than a frame's commit waits: the quit waits it out.
  hold();
  store().setInt(StoreKey::kAPoint, 5);
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    release();
  });
  closeWindow();
  releaser.join();
  EXPECT_TRUE(director().hasEnded());
  EXPECT_EQ(savedPoints(), 5);

  // Held for good: the game stays and says so.
  relaunch();
  run(1);
  hold();
  store().setInt(StoreKey::kAPoint, 9);
  const engine::Color4B before = backend().pixelAt({320, 1136 - 95});
  ASSERT_GT(int(before.r) + before.g + before.b, 3 * 150) << "the screen is light there";
  closeWindow();
  EXPECT_FALSE(director().hasEnded());
  ASSERT_NE(saveNotice(), nullptr);
  EXPECT_NE(saveNotice()->string().find(StoreProblemText::kNotSavedAtQuit), std::string::npos);
  EXPECT_NE(saveNotice()->string().find(StoreProblemText::reason(Kind::Busy)), std::string::npos);
  run(0.1f);
  const engine::Color4B shown = backend().pixelAt({320, 1136 - 95});
  EXPECT_LT(int(shown.r) + shown.g + shown.b, 3 * 60) << "the notice is drawn over the screen";
  closeWindow();
  EXPECT_TRUE(director().hasEnded());
  EXPECT_TRUE(logged("ending with changes that were not saved"));
  release();
  sqlite3_close(holder);
  EXPECT_EQ(savedPoints(), 5);
}

}  // namespace
