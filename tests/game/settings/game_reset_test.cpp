#include "app/app_delegate.h"
#include "settings/reset_questions.h"
#include "settings/setting.h"
#include "settings_fixture.h"
#include "state/key_catalogue.h"

#include <chrono>
#include <csignal>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using Snapshot = StoreSnapshot;

// A game well under way: every catalogue key holds something other than its reset value.
void storePlayedGame(engine::KvStore& kv) {
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    const std::string key(entry.key);
    switch (entry.kind) {
      case StoredKind::Boolean:
        kv.setBool(key, !std::get<bool>(entry.absent));
        break;
      case StoredKind::Integer:
        kv.setInt(key, 7);
        break;
      case StoredKind::Float:
        kv.setFloat(key, 0.25f);
        break;
      case StoredKind::String:
        kv.setString(key, "played");
        break;
      case StoredKind::LongText:
        kv.setString(key, "1700001234");
        break;
      case StoredKind::Bytes:
        kv.setBytes(key, std::vector<uint8_t>(key == StoreKey::kFryerSlotInfo ? 420 : 80, 1));
        break;
    }
  }
  kv.setBytes(StoreKey::kWallpapersStatus, std::vector<uint8_t>(80, 2));
  for (const char* key : StoreKey::kCollectionStatus) {
    kv.setBytes(key, std::vector<uint8_t>(88, 1));
  }
}

std::string hexZeros(std::size_t bytes) { return std::string(bytes * 2, '0'); }

// What the full reset leaves, key by key, written out here rather than taken from the
// catalogue: the starting values, and the clock anchors, notification moment, ticker text and
// credited orders of the game before.
Snapshot resetStateOf(const Snapshot& before) {
  Snapshot reset = {
      {"UD_AGREE_USER", "false"},
      {"UD_AGREE_WALL", "0"},
      {"UD_NEWS_META", "'empty'"},
      {"UD_A_HISTORY", "0"},
      {"UD_COLLECTION", "0"},
      {"UD_HIGHSCORE_1", "0"},
      {"UD_HIGHSCORE_2", "0"},
      {"UD_A_POINT", "0"},
      {"UD_WALLPAPERS_STATUS", hexZeros(80)},
      {"UD_COLLECTION_STATUS_1", hexZeros(88)},
      {"UD_COLLECTION_STATUS_2", hexZeros(88)},
      {"UD_COLLECTION_STATUS_3", hexZeros(88)},
      {"UD_COLLECTION_STATUS_4", hexZeros(88)},
      {"UD_VOLUME", std::to_string(1.0f)},
      {"UD_VIBRATE", "true"},
      {"UD_NOTIFY_ON", "true"},
      {"UD_SOUND_ON", "true"},
      {"UD_DIALOG_SPEEDUP_20", "1"},
      {"UD_AMERICAN", "0"},
      {"UD_MINI_GAME1_STATUS", "0"},
      {"UD_MINI_GAME2_STATUS", "0"},
      {"UD_FIRST_BUY_IN_SHOP", "0"},
      {"UD_GAME1_PLAYED", "0"},
      {"UD_GAME2_PLAYED", "0"},
      {"UD_OFFICIAL_PAGE_OPENED", "0"},
      {"UD_STAFFLIST_OPENED", "0"},
      {"UD_FRYER_GUIDE_DONE", "0"},
      {"UD_CHECK_CURRENT_FRYDLE_UNLOCK_WP", "0"},
      {"UD_CHECK_CURRENT_COLLECTION_UNLOCK_WP", "0"},
      {"UD_CHECK_CURRENT_FRYDLE_UNLOCK_REWARD", "0"},
      {"UD_CHECK_CURRENT_COLLECTION_UNLOCK_REWARD", "0"},
      {"UD_CHECK_CURRENT_COLLECTION_SHOW_BIG_ALERT", "0"},
      {"UD_LAST_LOGIN_DATE", "''"},
      {"UD_COUNT_NUM_LOGIN", "0"},
      {"UD_SERVER_BOOST_START_TIME", "'0'"},
      {"UD_SPEED_UP", "1"},
      {"UD_FRYER_SLOT_INFO", hexOf(SlotRecords::encode(SlotRecords::initialSlots()))},
  };
  for (const char* kept :
       {"UD_LOCAL_ANCHOR_DATE", "UD_SERVER_ANCHOR_DATE", "UD_TRIGGER_TIME_NOTIFICATION",
        "UD_XML_CONTENT", "UD_CREDITED_ORDERS"}) {
    reset[kept] = before.at(kept);
  }
  return reset;
}

