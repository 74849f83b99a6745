// Thousands of random moves through the whole game, from a fresh store with the maker's
// server up. FRYER_MONKEY_SEED=N plays another game, FRYER_MONKEY_MOVES=N a longer or shorter
// one, FRYER_MONKEY_LOG=1 prints the game's log; a run that fails (or any run, with
// FRYER_MONKEY_KEEP_TRAIL=1) leaves its moves as a scenario, monkey_trail_SEED.scn, beside the
// test.
#include "monkey.h"

#include "engine/kv_store.h"
#include "engine/log.h"
#include "monkey_world.h"
#include "screen_kit/screen_names.h"
#include "session.h"
#include "store_invariants.h"
#include "watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace {

// A seed whose game reaches every screen.
constexpr uint32_t kDefaultSeed = 1;
constexpr int kDefaultMoves = 5000;
/// Far beyond the longest move (a minute of frames); only a hang gets there.
constexpr auto kMoveLimit = std::chrono::seconds(120);
// A balance at or above this keeps an allowance from an earlier move alive in the loop below;
// 9,999,999 ends it.
constexpr int kBalanceLimit = 10'000'000;

// Gives nothing when the variable is unset, empty or not a whole decimal number to its last
// character, so "12x" leaves the caller with its default and not with 12.
std::optional<long long> fromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (*end != '\0') return std::nullopt;
  return value;
}

// Read only by the closing report, which names the screens the monkey has no count for; an
// unreached screen does not fail the test.
const char* const kScreens[] = {
    ScreenName::kSplashScene,  ScreenName::kConnectScene,   ScreenName::kConnectErrorScene,
    ScreenName::kAgreeScene,   ScreenName::kConfigScene,    ScreenName::kTitleScene,
    ScreenName::kMain,         ScreenName::kCollection,     ScreenName::kCollectionDetail,
    ScreenName::kWallpaper,    ScreenName::kWallpaperAgree, ScreenName::kMiniGameSpotDiff,
    ScreenName::kMiniGamePair, ScreenName::kWhatsNews,      ScreenName::kStaff,
    ScreenName::kSetting,      ScreenName::kSettingNotify,  ScreenName::kSettingSoundVibrate,
    ScreenName::kSettingHelp};

bool isMiniGame(const std::string& screen) {
  return screen == "MiniGameSpotDiff" || screen == "MiniGamePair";
}

std::string lines(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += "\n  " + problem;
  return text;
}

