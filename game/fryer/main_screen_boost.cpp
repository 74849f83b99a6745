/*
 * Runs the speed-up boost from purchase to end. checkBoostTime reads the time left and picks the
 * stage: over, last seconds, or running. A running boost has a per-second update and a one-shot
 * for the finish; whichever comes first shows the finishing picture and schedules endBoost. The
 * indicator is created on first need and reused. The timers are told apart by their keys, so each
 * stage can cancel those of another.
 */
#include "engine/audio.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "fryer/boost_indicator.h"
#include "fryer/main_screen.h"
#include "model/fryer_model.h"
#include "state/game_clock.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>

namespace {

constexpr const char* kLogTag = "fryer";
constexpr const char* kUiUpdateKey = "updateBoostTimeUI";
constexpr const char* kFinishKey = "updateBoostTimeFinish";
constexpr const char* kEndKey = "boostEnd";
/// The last seconds of a boost show the finishing picture.
constexpr long kLastSeconds = 5;
/// Twofold and fivefold boosts show their own finishing picture in the last half hour.
constexpr long kLastHalfHour = 1800;

engine::KvStore& store() { return engine::KvStore::shared(); }

int storedMultiplier() { return store().getInt(StoreKey::kSpeedUp, 1); }

void logSeconds(const char* format, long seconds) {
  char line[96];
  std::snprintf(line, sizeof line, format, seconds);
  engine::log(kLogTag, line);
}

}  // namespace

void Main::onPurchaseSuccess(int code) {
  // Code 3 gives a twofold boost and code 4 a fivefold one; any other code becomes 0 and is
  // ignored.
  int multiplier = code == 3 ? 2 : code == 4 ? 5 : 0;
  if (multiplier == 0) return;
  // The boost has to be stored before checkBoostTime, which works from the stored time left.
  fryer_model::startBoost(multiplier, GameClock::now());
  checkBoostTime();
  ConnectNative::clearAllNotification();
  for (Character* character : characters_) character->boostTime();
}

// `picture` counts only when the indicator is first created. Later calls return the existing one
// unchanged, so callers set the texture themselves.
BoostIndicator& Main::ensureBoostIndicator(const char* picture) {
  if (boostIndicator_ == nullptr) {
    auto indicator = BoostIndicator::create(picture);
    indicator->setPosition(BoostIndicator::kPosition);
    boostIndicator_ = &add(std::move(indicator), BoostIndicator::kZOrder);
  }
  return *boostIndicator_;
}

// Leaves the kEndKey timer alone; a boost in its last seconds still has to end.
void Main::cancelBoostSchedules() {
  unschedule(kUiUpdateKey);
  unschedule(kFinishKey);
}

void Main::checkBoostTime() {
  long left = Utils::getBoostTimeLeft();
  logSeconds("=====checkBoostTime: boostTimeLeft=%ld", left);
  // A boost found already over is ended quietly: the indicator is hidden and the end sound of
  // Main::endBoost is not played.
  if (left <= 0) {
    fryer_model::endBoost();
    unschedule(kUiUpdateKey);
    ensureBoostIndicator(BoostIndicator::kTwofoldPicture).setVisible(false);
    return;
  }
  // Too late for the normal stages: with 3 seconds left, the finishing picture shows at once and
  // the boost ends in 3.
  if (left <= kLastSeconds) {
    cancelBoostSchedules();
    BoostIndicator& indicator = ensureBoostIndicator(BoostIndicator::kLastSecondsPicture);
    indicator.stopAllActions();
    indicator.setTexture(BoostIndicator::kLastSecondsPicture);
    indicator.hideLabel();
    indicator.setVisible(true);
    scheduleOnce([this](float) { endBoost(); }, float(left), kEndKey);
    return;
  }
  schedule([this](float dt) { updateBoostTimeUI(dt); }, 1.0f, kUiUpdateKey);
  // Fires 5 seconds early to leave room for the finishing picture: with 3600 seconds left it runs
  // after 3595.
  scheduleOnce([this](float dt) { updateBoostTimeFinish(dt); }, float(left - kLastSeconds),
               kFinishKey);
  // A boost bought in the last seconds of another must not be ended by the old one's end.
  unschedule(kEndKey);
  BoostIndicator& indicator = ensureBoostIndicator(BoostIndicator::kTwofoldPicture);
  indicator.setVisible(true);
  int multiplier = storedMultiplier();
  indicator.setTexture(BoostIndicator::pictureFor(multiplier));
  indicator.showHoursLeft(left);
  // A twentyfold boost shows no hours and keeps its own picture through the last half hour.
  if (multiplier == 20) {
    indicator.hideLabel();
  } else if (left <= kLastHalfHour) {
    indicator.hideLabel();
    indicator.setTexture(BoostIndicator::kLastHalfHourPicture);
    // The label is hidden and the picture no longer changes, so the per-second update can stop;
    // the one-shot still brings the finish.
    unschedule(kUiUpdateKey);
  }
}

void Main::updateBoostTimeUI(float) {
  long left = Utils::getBoostTimeLeft();
  logSeconds("======updateBoostTimeUI %ld", left);
  // The time left is read afresh each second, so it can run out before the one-shot, which counts
  // from when it was scheduled.
  if (left <= 0) {
    updateBoostTimeFinish(0);
    return;
  }
  BoostIndicator& indicator = ensureBoostIndicator(BoostIndicator::kTwofoldPicture);
  indicator.showHoursLeft(left);
  if (storedMultiplier() == 20) {
    indicator.hideLabel();
  } else if (left <= kLastHalfHour) {
    engine::log(kLogTag, "======last 30 min");
    indicator.hideLabel();
    indicator.setTexture(BoostIndicator::kLastHalfHourPicture);
    unschedule(kUiUpdateKey);
  }
}

void Main::updateBoostTimeFinish(float) {
  engine::log(kLogTag, "======updateBoostTimeFinish");
  // Either the one-shot or the per-second update got here first; the other must not repeat it.
  cancelBoostSchedules();
  BoostIndicator& indicator = ensureBoostIndicator(BoostIndicator::kLastSecondsPicture);
  indicator.stopAllActions();
  indicator.setTexture(BoostIndicator::kLastSecondsPicture);
  indicator.hideLabel();
  // Also when the time has already run out, the finishing picture stays for the full 5 seconds
  // before the end.
  scheduleOnce([this](float) { endBoost(); }, float(kLastSeconds), kEndKey);
}

void Main::endBoost() {
  // The indicator is null until a boost has first been checked.
  if (boostIndicator_ != nullptr) boostIndicator_->setVisible(false);
  fryer_model::endBoost();
  engine::audio().playEffect("speedupend.mp3", false, 1.0f, 0.0f, 1.0f);
}