// The grow pattern is drawn again, 1-3; the rest must match `expected` exactly.
::testing::AssertionResult holdsResetState(const Snapshot& found, const Snapshot& expected) {
  Snapshot rest = found;
  const auto pattern = rest.find("UD_GROW_PATTERN");
  if (pattern == rest.end()) return ::testing::AssertionFailure() << "no grow pattern";
  if (pattern->second != "1" && pattern->second != "2" && pattern->second != "3") {
    return ::testing::AssertionFailure() << "grow pattern " << pattern->second;
  }
  rest.erase(pattern);
  for (const auto& [key, value] : expected) {
    const auto it = rest.find(key);
    if (it == rest.end()) return ::testing::AssertionFailure() << key << " is missing";
    if (it->second != value) {
      return ::testing::AssertionFailure() << key << " is " << it->second << ", not " << value;
    }
  }
  if (rest.size() != expected.size()) {
    return ::testing::AssertionFailure() << rest.size() - expected.size() << " keys too many";
  }
  return ::testing::AssertionSuccess();
}

// What another process would find in the store file now: only what was committed.
Snapshot committedState() {
  engine::KvStore reader;
  EXPECT_TRUE(reader.open(AppDelegate::storePath()));
  Snapshot found = snapshotOf(reader);
  reader.close();
  return found;
}

class GameResetTest : public SettingsTest {
 protected:
  void launchToPlayedSettings() {
    storePlayedGame(store());
    store().setInt(StoreKey::kGrowPattern, 2);
    ASSERT_TRUE(store().commit());
    played_ = snapshotOf(store());
    launchTo(ScreenName::kSetting);
    ASSERT_EQ(snapshotOf(store()), played_) << "launch changed the played game";
  }

  Snapshot played_;
};

TEST_F(GameResetTest, PutsBackEveryKeyOfTheCatalogueInTheConfirmingFrame) {
  launchToPlayedSettings();
  audio().setMusicVolume(0.3f);
  audio().playMusic("title.wav", true);
  tap(Setting::kGameResetName);
  audio().clearCalls();
  pressDialog(ResetQuestions::kGameResetTag, 0);

  const Snapshot expected = resetStateOf(played_);
  EXPECT_TRUE(holdsResetState(snapshotOf(store()), expected));
  EXPECT_TRUE(holdsResetState(committedState(), expected));
  EXPECT_FALSE(store().hasPending());
  EXPECT_EQ(bridgeCount("clearAllNotification"), 1);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"click.wav"});
  EXPECT_EQ(audio().currentMusic(), "");
  // The stored volume is back to 1.0; what the player hears stays until it is applied.
  EXPECT_NEAR(audio().musicVolume(), 0.3f, 1e-6);

  EXPECT_EQ(screen(), "SplashScene");
  run(3.1f);
  EXPECT_EQ(screen(), "AgreeScene");
}