TEST(MonkeyTest, ThousandsOfRandomMovesNeitherBreakTheGameNorItsStore) {
  // The cast keeps the low 32 bits, so -1 plays as seed 4294967295, and the trail's name and the
  // messages show that number.
  const auto seed =
      static_cast<uint32_t>(fromEnvironment("FRYER_MONKEY_SEED").value_or(kDefaultSeed));
  // With 0 or a negative number the loop makes no move, which leaves the launch, the commit and
  // the final store check.
  const auto moves =
      static_cast<int>(fromEnvironment("FRYER_MONKEY_MOVES").value_or(kDefaultMoves));
  const std::filesystem::path trail =
      std::filesystem::absolute("monkey_trail_" + std::to_string(seed) + ".scn");
  std::cout << "monkey seed " << seed << ", " << moves << " moves (FRYER_MONKEY_SEED, "
            << "FRYER_MONKEY_MOVES); trail " << trail.string() << std::endl;

  std::string why;
  std::unique_ptr<MonkeyWorld> world = MonkeyWorld::open(trail, why);
  ASSERT_NE(world, nullptr) << why;
  world->note("monkey seed " + std::to_string(seed));
  // The characters are drawn from the system's random device; the seed stands in for it too.
  ASSERT_TRUE(world->command({"random", "device", std::to_string(seed)}));
  // Set before the launch so that the launch's own log is echoed too. Only the presence of a
  // number counts, so 0 turns it on as well.
  engine::LogCapture::setEchoToStderr(fromEnvironment("FRYER_MONKEY_LOG").has_value());
  ASSERT_TRUE(world->launch(why)) << why;
  const double start = world->session().clock().now();
  // Started after the launch, so the launch is not timed. It lives until the test returns, so the
  // work after the last beat, the final commit included, must also fit within the limit.
  Watchdog watchdog(kMoveLimit, "monkey seed " + std::to_string(seed) +
                                    ": a move took longer than " +
                                    std::to_string(kMoveLimit.count()) + " s; its moves are in " +
                                    trail.string());
  Monkey monkey(*world, seed);
  // Taken after the launch, so whatever the launch writes belongs to the baseline and is not
  // judged as a change.
  Progress progress = Progress::of(world->session().store());
  bool overLimitAllowed = false;
  std::string stayedOn;
  int stay = 0;
  std::pair<int, std::string> longestStay;
  for (int i = 0; i < moves; ++i) {
    const std::string before = world->screen();
    // Counts moves in a row that began on the same screen; a move that leaves and comes back does
    // not break the row.
    stay = before == stayedOn ? stay + 1 : 1;
    stayedOn = before;
    // Pairs compare by count first and by text on a tie. A stay of 3 seen at move 7 began at move
    // 7 - 3 + 1 = 5.
    longestStay =
        std::max(longestStay, {stay, before + " from move " + std::to_string(i - stay + 1)});
    const char* made = monkey.move();
    watchdog.beat();
    const std::string after = world->screen();
    SCOPED_TRACE("move " + std::to_string(i) + " (" + made + ") from " + before + " to " + after +
                 ", seed " + std::to_string(seed) + ", trail " + trail.string());
    ASSERT_TRUE(world->isRunning()) << "the game did not launch again";
    ASSERT_LT(world->transitionFrames(), MonkeyWorld::kTransitionLimitFrames)
        << "a scene change never ends";
    const engine::KvStore& store = world->session().store();
    // A mini-game's bonus may pass the limit, and the surplus stays after the player leaves, so
    // the allowance lasts until a balance below the limit is seen. With 10,000,050 carried to
    // another screen it holds; once spending brings 9,999,000 it ends, and reaching 10,000,000
    // outside a mini-game is then a problem.
    overLimitAllowed = (overLimitAllowed && store.getInt("UD_A_POINT", 0) >= kBalanceLimit) ||
                       isMiniGame(before) || isMiniGame(after);
    const std::vector<std::string> problems = storeProblems(store, overLimitAllowed);
    ASSERT_TRUE(problems.empty()) << lines(problems);
    const Progress now = Progress::of(store);
    // A move that damages the store on purpose may cost progress, so only the comparison is
    // skipped; the store must still pass the checks above.
    if (!monkey.lastMoveDamagedTheStore()) {
      const std::vector<std::string> lost = lostProgress(progress, now);
      ASSERT_TRUE(lost.empty()) << lines(lost);
    }
    // Moves on even after damage or a reset, so the next move is compared with what is really left
    // and a loss is reported at the move that caused it.
    progress = now;
  }

  // Written while the game still runs, so a replay compares these values at the same point, before
  // the end.
  for (const char* key : {"UD_A_POINT", "UD_A_HISTORY", "UD_AMERICAN", "UD_FRYER_SLOT_INFO",
                          "UD_WALLPAPERS_STATUS", "UD_COLLECTION_STATUS_1"}) {
    world->trailStoredValue(key);
  }
  // The loop read the store of the running game; this commits it and checks once more, under the
  // allowance left by the last move.
  world->end(true);
  const std::vector<std::string> problems =
      storeProblems(world->session().store(), overLimitAllowed);
  EXPECT_TRUE(problems.empty()) << "the committed store:" << lines(problems);

  std::cout << "virtual time played: " << (world->session().clock().now() - start) / 86400.0
            << " days; moves on each screen:";
  for (const auto& [screen, count] : monkey.movesOnScreens()) {
    std::cout << " " << screen << " " << count;
  }
  std::cout << "; not reached:";
  for (const char* screen : kScreens) {
    if (!monkey.movesOnScreens().contains(screen)) std::cout << " " << screen;
  }
  std::cout << "; longest stay: " << longestStay.first << " moves on " << longestStay.second
            << std::endl;
  // A failed ASSERT has already left the test, which keeps the trail. HasFailure catches the
  // EXPECT on the committed store, which lets the test run on to here.
  if (!HasFailure() && !fromEnvironment("FRYER_MONKEY_KEEP_TRAIL")) std::filesystem::remove(trail);
}

}  // namespace
