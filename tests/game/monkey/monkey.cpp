#include "monkey.h"

#include "dialogs/dialog_overlay.h"
#include "engine/director.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"
#include "monkey_world.h"
#include "node_finder.h"
#include "session.h"
#include "state/store_keys.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 1136;
/// A-POINT histories of older players: LEVELs 5, 10, 20, 40 and far beyond.
const std::vector<int> kOlderHistories = {1000, 3500, 8500, 30000, 2'000'000};
const std::vector<int> kVideoCodes = {0, 1, 1, 2, 0, 3, -1};
const std::vector<int> kVideoAmounts = {50,  50,  50,        0,
                                        -20, 500, 9'999'999, std::numeric_limits<int>::max()};
const std::vector<std::string> kPurchaseAnswers = {"success", "success", "fail", "cancel"};
const std::vector<std::string> kNetworkStates = {"auto", "off"};
const std::vector<std::string> kServerPaths = {"/gettime",
                                               "/apps/frydle_news.html",
                                               "/telop_android.txt",
                                               "/apps/frydle_kiyaku.html",
                                               "/apps/frydle_news_a.html",
                                               "/apps/frydle_tokutei_a.html"};
const std::vector<std::string> kGettimeBodies = {"now",
                                                 "now",
                                                 "now",
                                                 "garbage",
                                                 "{\"time\": 0}",
                                                 "{\"time\": -5}",
                                                 "{\"time\": 99999999999}",
                                                 "{\"time\": 1700000000.5}",
                                                 ""};
const std::vector<std::string> kTimeZones = {"UTC", "Asia/Tokyo", "America/Los_Angeles",
                                             "Pacific/Kiritimati", "Etc/GMT+12"};

bool isControl(const engine::Node& node) {
  return dynamic_cast<const engine::ImageButton*>(&node) != nullptr ||
         dynamic_cast<const engine::MenuItem*>(&node) != nullptr ||
         dynamic_cast<const engine::Slider*>(&node) != nullptr ||
         dynamic_cast<const engine::ScrollView*>(&node) != nullptr;
}

bool isShown(const engine::Node& node) {
  const engine::Size size = node.contentSize();
  return size.width > 0 && size.height > 0 && node.isVisibleInTree() && node.displayedOpacity() > 0;
}

DialogOverlay* topDialog(engine::Scene& scene) {
  DialogOverlay* top = nullptr;
  for (engine::Node* node : harness::drawingOrder(scene)) {
    auto* overlay = dynamic_cast<DialogOverlay*>(node);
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

Monkey::Monkey(MonkeyWorld& world, uint32_t seed) : world_(world), random_(seed) {}

const std::vector<Monkey::Move>& Monkey::moves() {
  static const std::vector<Move> table = {
      {"tap a control", 30, &Monkey::tapControl},
      {"tap a picture", 10, &Monkey::tapPicture},
      {"tap anywhere", 6, &Monkey::tapAnywhere},
      {"drag", 9, &Monkey::dragAround},
      {"hold and lift", 2, &Monkey::holdAndLift},
      {"hold and cancel", 2, &Monkey::holdAndCancel},
      {"wait", 12, &Monkey::waitAWhile},
      {"clock jump", 5, &Monkey::jumpTheClock},
      {"background", 4, &Monkey::visitTheBackground},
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
  ++movesMade_;
  mendDueFaults();
  const std::string screen = world_.screen();
  ++movesOnScreens_[screen.empty() ? "(changing)" : screen];
  int total = 0;
  for (const Move& move : moves()) total += move.weight;
  int64_t roll = between(0, total - 1);
  for (const Move& move : moves()) {
    if (roll < move.weight) {
      world_.note(move.name);
      (this->*move.run)();
      return move.name;
    }
    roll -= move.weight;
  }
  return "";
}

// --- Choosing ---------------------------------------------------------------------------------

int64_t Monkey::between(int64_t low, int64_t high) {
  return std::uniform_int_distribution<int64_t>(low, high)(random_);
}

bool Monkey::chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

engine::Vec2 Monkey::anyPoint() {
  return {static_cast<float>(between(0, static_cast<int64_t>(kWidth) - 1)),
          static_cast<float>(between(0, static_cast<int64_t>(kHeight) - 1))};
}

engine::Vec2 Monkey::somewhere(bool controls) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (scene == nullptr) return anyPoint();
  std::vector<engine::Node*> targets;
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

void Monkey::dragAround() {
  const engine::Vec2 from = chance(0.5) ? somewhere(chance(0.5)) : anyPoint();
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
  switch (between(0, 4)) {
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
      world_.advanceClock(-between(1, kHour));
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
  if (chance(0.7)) world_.advanceClock(between(0, 2 * 24 * 3600));
  world_.foreground();
  world_.frames(between(1, 120));
}

// --- The host, the store and the server -------------------------------------------------------

void Monkey::reportVideo() {
  world_.hostVideo(pick(kVideoCodes), pick(kVideoAmounts));
  world_.frames(between(1, 30));
}

void Monkey::reportShare() {
  world_.hostShare(static_cast<int>(between(-1, 2)));
  world_.frames(1);
}

void Monkey::answerNextPurchase() { world_.nextPurchaseAnswer(pick(kPurchaseAnswers)); }

void Monkey::mendLater(std::function<void()> mend) {
  mends_.emplace(movesMade_ + between(1, 40), std::move(mend));
}

void Monkey::mendDueFaults() {
  while (!mends_.empty() && mends_.begin()->first <= movesMade_) {
    auto mend = std::move(mends_.begin()->second);
    mends_.erase(mends_.begin());
    mend();
  }
}

void Monkey::switchNetwork() {
  world_.network(pick(kNetworkStates));
  mendLater([this] { world_.network("on"); });
}

void Monkey::breakOrMendServer() {
  const std::string path = pick(kServerPaths);
  world_.serverFail(path);
  mendLater([this, path] { world_.serverOk(path); });
}

void Monkey::answerGettime() {
  world_.serverGettime(pick(kGettimeBodies));
  mendLater([this] { world_.serverGettime("now"); });
}

void Monkey::changeTimeZone() { world_.setTimeZone(pick(kTimeZones)); }

void Monkey::restart() {
  world_.end(chance(0.6));
  if (chance(0.5)) {
    const int history = world_.session().store().getInt(StoreKey::kAHistory, 0);
    world_.storeSetInt(StoreKey::kAHistory, std::max(history, pick(kOlderHistories)));
  }
  std::string why;
  world_.launch(why);
  world_.frames(between(1, 240));
}

void Monkey::paintAFrame() {
  world_.paintNextFrame();
  world_.frames(1);
}