// A crash can come between any two frames: the file must then hold the whole game as it was,
// or the whole reset, never part of each.
TEST_F(GameResetTest, CommittedStateIsTheOldOrTheResetGameAtEveryFrame) {
  launchToPlayedSettings();
  tap(Setting::kGameResetName);
  EXPECT_EQ(committedState(), played_);
  const engine::Node& confirm =
      *AlertDialog::find(screenNode(), ResetQuestions::kGameResetTag)->button(0);
  const engine::Vec2 centre = confirm.convertToWorldSpace(
      {confirm.contentSize().width / 2, confirm.contentSize().height / 2});

  std::vector<Snapshot> frames;
  touch(engine::InputEvent::Kind::TouchBegan, centre);
  frames.push_back(committedState());
  touch(engine::InputEvent::Kind::TouchEnded, centre);
  frames.push_back(committedState());
  for (int frame = 0; frame < 60; ++frame) {
    director().stepFrame(kFrame);
    frames.push_back(committedState());
  }

  const Snapshot expected = resetStateOf(played_);
  EXPECT_EQ(frames.front(), played_);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_TRUE(holdsResetState(frames[i], expected)) << "frame " << i;
  }
}

TEST_F(GameResetTest, AfterTheResetTheTermsAndTheConsentComeAgain) {
  launchToPlayedSettings();
  tap(Setting::kGameResetName);
  pressDialog(ResetQuestions::kGameResetTag, 0);
  relaunch();
  run(4.0f);
  ASSERT_EQ(screen(), "AgreeScene");
  tap("agree_button");
  EXPECT_EQ(screen(), "ConfigScene");
}

// The reset and its commit in a process of their own, killed after a growing delay: however
// far the commit had gone, the file reopens as the whole old game or the whole reset.
class KilledResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("fryer_kill_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    engine::LogCapture::setEchoToStderr(false);
  }
  void TearDown() override {
    engine::KvStore::shared().close();
    std::filesystem::remove_all(folder_);
  }

  std::string storeFile(int run) const {
    return (folder_ / ("store_" + std::to_string(run) + ".sqlite")).string();
  }

  // The store file `file` with a game well under way, committed; what it holds.
  static Snapshot preparePlayedGame(const std::string& file) {
    engine::KvStore& kv = engine::KvStore::shared();
    EXPECT_TRUE(kv.open(file));
    storePlayedGame(kv);
    EXPECT_TRUE(kv.commit());
    Snapshot played = snapshotOf(kv);
    kv.close();
    return played;
  }
  // A process that opens `file`, resets the game and commits, as the confirming frame does.
  static pid_t startReset(const std::string& file) {
    const pid_t child = ::fork();
    if (child == 0) {
      engine::KvStore::shared().open(file);
      Utils::resetGameState();
      engine::KvStore::shared().commit();
      ::_exit(0);
    }
    EXPECT_GT(child, 0);
    return child;
  }
  static Snapshot openedState(const std::string& file) {
    engine::KvStore reader;
    EXPECT_TRUE(reader.open(file));
    Snapshot found = snapshotOf(reader);
    reader.close();
    return found;
  }

  std::filesystem::path folder_;
};

TEST_F(KilledResetTest, StoreHoldsTheOldOrTheResetGameWhereverTheKillFalls) {
  constexpr int kRuns = 60;
  // An unkilled run first: the kills then fall evenly over the time one takes, and past it.
  const Snapshot played = preparePlayedGame(storeFile(kRuns));
  const auto started = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(startReset(storeFile(kRuns)), &status, 0);
  const auto unkilled = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  ASSERT_TRUE(holdsResetState(openedState(storeFile(kRuns)), resetStateOf(played)));

  int old = 0;
  for (int run = 0; run < kRuns; ++run) {
    const std::string file = storeFile(run);
    ASSERT_EQ(preparePlayedGame(file), played);
    const pid_t child = startReset(file);
    std::this_thread::sleep_for(unkilled * 6 / 5 * run / kRuns);
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);

    const Snapshot found = openedState(file);
    if (found == played) {
      ++old;
    } else {
      EXPECT_TRUE(holdsResetState(found, resetStateOf(played))) << "run " << run;
    }
  }
  RecordProperty("kills_before_the_commit", old);
}

}  // namespace
