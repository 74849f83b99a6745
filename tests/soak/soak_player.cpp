/*
 * Plays the game through its real screens, tapping and swiping as a person would, and records in
 * the ledger what each action should have done. start() must come first: it prepares the store and
 * clock, launches the game and reaches the fryer. playDay() then makes four visits, each beginning
 * and normally ending on the fryer screen, and compares the ledger with the store after the last.
 * SoakWorld supplies input, frames and time, while failures collect in problems_ and mostly let
 * play go on.
 */
#include "soak_player.h"

#include "dialogs/dialog_overlay.h"
#include "dialogs/milestone_looks.h"
#include "engine/device_clock.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/node.h"
#include "fryer/fryer_positions.h"
#include "minigames/mini_game_pair.h"
#include "minigames/mini_game_spot_diff.h"
#include "node_finder.h"
#include "rules/character_table.h"
#include "screens/title_scene.h"
#include "session.h"
#include "soak_world.h"
#include "state/slot_info.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <array>
#include <cstdio>
#include <optional>

namespace {

constexpr int64_t kFirstMorning = 1700035200;  // 2023-11-15 08:00 UTC
constexpr int64_t kDay = 86400;
/// Hours after the morning of each visit.
constexpr std::array<int64_t, 4> kVisitHours = {0, 5, 11, 15};
// From this age on a slot counts as ready whatever its duration, and harvest() books it as a
// collar instead of a harvest.
constexpr int64_t kCharacterLife = 86400;
/// Item buttons on the opened item panel: seeds 1-3, then the twofold and fivefold speed-ups.
constexpr float kItemX = 280;
// Entry 0 is padding so that a seed type indexes the table directly. The rows are 130 apart, and
// the speed-up buttons below continue the same spacing.
constexpr float kSeedItemY[4] = {0, 816, 686, 556};
constexpr float kSpeedUpItemY2 = 426;
constexpr float kSpeedUpItemY5 = 296;
constexpr engine::Vec2 kItemBack = {598, 860};
constexpr engine::Vec2 kFirstPack = {320, 858};
constexpr engine::Vec2 kShopClose = {556, 1000};
// The amounts the ledger books for a pack and a video. If the game pays anything else, the balance
// comparison in SoakLedger::check() reports it.
constexpr int kPackApoint = 400;
constexpr int kVideoApoint = 50;
constexpr int kMovesPerMiniGame = 12;
constexpr double kPanelSlide = 1.0;

/// One finger over every slot, row by row, and off the slots between rows.
const std::vector<engine::Vec2>& zigzag() {
  static const std::vector<engine::Vec2> path = [] {
    constexpr float kLeft = 20;
    constexpr float kRight = 560;
    std::vector<engine::Vec2> points;
    bool rightward = true;
    for (float y : kFryerRowY) {
      // Each row runs opposite to the one before, so the finger changes rows along an edge: (20,
      // y0), (560, y0), (560, y1), (20, y1).
      points.push_back({rightward ? kLeft : kRight, y});
      points.push_back({rightward ? kRight : kLeft, y});
      rightward = !rightward;
    }
    return points;
  }();
  return path;
}

bool isReady(const SlotInfo& record, int64_t now) {
  // The extra second keeps a character that is just finishing from being demanded: with a duration
  // of 60 it is ready at 62 seconds, not at 61. An empty slot is never ready.
  const int64_t elapsed = now - record.startTime;
  return record.occupied && (elapsed > record.duration + 1 || elapsed >= kCharacterLife);
}

std::string dateOf(int64_t seconds) {
  const std::tm date = engine::DeviceClock::localTime(seconds);
  char text[16];
  // Year, month and day in falling order with fixed widths make the text sort by date, which
  // countLoginDay() relies on.
  std::strftime(text, sizeof text, "%Y-%m-%d", &date);
  return text;
}

// A node is hidden if any ancestor is. A null node gives true, so callers test for null first.
bool isShown(const engine::Node* node) {
  for (; node != nullptr; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

engine::KvStore& store() { return engine::KvStore::shared(); }

// A picture and its cell share a tag. A missing cell or one that is no MenuItem makes the cast
// null and counts as not live.
bool isLive(const MiniGamePair& game, int tag) {
  auto* cell = dynamic_cast<engine::MenuItem*>(game.boardMenu().getChildByTag(tag));
  return cell != nullptr && cell->isEnabled();
}

/// A live cell showing the picture `name`.
std::optional<int> liveCellOf(const MiniGamePair& game, const std::string& name) {
  for (engine::Node* picture : game.pictureLayer().children()) {
    if (picture->name() == name && isLive(game, picture->tag())) return picture->tag();
  }
  return std::nullopt;
}

void tapCell(SoakWorld& world, const MiniGamePair& game, int tag) {
  if (engine::Node* cell = game.boardMenu().getChildByTag(tag)) {
    world.tap(harness::centreOf(*cell));
  }
}

/// One pair matched: the held picture's twin, or both cells of a pair; false when none is left.
bool matchPair(SoakWorld& world, const MiniGamePair& game) {
  // This relies on the held picture's own cell no longer being live; otherwise the search by name
  // could return the very cell already held.
  if (game.isHolding()) {
    const std::optional<int> twin = liveCellOf(game, game.heldPictureNumber());
    if (twin) tapCell(world, game, *twin);
    return twin.has_value();
  }
  // Equal names mean equal pictures, and `other != picture` stops one from pairing with itself.
  // The function returns straight after the two taps, so it does not go on walking the children
  // once the board has changed.
  for (engine::Node* picture : game.pictureLayer().children()) {
    if (!isLive(game, picture->tag())) continue;
    for (engine::Node* other : game.pictureLayer().children()) {
      if (other != picture && other->name() == picture->name() && isLive(game, other->tag())) {
        tapCell(world, game, picture->tag());
        tapCell(world, game, other->tag());
        return true;
      }
    }
  }
  return false;
}

}  // namespace

SoakPlayer::SoakPlayer(SoakWorld& world, SoakLedger& ledger) : world_(world), ledger_(ledger) {}

int64_t SoakPlayer::gameNow() const { return int64_t(world_.deviceNow()); }

void SoakPlayer::fail(const std::string& what) {
  problems_.push_back("day " + std::to_string(day_) + ": " + what);
}

void SoakPlayer::dismiss() {
  // Closing one dialog can open another, so this repeats until nothing is left to dismiss. The
  // limit keeps a dialog that always comes back from hanging the run.
  for (int round = 0; round < SoakWorld::kDismissLimit; ++round) {
    // The lucky notice's OK credits its amount alone; its level-up waits for a notice of its own.
    const int history = store().getInt(StoreKey::kAHistory, 0);
    // The history was read before this press, so the growth after it is the lucky amount: from 500
    // to 530 records 30. The tag counts feed the ledger's check of lucky notices.
    std::vector<std::string> pressed;
    if (!world_.dismissTop(pressed)) return;
    for (const std::string& tag : pressed) {
      ++ledger_.notices[tag];
      if (tag == milestone_looks::kLuckyAmount.tag) {
        ledger_.luckyAmounts.push_back(store().getInt(StoreKey::kAHistory, 0) - history);
      }
    }
  }
}

bool SoakPlayer::start() {
  harness::Session& session = world_.session();
  // The phone's network check. The desktop host's own stand-in asks the time server over HTTP,
  // on the main thread, at every seed put; that is the desktop's cost, not the game's.
  session.host().setNetworkOverride(true);
  // The store and the clock are set before launch() so that the game starts with them already in
  // place.
  session.store().setBool(StoreKey::kAgreeUser, true);
  session.store().setInt(StoreKey::kDialogSpeedup20, 0);
  session.storeChanged();
  session.clock().set(double(kFirstMorning));
  std::string why;
  if (!world_.launch(why)) {
    fail("the game does not launch: " + why);
    return false;
  }
  world_.idle(3.5);
  if (world_.screen() != "TitleScene") fail("no title screen after the start");
  openFryer();
  // Problems met in openFryer() also make the start fail, not just a failed launch.
  return problems_.empty();
}

// Needs the title screen to be showing. Dialogs are dismissed first because they could take the
// tap meant for the start button.
void SoakPlayer::openFryer() {
  world_.idle(2.5);
  dismiss();
  if (!world_.tapNode(TitleScene::kStartButtonName)) fail("no start button on the title");
  if (world_.screen() != "Main") fail("the start button opens no fryer");
  waitForTime();
}

void SoakPlayer::waitForTime() {
  // Waits at most 600 frames. The loop can also end by running out, so the dialog is looked up
  // again to tell the two outcomes apart.
  for (int i = 0; i < 600 && world_.find("dialog_wait_for_get_real_time") != nullptr; ++i) {
    world_.frame();
  }
  if (world_.find("dialog_wait_for_get_real_time") != nullptr) fail("the time never came");
  countLoginDay();
  dismiss();
}

void SoakPlayer::countLoginDay() {
  const std::string date = dateOf(gameNow());
  // Returning to the fryer on the same date, as after a mini-game, must not count a second login
  // day.
  if (date <= lastLoginDate_) return;  // only a later date is a new day
  lastLoginDate_ = date;
  ++ledger_.loginDays;
}

void SoakPlayer::playDay(int day) {
  day_ = day;
  // Days 28, 57, 86 and so on are skipped without moving the clock. The next visit's time is
  // absolute, so its advance covers the gap.
  const bool away = day % 29 == 28;
  for (std::size_t visit = 0; visit < kVisitHours.size(); ++visit) {
    if (away) break;
    // Day 1, visit 2 gives 1700035200 + 86400 + 11 * 3600 = 1700161200, which is 19:00 UTC on the
    // second day.
    const double at = double(kFirstMorning + day * kDay + kVisitHours[visit] * 3600);
    // The very first visit continues from where start() left the game, with the time already
    // fetched.
    if (day > 0 || visit > 0) {
      world_.sendToBackground();
      world_.advanceClock(at - world_.deviceNow());
      world_.bringToForeground();
      waitForTime();
    }
    this->visit(day, int(visit));
    ++ledger_.sessions;
  }
  (away ? ledger_.daysAway : ledger_.daysPlayed) += 1;
  if (away) return;
  for (const std::string& problem : ledger_.check(store(), gameNow())) fail(problem);
}

void SoakPlayer::visit(int day, int visitOfDay) {
  // Harvesting comes first because it frees the slots that putSeeds() then fills.
  harvest();
  // Unless the player is away, days 2 and 16 buy the twofold speed-up, days 9 and 23 the fivefold
  // one.
  if (visitOfDay == 0 && day % 7 == 2) buySpeedUp(day % 14 == 2 ? 2 : 5);
  putSeeds(chooseSeed());
  if (visitOfDay == 2 && day % 5 == 1) watchVideo();
  if (visitOfDay == 2 && day % 30 == 20) buyPack();
  // Days 4, 10, 16 and 22 ask for games 0, 1, 0 and 1 in turn. It is the day's last action because
  // it leaves the fryer screen.
  if (visitOfDay == 3 && day % 6 == 4) playMiniGame((day / 6) % 2);
}

int SoakPlayer::chooseSeed() const {
  const int balance = store().getInt(StoreKey::kAPoint, 0);
  // One swipe may sow every slot, so the balance must pay for a full fryer and still leave a
  // reserve. When it cannot, the choice falls straight to type 1, which costs nothing.
  if (day_ % 3 == 2 && balance >= SoakLedger::kSeedPrices[3] * SlotRecords::kSlotCount + 2000)
    return 3;
  if (day_ % 3 == 1 && balance >= SoakLedger::kSeedPrices[2] * SlotRecords::kSlotCount + 500)
    return 2;
  return 1;
}

void SoakPlayer::harvest() {
  // Read once, so every readiness and age test below uses the same second even if the swipes and
  // dialogs take time.
  const int64_t now = gameNow();
  const SlotRecords::Slots before = Utils::getFryerSlots();
  // A swipe may miss a character, so up to four are tried; the loop ends early when nothing is
  // ready, and leftovers are reported at the end.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const SlotRecords::Slots slots = Utils::getFryerSlots();
    bool anyReady = false;
    for (const SlotInfo& record : slots) anyReady = anyReady || isReady(record, now);
    if (!anyReady) break;
    world_.swipe(zigzag());
    dismiss();
  }
  const SlotRecords::Slots after = Utils::getFryerSlots();
  // What was taken is worked out from slots that went from occupied to empty. One started at 1000
  // and emptied at 87400 is exactly 86400 old, so it counts as a collar and brings no reward or
  // collection entry.
  for (std::size_t slot = 0; slot < before.size(); ++slot) {
    const SlotInfo& was = before[slot];
    if (!was.occupied || after[slot].occupied) continue;
    if (now - was.startTime >= kCharacterLife) {
      ++ledger_.collars;
      continue;
    }
    ++ledger_.harvests;
    ledger_.harvestRewards += rules::harvestReward(was.character);
    ledger_.collected.insert(was.character);
  }
  for (const SlotInfo& record : after) {
    if (isReady(record, now)) fail("a grown character was left after the swipes");
  }
}

// `seedType` must be 1 to 3, as it indexes the button table directly.
void SoakPlayer::putSeeds(int seedType) {
  world_.tapNode("button_item");
  world_.idle(kPanelSlide);
  world_.tap({kItemX, kSeedItemY[seedType]});
  world_.idle(kPanelSlide);
  const SlotRecords::Slots before = Utils::getFryerSlots();
  world_.swipe(zigzag());
  const SlotRecords::Slots after = Utils::getFryerSlots();
  for (std::size_t slot = 0; slot < before.size(); ++slot) {
    if (before[slot].occupied || !after[slot].occupied) continue;
    // The type is read back from the slot, so the ledger charges for what the game really sowed
    // even when it differs from the request.
    const int put = int(after[slot].seedType);
    if (put != seedType)
      fail("seed " + std::to_string(put) + " put for " + std::to_string(seedType));
    if (!ledger_.countSeedPut(put)) fail("slot " + std::to_string(slot) + " holds no seed type");
  }
  for (const SlotInfo& record : after) {
    if (!record.occupied) fail("an empty slot was left after putting seeds");
  }
}

void SoakPlayer::buySpeedUp(int multiplier) {
  world_.tapNode("button_item");
  world_.idle(kPanelSlide);
  world_.tap({kItemX, multiplier == 2 ? kSpeedUpItemY2 : kSpeedUpItemY5});
  // Taken right after the tap, before the dialogs and waits below can move the clock, because the
  // ledger allows the stored start only 2 seconds of difference.
  const double boughtAt = world_.deviceNow();
  // The explanation, and the warning when one runs already; then the test store answers.
  dismiss();
  world_.idle(0.3);
  // A purchase that did not start is not booked, so later checks keep expecting the previous
  // state.
  if (store().getInt(StoreKey::kSpeedUp, 1) != multiplier) {
    fail("the " + std::to_string(multiplier) + "x speed-up bought did not start");
  }
  ++ledger_.speedUpsBought;
  ledger_.lastSpeedUp = multiplier;
  ledger_.lastSpeedUpAt = boughtAt;
  world_.tap(kItemBack);
  world_.idle(kPanelSlide);
}

void SoakPlayer::watchVideo() {
  // The host delivers the reward result directly, with no video played. The loop then allows up to
  // 20 frames for a dialog to appear.
  world_.session().host().deliverVideoResult(1, kVideoApoint);
  for (int i = 0; i < 20 && world_.openDialogs().empty(); ++i) world_.frame();
  dismiss();
  ++ledger_.videosWatched;
  ledger_.videoApoint += kVideoApoint;
}

void SoakPlayer::buyPack() {
  world_.tapNode("button_shop");
  world_.idle(0.5);
  world_.tap(kFirstPack);
  world_.idle(0.3);
  // The first purchase's gift notice tells of the wallpaper that came with the pack.
  dismiss();
  world_.tap(kShopClose);
  world_.idle(0.5);
  // Booked without looking at the store: a payout that never came shows up as a balance difference
  // at the day's end. Any count above 0 also makes the first-purchase wallpaper due.
  ++ledger_.packsBought;
  ledger_.boughtApoint += kPackApoint;
}

void SoakPlayer::playMiniGame(int game) {
  world_.tapNode("button_back");
  if (world_.screen() != "TitleScene") {
    fail("the back button leads to no title");
    return;
  }
  world_.idle(2.5);
  dismiss();
  engine::Node* button = world_.find(TitleScene::kMiniGameButtonName);
  // With no visible mini-game button there is nothing to play, so the player goes back to the
  // fryer, where the next visit has to begin.
  if (button == nullptr || !isShown(button)) {
    openFryer();
    return;
  }
  world_.tap(harness::centreOf(*button));
  world_.frame();
  const std::vector<DialogOverlay*> choice = world_.openDialogs();
  // Without a choice dialog the tap opens a game directly, so `game` is only a wish.
  if (!choice.empty()) {
    // The choice of both games: spot-the-difference first, pairs second.
    std::vector<engine::Node*> buttons;
    for (engine::Node* node : harness::drawingOrder(*choice.back())) {
      if (dynamic_cast<engine::ImageButton*>(node) != nullptr) buttons.push_back(node);
    }
    if (buttons.size() >= 2) world_.tap(harness::centreOf(*buttons[std::size_t(game)]));
  }
  const std::string screen = world_.screen();
  if (screen != "MiniGameSpotDiff" && screen != "MiniGamePair") {
    fail("the mini-game button opens " + screen);
    return;
  }
  // The screen that actually opened decides which ledger entry is raised, not the game asked for.
  const int played = screen == "MiniGameSpotDiff" ? 0 : 1;
  dismiss();
  auto* frame = dynamic_cast<MiniGameFrame*>(world_.screenNode());
  // Allows up to 20 seconds for the round to begin; the loop after the moves allows up to 40 for
  // it to end.
  for (int i = 0; i < 200 && frame != nullptr && !frame->isPlaying(); ++i) world_.idle(0.1);
  playMoves(kMovesPerMiniGame);
  for (int i = 0; i < 400 && frame != nullptr && frame->isPlaying(); ++i) world_.idle(0.1);
  // Read before the longer wait below, after which the title is expected back and this frame may
  // no longer exist.
  const int score = frame != nullptr ? frame->score() : 0;
  ++ledger_.miniGamesPlayed[std::size_t(played)];
  ledger_.miniGameScores.push_back(score);
  ledger_.bestScores[std::size_t(played)] =
      std::max(ledger_.bestScores[std::size_t(played)], score);
  world_.idle(3);
  dismiss();
  if (world_.screen() != "TitleScene") fail("a mini-game ends on " + world_.screen());
  openFryer();
}

void SoakPlayer::playMoves(int moves) {
  for (int move = 0; move < moves; ++move) {
    // The screen is looked up again for every move because a tap can end the round.
    auto* frame = dynamic_cast<MiniGameFrame*>(world_.screenNode());
    if (frame == nullptr || !frame->isPlaying()) return;
    if (auto* spot = dynamic_cast<MiniGameSpotDiff*>(frame)) {
      if (engine::Node* cell = spot->boardMenu().getChildByTag(spot->oddCellIndex())) {
        world_.tap(harness::centreOf(*cell));
      }
      continue;
    }
    auto* pair = dynamic_cast<MiniGamePair*>(frame);
    // When no pair can be matched, the remaining moves are given up.
    if (pair == nullptr || !matchPair(world_, *pair)) return;
  }
}
