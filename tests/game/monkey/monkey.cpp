/*
 * Plays the game by weighted random moves, driving it through the world it is given. Each call of
 * move() first mends the faults that are due, then reads the screen, and either waits, works the
 * fryer or rolls a move from the table. Taps look up their targets in the running scene at that
 * moment and fall back to a random point when there are none. Moves that break something for a
 * while queue their own mending, keyed by move number. Every choice draws from one random source,
 * so adding, removing or reordering a draw changes the game that a seed plays.
 */
#include "monkey.h"

#include "dialogs/dialog_overlay.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "fryer/fryer_positions.h"
#include "minigames/mini_game_frame.h"
#include "minigames/mini_game_pair.h"
#include "monkey_world.h"
#include "node_finder.h"
#include "screen_kit/screen_scene.h"
#include "session.h"
#include "state/store_keys.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kWidth = 640;
// The start of 2035 in UTC, as seconds since 1970.
constexpr double kYear2035 = 2051222400;
constexpr float kHeight = 1136;
/// A-POINT histories of older players: LEVELs 5, 10, 20, 40 and far beyond.
const std::vector<int> kOlderHistories = {1000, 3500, 8500, 30000, 2'000'000};
// An entry listed twice is picked twice as often: 1 comes up in 2 of 7 picks. The code and the
// amount are picked separately, so any pairing can occur.
const std::vector<int> kVideoCodes = {0, 1, 1, 2, 0, 3, -1};
const std::vector<int> kVideoAmounts = {50,  50,  50,        0,
                                        -20, 500, 9'999'999, std::numeric_limits<int>::max()};
// Half of the picks are a success, as it stands twice among four.
const std::vector<std::string> kPurchaseAnswers = {"success", "success", "fail", "cancel"};
const std::vector<std::string> kNetworkStates = {"auto", "off"};
const std::vector<std::string> kServerPaths = {"/gettime",
                                               "/apps/frydle_news.html",
                                               "/telop_android.txt",
                                               "/apps/frydle_kiyaku.html",
                                               "/apps/frydle_news_a.html",
                                               "/apps/frydle_tokutei_a.html"};
// Bodies of a broken time server; the world mends it after some moves.
const std::vector<std::string> kGettimeBodies = {"garbage",
                                                 "{\"time\": 0}",
                                                 "{\"time\": -5}",
                                                 "{\"time\": 99999999999}",
                                                 "{\"time\": 1577836799.5}",
                                                 ""};
const std::vector<std::string> kTimeZones = {"UTC", "Asia/Tokyo", "America/Los_Angeles",
                                             "Pacific/Kiritimati", "Etc/GMT+12"};

// The casts also accept classes derived from these four, so a special button counts without being
// listed here.
bool isControl(const engine::Node& node) {
  return dynamic_cast<const engine::ImageButton*>(&node) != nullptr ||
         dynamic_cast<const engine::MenuItem*>(&node) != nullptr ||
         dynamic_cast<const engine::Slider*>(&node) != nullptr ||
         dynamic_cast<const engine::ScrollView*>(&node) != nullptr;
}

// A node without an area, hidden through a parent or faded out to 0 is no target, since a tap at
// its centre would not be aimed at anything a player sees.
bool isShown(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return size.width > 0 && size.height > 0 && node.isVisibleInTree() && node.displayedOpacity() > 0;
}

DialogOverlay* topDialog(engine::Scene& scene) {
  DialogOverlay* top = nullptr;
  for (engine::Node* node : harness::drawingOrder(scene)) {
    auto* overlay = dynamic_cast<DialogOverlay*>(node);
    // No early exit: later nodes are drawn over earlier ones, so the last open dialog found is the
    // one on top.
    if (overlay != nullptr && overlay->isOpen()) top = overlay;
  }
  return top;
}

std::vector<engine::Node*> targetsUnder(engine::Node& root, bool controls) {
  std::vector<engine::Node*> targets;
  for (engine::Node* node : harness::drawingOrder(root)) {
    if (isShown(*node) && (!controls || isControl(*node))) targets.push_back(node);
  }
  return targets;
}

}  // namespace

// The world is kept by reference and must outlive the monkey.
Monkey::Monkey(MonkeyWorld& world, uint32_t seed) : world_(world), random_(seed) {}

