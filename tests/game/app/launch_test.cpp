/*
 * Launches the whole game on the headless backend, through the fixture, and checks what a launch
 * leaves behind: stored values, search paths, preloaded sounds, bridge calls and the first screen.
 * The tests write to the shared store, call relaunch() to end one run and begin another on the
 * same data folder, and read the store again. Singletons such as the store and the director carry
 * over between those runs, while the audio and purchase services are replaced. Background and
 * foreground events are injected at the backend and take effect with the next stepped frame.
 */
#include "app/preloaded_sounds.h"
#include "app/resource_folders.h"
#include "launch_fixture.h"
#include "state/store_keys.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A missing key gives an empty string, so an array that was not created differs from one filled
// with zeros.
std::string hexOf(const char* key) {
  std::string hex;
  for (uint8_t byte : engine::KvStore::shared().getBytes(key).value_or(std::vector<uint8_t>{})) {
    // Two digits and the terminator; a byte never needs more.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return hex;
}

// Two hex digits stand for a byte, so zeros(80) is 160 characters long.
std::string zeros(int bytes) { return std::string(2 * bytes, '0'); }

// Fifteen empty records: slot i holds slot index i, character i, seed type 1, all else 0.
std::string defaultSlotsHex() {
  std::string hex;
  for (int slot = 0; slot < 15; ++slot) {
    // 56 hex digits, which are 28 bytes, and the terminator. Fifteen such records make the 420
    // bytes of the whole array; slot 10 begins with "0a".
    char record[57];
    std::snprintf(record, sizeof record,
                  "%02x000000%02x0000000000000001000000000000000000000000000000", slot, slot);
    hex += record;
  }
  return hex;
}

// The order matters to ElementsAre below: wallpapers first, the four collections, then the slots.
std::vector<std::string> storedArrays() {
  return {hexOf(StoreKey::kWallpapersStatus),  hexOf(StoreKey::kCollectionStatus1),
          hexOf(StoreKey::kCollectionStatus2), hexOf(StoreKey::kCollectionStatus3),
          hexOf(StoreKey::kCollectionStatus4), hexOf(StoreKey::kFryerSlotInfo)};
}

TEST_F(LaunchTest, FirstLaunchDrawsTheGrowPatternAndCreatesTheArraysAndTheSecondKeepsThem) {
  launch();
  const int pattern = store().getInt(StoreKey::kGrowPattern, 0);
  EXPECT_GE(pattern, 1);
  EXPECT_LE(pattern, 3);
  EXPECT_THAT(storedArrays(), ElementsAre(zeros(80), zeros(88), zeros(88), zeros(88), zeros(88),
                                          defaultSlotsHex()));

  // What the player changed in between survives the next launch untouched.
  store().setBytes(StoreKey::kWallpapersStatus, std::vector<uint8_t>(80, 1));
  // 420 is 15 records of 28 bytes. The length must be right, as an array of another length is
  // created anew at launch.
  store().setBytes(StoreKey::kFryerSlotInfo, std::vector<uint8_t>(420, 2));
  const std::vector<std::string> before = storedArrays();
  // A new draw could repeat the old number by chance, so several seeds are tried.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    engine::seedSharedRandom(seed);
    relaunch();
    EXPECT_EQ(store().getInt(StoreKey::kGrowPattern, 0), pattern);
    EXPECT_EQ(storedArrays(), before);
  }
}