// The weights are relative and need not add up to 100. They now sum to 123, so tapping a control
// comes up in 30 of 123 rolls. The order of the rows matters too, because the roll is matched
// against them from the top.
const std::vector<Monkey::Move>& Monkey::moves() {
  static const std::vector<Move> table = {
      {"tap a control", 30, &Monkey::tapControl},
      {"tap a picture", 10, &Monkey::tapPicture},
      {"tap anywhere", 6, &Monkey::tapAnywhere},
      {"tap twice", 4, &Monkey::tapTwice},
      {"tap off the screen", 1, &Monkey::tapOffScreen},
      {"tap with two fingers", 4, &Monkey::tapWithTwoFingers},
      {"head for the fryer", 3, &Monkey::headForTheFryer},
      {"work the fryer", 8, &Monkey::workTheFryer},
      {"drag", 9, &Monkey::dragAround},
      {"hold and lift", 2, &Monkey::holdAndLift},
      {"hold and cancel", 2, &Monkey::holdAndCancel},
      {"wait", 12, &Monkey::waitAWhile},
      {"clock jump", 5, &Monkey::jumpTheClock},
      {"background", 4, &Monkey::visitTheBackground},
      {"touch in the background", 1, &Monkey::touchInTheBackground},
      {"background or foreground alone", 1, &Monkey::unpairedLifeEvent},
      {"play the mini-game", 3, &Monkey::playTheMiniGame},
      {"video result", 4, &Monkey::reportVideo},
      {"share result", 1, &Monkey::reportShare},
      {"purchase answer", 3, &Monkey::answerNextPurchase},
      {"network", 2, &Monkey::switchNetwork},
      {"server fault", 2, &Monkey::breakOrMendServer},
      {"gettime body", 1, &Monkey::answerGettime},
      {"time zone", 1, &Monkey::changeTimeZone},
      {"restart", 2, &Monkey::restart},
      {"paint", 2, &Monkey::paintAFrame},
  };
  return table;
}

const char* Monkey::move() {
  // Counted before the mending, so a fault due at move 12 is mended at the start of move 12,
  // before anything else in that move.
  ++movesMade_;
  damaged_ = false;
  // Comes before the screen is read, because a mend may bring the game back to the foreground or
  // otherwise change what is shown.
  mendDueFaults();
  const std::string screen = world_.screen();
  ++movesOnScreens_[screen.empty() ? "(changing)" : screen];
  // A player mostly waits for the next screen, and plays the fryer more than anything else.
  if (screen.empty() && chance(0.75)) {
    world_.note(moveNote("wait for the next screen"));
    // Looks at the screen every 10 frames and gives up after 600, so a change that does not finish
    // cannot hold the monkey here; the next move simply goes on from there.
    for (int chunk = 0; chunk < 60 && world_.screen().empty(); ++chunk) world_.frames(10);
    return "wait for the next screen";
  }
  // This comes on top of the move's own weight in the table: 40% here, and 8 of 123 rolls in the
  // remaining 60%, make about 44% of the moves on this screen.
  if (screen == "Main" && chance(0.4)) {
    world_.note(moveNote("work the fryer"));
    workTheFryer();
    return "work the fryer";
  }
  int total = 0;
  for (const Move& move : moves()) total += move.weight;
  // Each row takes its weight off the roll until the rest falls inside one. A roll of 35 passes
  // the first row, leaving 5, which is below 10 and so taps a picture. The roll is at most total -
  // 1, so some row always takes it.
  int64_t roll = between(0, total - 1);
  for (const Move& move : moves()) {
    if (roll < move.weight) {
      world_.note(moveNote(move.name));
      (this->*move.run)();
      return move.name;
    }
    roll -= move.weight;
  }
  return "";
}

std::string Monkey::moveNote(const char* name) const {
  // The counter has already been raised for this move, so the first move is noted as move 0.
  return "move " + std::to_string(movesMade_ - 1) + ": " + name;
}

// --- Choosing ---------------------------------------------------------------------------------

int64_t Monkey::between(int64_t low, int64_t high) {
  // Both ends are included, and low must not be above high. The standard does not fix how the
  // distribution uses the generator, so another standard library may play a different game from
  // the same seed.
  return std::uniform_int_distribution<int64_t>(low, high)(random_);
}

bool Monkey::chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

engine::Vec2 Monkey::anyPoint() {
  // Values in braces are worked out from left to right, so x is drawn before y with every compiler
  // and a seed keeps its points.
  return {static_cast<float>(between(0, static_cast<int64_t>(kWidth) - 1)),
          static_cast<float>(between(0, static_cast<int64_t>(kHeight) - 1))};
}

engine::Vec2 Monkey::somewhere(bool controls) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (scene == nullptr) return anyPoint();
  std::vector<engine::Node*> targets;
  // An open dialog gets four of five picks, and then only its controls, even if the caller asked
  // for pictures. The rest, and a dialog with no control shown, fall through to the whole scene,
  // so nodes beneath the dialog are tried as well.
  if (DialogOverlay* dialog = topDialog(*scene); dialog != nullptr && chance(0.8)) {
    targets = targetsUnder(*dialog, true);
  }
  if (targets.empty()) targets = targetsUnder(*scene, controls);
  if (targets.empty()) return anyPoint();
  return harness::centreOf(*pick(targets));
}

// --- Fingers ----------------------------------------------------------------------------------

void Monkey::tapControl() { world_.tap(somewhere(true)); }

void Monkey::tapPicture() { world_.tap(somewhere(false)); }

void Monkey::tapAnywhere() { world_.tap(anyPoint()); }

void Monkey::tapTwice() {
  // The point is chosen once: whatever the first tap opens or moves within 0 to 2 frames, the
  // second lands on the same spot.
  const engine::Vec2 at = somewhere(true);
  world_.tap(at);
  world_.frames(between(0, 2));
  world_.tap(at);
}

// Two buttons pressed together, lifted in either order.
void Monkey::tapWithTwoFingers() {
  const engine::Vec2 first = somewhere(true);
  const engine::Vec2 second = somewhere(true);
  world_.touchDown(first);
  // The 2 marks the second finger and must be repeated when it is lifted. Both points may fall on
  // the same control.
  world_.touchDown(second, 2);
  if (chance(0.5)) {
    world_.touchUp(first);
    world_.touchUp(second, 2);
  } else {
    world_.touchUp(second, 2);
    world_.touchUp(first);
  }
}

void Monkey::tapOffScreen() {
  const engine::Vec2 at = anyPoint();
  // x is either left on the screen or spread over -640 to 1277; y goes to between -1135 and 0 or
  // to between 1136 and 2271. So the tap is off the screen at least vertically, except that y = 0
  // turned round stays on the edge.
  world_.tap({chance(0.5) ? at.x : at.x * 3 - kWidth, chance(0.5) ? -at.y : at.y + kHeight});
}

// The fryer is where most of the game happens, yet only one button of the title leads there.
void Monkey::headForTheFryer() {
  if (world_.screen() == "TitleScene") {
    tapNamed("start_button");
    // The clerk's greeting plays before the fryer comes.
    world_.frames(240);
  } else {
    tapControl();
  }
}

// Seeds go in and characters come out by taps on the slots and swipes along their rows.
void Monkey::workTheFryer() {
  // The table can roll this move on any screen, so elsewhere it becomes an ordinary tap.
  if (world_.screen() != "Main") {
    tapControl();
    return;
  }
  if (chance(0.25)) {
    chooseAnItem();
    return;
  }
  // After the quarter spent on items, 60% of the rest is 45% of all calls for single slots, which
  // leaves 30% for swipes.
  if (chance(0.6)) {
    world_.tap(
        pick(std::vector<engine::Vec2>(kFryerSlotPositions.begin(), kFryerSlotPositions.end())));
    return;
  }
  // Up to 40 off the row's middle, so the swipes are not all perfectly centred.
  const float y = pick(std::vector<float>(kFryerRowY.begin(), kFryerRowY.end())) +
                  static_cast<float>(between(-40, 40));
  const bool rightward = chance(0.5);
  world_.drag({rightward ? 20.0f : 620.0f, y}, {rightward ? 620.0f : 20.0f, y}, between(4, 30));
}

// The item panel slides in and out over about a second.
void Monkey::chooseAnItem() {
  tapNamed("button_item");
  world_.frames(60);
  // One time in five the range widens to all five items, so 4 and 5 are tried but seldom: each in
  // 4% of the calls. Item 2 gives the name img:shopbtn_02_off.png; if no such node is found, the
  // tap goes to a random point.
  const int item = static_cast<int>(between(1, chance(0.8) ? 3 : 5));
  tapNamed("img:shopbtn_0" + std::to_string(item) + "_off.png");
  world_.frames(60);
}

void Monkey::tapNamed(const std::string& name) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  engine::Node* node = scene != nullptr ? harness::findNode(*scene, name) : nullptr;
  world_.tap(node != nullptr ? harness::centreOf(*node) : anyPoint());
}