TEST_F(LaunchTest, GrowPatternIsDrawnFromOneToThree) {
  // Indexed by the pattern itself, so entry 0 stays unused; the two ASSERTs keep the index in
  // range.
  std::vector<int> seen(4, 0);
  for (uint32_t seed = 0; seed < 60; ++seed) {
    // A stored pattern is kept at launch, so without this removal no later pass would draw again.
    store().remove(StoreKey::kGrowPattern);
    engine::seedSharedRandom(seed);
    relaunch();
    const int pattern = store().getInt(StoreKey::kGrowPattern, 0);
    ASSERT_GE(pattern, 1);
    ASSERT_LE(pattern, 3);
    ++seen[pattern];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

// One array is a byte short (87 for 88), the other holds one record instead of fifteen. Both come
// back with their default content, so the ones written here are neither padded nor kept.
TEST_F(LaunchTest, ArraysOfTheWrongLengthAreCreatedAgain) {
  launch();
  store().setBytes(StoreKey::kCollectionStatus3, std::vector<uint8_t>(87, 1));
  store().setBytes(StoreKey::kFryerSlotInfo, std::vector<uint8_t>(28, 1));
  relaunch();
  EXPECT_EQ(hexOf(StoreKey::kCollectionStatus3), zeros(88));
  EXPECT_EQ(hexOf(StoreKey::kFryerSlotInfo), defaultSlotsHex());
}

TEST_F(LaunchTest, StoreIsCommittedAtEveryFrameEnd) {
  launch();
  store().setInt(StoreKey::kAPoint, 22);
  // Rounds to exactly one frame.
  run(kFrame);
  EXPECT_FALSE(store().hasPending());
  // A crash now loses nothing written before the frame ended.
  store().setInt(StoreKey::kAPoint, 44);
  // Has to come before relaunch(), whose orderly quit would otherwise save the 44.
  store().discardPending();
  relaunch();
  EXPECT_EQ(store().getInt(StoreKey::kAPoint, 0), 22);
}

TEST_F(LaunchTest, PreparesFoldersSoundsAdsAndPurchasesInOrder) {
  launch();
  EXPECT_EQ(director().designSize(), AppDelegate::kDesignSize);
  EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60.0);
  EXPECT_THAT(engine::FileUtils::instance().searchPaths(), ElementsAreArray(kResourceFolders));
  EXPECT_NE(engine::FileUtils::instance().fullPathForFilename("click.wav"), "");

  // Filtering by kind keeps the order of the calls, so the comparisons below check the order of
  // preloading too.
  std::vector<std::string> music, effects;
  for (const engine::AudioCall& call : audio().calls()) {
    if (call.kind == engine::AudioCall::Kind::PreloadMusic) music.push_back(call.file);
    if (call.kind == engine::AudioCall::Kind::PreloadEffect) effects.push_back(call.file);
  }
  EXPECT_THAT(music, ElementsAreArray(kPreloadedMusic));
  EXPECT_THAT(effects, ElementsAreArray(kPreloadedEffects));

  // The start-up code, then the splash screen's two.
  EXPECT_THAT(bridgeCalls(), ElementsAre("setAd -2", "setAd -1", "setAd -2"));
  EXPECT_TRUE(purchases().isInitialized());
  // screen() may step frames until a transition is over, so the bridge calls are compared before
  // it is asked.
  EXPECT_EQ(screen(), "SplashScene");

  // The search paths live in a singleton that outlasts the run; a second launch must not append
  // the folders again.
  relaunch();
  EXPECT_THAT(engine::FileUtils::instance().searchPaths(), ElementsAreArray(kResourceFolders));
}

TEST_F(LaunchTest, StoredVolumeAtLaunchAndAfterEveryReturnSilenceInTheBackground) {
  launch();
  EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
  store().setFloat(StoreKey::kVolume, 0.4f);
  // The relaunch installs a new audio object, so the 0.4 read from it was set by this launch.
  relaunch();
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.4f);

  int broadcasts = 0;
  director().eventDispatcher().addCustomEventListener(
      "custom_event_EnterForeground", [&](const engine::CustomEvent&) { ++broadcasts; });
  // The second round shows that the silence of the first did not replace the stored volume, and
  // that a return broadcasts once.
  for (int round = 1; round <= 2; ++round) {
    sendToBackground();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.0f);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_FALSE(store().hasPending());
    bringToForeground();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.4f);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(broadcasts, round);
  }
}

TEST_F(LaunchTest, FrameLoopStandsStillInTheBackground) {
  launch();
  sendToBackground();
  // 600 frame steps, far more than the 120 that lead on to the next screen after the return.
  run(10);
  EXPECT_EQ(screen(), "SplashScene");
  bringToForeground();
  run(2.0f);
  EXPECT_EQ(screen(), "ConnectScene");
}

}  // namespace