void Monkey::dragAround() {
  const engine::Vec2 from = chance(0.5) ? somewhere(chance(0.5)) : anyPoint();
  // Seven drags in ten end within 400 of their start on each axis, which may lie beyond the edge
  // of the screen.
  const engine::Vec2 to = chance(0.3)
                              ? anyPoint()
                              : engine::Vec2{from.x + static_cast<float>(between(-400, 400)),
                                             from.y + static_cast<float>(between(-400, 400))};
  world_.drag(from, to, between(1, 60));
}

void Monkey::holdAndLift() {
  const engine::Vec2 at = somewhere(chance(0.5));
  world_.touchDown(at);
  world_.frames(between(1, 120));
  world_.touchUp(at);
}

void Monkey::holdAndCancel() {
  engine::Vec2 at = somewhere(chance(0.5));
  world_.touchDown(at);
  // Up to five moves of at most 60 on each axis, so the finger can wander 300 from where it went
  // down. The touch is cancelled at its last place, not at its first.
  for (int64_t moves = between(0, 5); moves > 0; --moves) {
    at = {at.x + static_cast<float>(between(-60, 60)), at.y + static_cast<float>(between(-60, 60))};
    world_.touchMove(at);
  }
  world_.touchCancel(at);
}

// --- Time -------------------------------------------------------------------------------------

void Monkey::waitAWhile() { world_.frames(chance(0.9) ? between(1, 300) : between(300, 3600)); }

void Monkey::jumpTheClock() {
  constexpr int64_t kMinute = 60;
  constexpr int64_t kHour = 60 * kMinute;
  constexpr int64_t kDay = 24 * kHour;
  switch (between(0, 5)) {
    case 0:
      world_.advanceClock(between(1, 120));
      break;
    case 1:
      world_.advanceClock(between(60, kHour));
      break;
    case 2:
      world_.advanceClock(between(kHour, 3 * kDay));
      break;
    case 3:
      // The clock also goes backward, mostly by up to an hour and sometimes by as much as 3 days,
      // so stored start times can lie in the future.
      world_.advanceClock(-between(1, chance(0.8) ? kHour : 3 * kDay));
      break;
    // Once past 2038, where a 32-bit count of seconds since 1970 runs out (the fryer's records
    // hold their times until 2106).
    case 4:
      // Only one jump in sixty is this long. The check of the year keeps it from piling up: begun
      // before 2035 and at most 20 years of 365 days long, it ends before 2055, well short of
      // 2106.
      world_.advanceClock(chance(0.1) && world_.session().clock().now() < kYear2035
                              ? between(15, 20) * 365 * kDay
                              : between(kMinute, kHour));
      break;
    // About one growth: characters planted before are ripe now.
    default:
      world_.advanceClock(between(25 * kMinute, 40 * kMinute));
      break;
  }
  world_.frames(between(1, 90));
}

void Monkey::visitTheBackground() {
  world_.background();
  world_.frames(between(0, 3));
  // Up to two days pass while the game is away, so it comes back to records that may have aged
  // past their growth.
  if (chance(0.7)) world_.advanceClock(between(0, 2 * 24 * 3600));
  world_.foreground();
  world_.frames(between(1, 120));
}

void Monkey::touchInTheBackground() {
  world_.background();
  // The finger goes down while the game is in the background, and is lifted after the return or
  // before it, so both orders are tried.
  const engine::Vec2 at = somewhere(true);
  world_.touchDown(at);
  if (chance(0.5)) {
    world_.foreground();
    world_.touchUp(at);
  } else {
    world_.touchUp(at);
    world_.foreground();
  }
}

void Monkey::unpairedLifeEvent() {
  if (chance(0.5)) {
    world_.background();
    // The game stays in the background for the next 1 to 40 moves, and those moves go on touching
    // it and running frames. The other branch sends a foreground that may have no background
    // before it.
    mendLater([this] { world_.foreground(); });
  } else {
    world_.foreground();
  }
  world_.frames(between(1, 30));
}

// The boards are dealt at random, so only the harness's own commands find the right cells.
void Monkey::playTheMiniGame() {
  auto* scene = dynamic_cast<ScreenScene*>(engine::Director::instance().runningScene());
  auto* game = scene != nullptr ? dynamic_cast<MiniGameFrame*>(&scene->screen()) : nullptr;
  // Also rolled on other screens and between rounds, where a single frame passes instead.
  if (game == nullptr || !game->isPlaying()) {
    world_.frames(1);
    return;
  }
  const bool pairs = dynamic_cast<MiniGamePair*>(game) != nullptr;
  switch (between(0, 3)) {
    case 0:
      world_.command({"minigame", "miss"});
      break;
    case 1:
      // Only the game of pairs is sent hold. The others get miss here too, so they miss in half of
      // the calls and are solved in the other half.
      world_.command(pairs ? std::vector<std::string>{"minigame", "hold"}
                           : std::vector<std::string>{"minigame", "miss"});
      break;
    default:
      world_.command({"minigame", "solve", std::to_string(between(1, 12))});
      break;
  }
}

// --- The host, the store and the server -------------------------------------------------------

void Monkey::reportVideo() {
  // One time in five, 2 to 4 results arrive with no frame between them, as if the host reported
  // the same video again.
  for (int64_t reports = chance(0.8) ? 1 : between(2, 4); reports > 0; --reports) {
    world_.hostVideo(pick(kVideoCodes), pick(kVideoAmounts));
  }
  world_.frames(between(1, 30));
}

void Monkey::reportShare() {
  world_.hostShare(static_cast<int>(between(-1, 2)));
  world_.frames(1);
}

void Monkey::answerNextPurchase() { world_.nextPurchaseAnswer(pick(kPurchaseAnswers)); }

// A multimap keeps the earliest due move in front and lets several mends fall on the same move.
// The function runs in a later call, so it must not hold references to the locals of the move that
// made it.
void Monkey::mendLater(std::function<void()> mend) {
  mends_.emplace(movesMade_ + between(1, 40), std::move(mend));
}

void Monkey::mendDueFaults() {
  while (!mends_.empty() && mends_.begin()->first <= movesMade_) {
    // Taken out of the queue before it runs, so a mend that queued another could not upset the
    // entry in use. A new entry is due at least one move later, so the loop still ends.
    auto mend = std::move(mends_.begin()->second);
    mends_.erase(mends_.begin());
    mend();
  }
}

void Monkey::switchNetwork() {
  world_.network(pick(kNetworkStates));
  // Mends are not cancelled by newer faults, so the mend of an earlier switch can turn the network
  // on again before the later one is due.
  mendLater([this] { world_.network("on"); });
}

void Monkey::breakOrMendServer() {
  const std::string path = pick(kServerPaths);
  if (chance(0.5)) {
    world_.serverFail(path);
  } else {
    world_.serverHang(path);
  }
  // The path is captured by value, as the local is gone when the mend runs; only this path is set
  // right, and faults on others stay.
  mendLater([this, path] { world_.serverOk(path); });
}

void Monkey::answerGettime() {
  world_.serverGettime(pick(kGettimeBodies));
  mendLater([this] { world_.serverGettime("now"); });
}

// Nothing is queued to undo this: the zone stays until another such move changes it.
void Monkey::changeTimeZone() { world_.setTimeZone(pick(kTimeZones)); }

void Monkey::restart() {
  // The order matters: the store is changed after the game has ended and before it is launched, so
  // the new run starts from the changed values. Queued mends are left alone, so a fault may
  // outlast the restart.
  world_.end(chance(0.6));
  if (chance(0.1)) damageAnArray();
  if (chance(0.5)) {
    const int history = world_.session().store().getInt(StoreKey::kAHistory, 0);
    // The history is only ever raised: with 5000 stored, a pick of 1000 changes nothing and a pick
    // of 8500 takes its place.
    world_.storeSetInt(StoreKey::kAHistory, std::max(history, pick(kOlderHistories)));
  }
  std::string why;
  world_.launch(why);
  world_.frames(between(1, 240));
}

// Stored arrays of the wrong length, as an interrupted older version might have left them.
void Monkey::damageAnArray() {
  const std::vector<std::string> keys = {
      StoreKey::kFryerSlotInfo,     StoreKey::kWallpapersStatus,  StoreKey::kCollectionStatus1,
      StoreKey::kCollectionStatus2, StoreKey::kCollectionStatus3, StoreKey::kCollectionStatus4};
  std::vector<uint8_t> bytes(static_cast<std::size_t>(between(1, 500)));
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(between(0, 2));
  // The length is random, so it could happen to be one of these three. A byte is then dropped, 420
  // becoming 419, so that none of them is stored under any of the keys.
  if (bytes.size() == 420 || bytes.size() == 80 || bytes.size() == 88) bytes.pop_back();
  world_.storeSetBytes(pick(keys), bytes);
  // Stays set until the next move begins, so a caller has to ask right after this one.
  damaged_ = true;
}

void Monkey::paintAFrame() {
  // The painting is only asked for here; the frame that follows carries it out.
  world_.paintNextFrame();
  world_.frames(1);
}
