// A fryer slot's character node; the rules it shows are the fryer model's. Sections: making
// one (a put or a restore, its pictures); growing (the growth test, stage pictures and jumps,
// the new badge, a speed-up); the end (the 24-hour end, a touch, the harvest, the collar).
#include "fryer/character.h"

#include "dialogs/reward_host.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "fryer/character_motions.h"
#include "fryer/fryer_captions.h"
#include "model/fryer_model.h"
#include "rules/character_table.h"
#include "rules/growth_timing.h"
#include "state/game_clock.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>
#include <ctime>
#include <random>

namespace {

constexpr const char* kLogTag = "fryer";
constexpr const char* kGrowthTestKey = "customUpdate";
constexpr const char* kDisappearKey = "disappear";
constexpr engine::Vec2 kPictureCentre = {49, 80};
constexpr engine::Vec2 kBadgeTopLeft = {0, 160};

engine::KvStore& store() { return engine::KvStore::shared(); }

// The format must hold two %ld, the base first; the long parameters make narrower integers passed
// in match them.
void logDurations(const char* format, long base, long duration) {
  char line[128];
  std::snprintf(line, sizeof line, format, base, duration);
  engine::log(kLogTag, line);
}

std::string localDateTimeText(long seconds) {
  std::tm local = engine::DeviceClock::localTime(seconds);
  char text[32];
  // strftime gives 0 when the text does not fit, and the buffer is then undefined, so an empty
  // string goes back instead.
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) == 0) return {};
  return text;
}

void playEffect(const char* file) { engine::audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

Character::Character(int slot, int character, SEEDTYPE seed, int kind)
    : engine::ImageButton(kSlotPicture, kSlotPicture, kSlotPicture, {}),
      character_(character),
      seedType_(seed),
      kindName_(character_looks::kindName(kind)),
      slotIndex_(slot),
      kind_(kind),
      pictures_(character_looks::stagePicturesOf(character, seed, kind)) {
  setCallback([this] { onTap(); });
  buildPictures();
}

Character::~Character() = default;

// --- Making one. ---------------------------------------------------------------------------------

std::unique_ptr<Character> Character::create(const int& slot, const SEEDTYPE& seed) {
  // The model records the put first and returns the slot's record; the node then takes its
  // character and kind from that record.
  const SlotInfo record = fryer_model::put(slot, seed, GameClock::now());
  std::unique_ptr<Character> made(new Character(slot, record.character, seed, record.kind));
  made->startGrowing(record);
  return made;
}

std::unique_ptr<Character> Character::createWithSlotInfo(const SlotInfo& info) {
  std::unique_ptr<Character> made(
      new Character(info.slotIndex, info.character, info.seedType, info.kind));
  made->restoreFrom(info);
  return made;
}

void Character::buildPictures() {
  const char* back = character_looks::seedBackPicture(seedType_);
  // A seed may have no back picture, which shows as an empty name; disappear tests backPicture_
  // for that case.
  if (*back != '\0') {
    auto picture = engine::Sprite::create(back);
    picture->setPosition(kPictureCentre);
    backPicture_ = &add(std::move(picture), 0);
  }
  auto picture = engine::Sprite::create(pictures_.stage(1));
  picture->setPosition(kPictureCentre);
  mainPicture_ = &add(std::move(picture), 1);
}

void Character::startGrowing(const SlotInfo& record) {
  startTime_ = long(record.startTime);
  duration_ = record.duration;
  logDurations("=======[new]durationWithoutBoost %ld, new duration %ld",
               rules::baseGrowthSeconds(character_), duration_);
  scheduleGrowthTest();
  scheduleOnce([this](float dt) { disappear(dt); }, float(growth_timing::kLifetimeSeconds),
               kDisappearKey);
  fryer_model::announceReady(long(engine::DeviceClock::now()) + duration_);
}

void Character::restoreFrom(const SlotInfo& info) {
  startTime_ = long(info.startTime);
  duration_ = info.duration;
  engine::log(kLogTag, "====== fryerStartime = " + localDateTimeText(startTime_));
  // Tested at once against the time already passed, so a restored character shows its right stage
  // without waiting a second for the first tick.
  customUpdate(0);
  scheduleGrowthTest();

  long elapsed = GameClock::now() - startTime_;
  // Only the rest of the lifetime is scheduled: with 86,400 s in all and 80,000 s gone, the timer
  // runs for 6,400 s. Past the end the character disappears at once and no ready time is
  // announced.
  if (elapsed < growth_timing::kLifetimeSeconds) {
    scheduleOnce([this](float dt) { disappear(dt); },
                 float(growth_timing::kLifetimeSeconds - elapsed), kDisappearKey);
    // startTime_ is in GameClock time while announceReady is given device time, hence the
    // conversion.
    fryer_model::announceReady(GameClock::deviceTimeOf(startTime_ + duration_));
  } else {
    disappear(0);
  }
}

// --- Growing. ------------------------------------------------------------------------------------

void Character::scheduleGrowthTest() {
  schedule([this](float dt) { customUpdate(dt); }, 1.0f, kGrowthTestKey);
}

void Character::customUpdate(float) {
  // harvest sets stage_ back to 0, so a tick that went on from here could take the elapsed time
  // for a stage change and grow the character again.
  if (harvested_) {
    unschedule(kGrowthTestKey);
    return;
  }
  long elapsed = GameClock::now() - startTime_;
  int step = growth_timing::stepAt(elapsed, duration_);
  if (step >= 1 && step <= growth_timing::kFinalStage && step != stage_) {
    logStage(step);
    // stage_ still holds the old stage here, since the choice depends on both. The steps from 3 to
    // 4, 6 to 7 and 9 to 10 are shown as jumps; other changes, such as 4 to 5 or a skip from 3 to
    // 5, only swap the picture.
    if ((stage_ == 3 && step == 4) || (stage_ == 6 && step == 7)) {
      animateTransformCharacterToStep(step);
    } else if (stage_ == 9 && step == 10) {
      unschedule(kGrowthTestKey);
      animateTransformCharacterToStep(step);
    } else {
      showStagePicture(step);
      if (step == growth_timing::kFinalStage && stage_ == -1) {
        unschedule(kGrowthTestKey);
        animateTransformCharacterToStep(step);
      }
    }
    stage_ = step;
  } else if (step > growth_timing::kFinalStage && elapsed < growth_timing::kLifetimeSeconds) {
    // Past the final stage, as when restored long after finishing, the finished picture and the
    // badge come without a jump. Once the lifetime is over this branch is passed over, so the
    // collar picture set by disappear stays.
    logStage(step);
    stage_ = step;
    addIconNew();
    showStagePicture(growth_timing::kFinalStage);
    unschedule(kGrowthTestKey);
  }
}

void Character::logStage(int stage) const {
  char line[64];
  std::snprintf(line, sizeof line, "====slot %d grows to stage %d", slotIndex_, stage);
  engine::log(kLogTag, line);
}

void Character::showStagePicture(int stage) {
  // A jump may be cut off halfway, so its scale and rotation are undone. Stopping it also drops
  // its pending picture change, which could put back an older stage.
  mainPicture_->stopAllActions();
  mainPicture_->setScale(1.0f);
  mainPicture_->setRotation(0);
  mainPicture_->setTexture(pictures_.stage(stage));
}

void Character::animateTransformCharacterToStep(const int& step) {
  mainPicture_->stopAllActions();
  mainPicture_->setScale(1.0f);
  int target = step;
  const char* sound = character_looks::growthSound(kind_);
  if (target == growth_timing::kFinalStage) {
    // Badge, picture and sound come from the jump's callback, while customUpdate moves stage_ on
    // at once, so a touch during the jump can already harvest.
    mainPicture_->runAction(character_motions::finalJump([this, target, sound] {
      addIconNew();
      mainPicture_->setTexture(pictures_.stage(target));
      playEffect(sound);
    }));
    return;
  }
  mainPicture_->runAction(character_motions::stageJump(true, [this, target, sound] {
    mainPicture_->setTexture(pictures_.stage(target));
    playEffect(sound);
  }));
}

std::string Character::getTane02_03Color() const {
  return character_looks::colourSuffix(rules::characterRow(character_));
}

void Character::addIconNew() {
  // A repeated call must do nothing: restoreFrom schedules the growth test even when its own first
  // run has already added the badge, and the next tick asks again.
  if (gone_ || badge_ != nullptr) return;
  if (Utils::getCollectionStatus(character_) != 0) return;
  auto badge = engine::Sprite::create("new.png");
  badge->setName("new_badge");
  badge->setAnchorPoint({0, 1});
  badge->setPosition(kBadgeTopLeft);
  badge_ = &add(std::move(badge), 2);
  badge_->runAction(character_motions::badgeBlink());
}

void Character::boostTime() {
  // Harvested and cleared characters no longer own their slot record.
  if (harvested_ || gone_ || stage_ > 9) return;
  // The new duration still counts from the first start: cutting 3600 s to 720 s with 600 s gone
  // leaves 120 s.
  const int boosted = fryer_model::durationUnderRunningBoost(character_);
  fryer_model::announceReady(GameClock::deviceTimeOf(startTime_ + boosted));
  if (boosted == duration_) return;
  // Kept at 1 or more: a boosted duration of 0 is stored as 1.
  duration_ = boosted > 0 ? boosted : 1;
  logDurations("=======[existed]durationWithoutBoost %ld, new duration %ld",
               rules::baseGrowthSeconds(character_), duration_);
  fryer_model::storeDuration(slotIndex_, duration_);
}

// --- The end. ------------------------------------------------------------------------------------

void Character::disappear(float) {
  // Set for a harvested character too, but that one keeps its picture, since harvest has already
  // sent it flying off.
  gone_ = true;
  if (harvested_) return;
  engine::log(kLogTag, "====disappear");
  mainPicture_->stopAllActions();
  mainPicture_->setScale(1.0f);
  mainPicture_->setRotation(0);
  mainPicture_->setTexture(character_looks::collarPicture(rules::characterRow(character_)));
  if (badge_ != nullptr) {
    badge_->stopAllActions();
    badge_->setOpacity(0);
  }
  if (backPicture_ != nullptr) backPicture_->setVisible(false);
}

bool Character::touchOnCharacter() {
  if (harvested_) return false;
  // Asked before the stage, because a character gone after finishing keeps its high stage_ and
  // would otherwise be harvested for a reward.
  if (gone_) return getCollar();
  if (stage_ < growth_timing::kFinalStage) return false;
  return harvest();
}

bool Character::harvest() {
  if (harvested_ || stage_ <= 9) return false;
  // Set before the reward is credited, so a second call returns false at once and the reward is
  // paid once.
  harvested_ = true;
  if (store().getBool(StoreKey::kVibrate, true)) engine::Device::vibrate(kVibrationSeconds);
  reward_ = fryer_model::harvest(slotIndex_, character_);
  stage_ = 0;
  // The false lets the reward count toward the history, so a harvest can raise the LEVEL.
  if (rewardHost_ != nullptr) rewardHost_->addApoint(reward_, false);
  flyOff();
  playEffect(character_looks::harvestSound(character_));
  return true;
}

void Character::flyOff() {
  float x = float(engine::drawBetween(engine::sharedRandom(), 0, 640));
  float angle = float(engine::drawBetween(engine::sharedRandom(), -40, 40));
  runAction(character_motions::flyOff(position(), x, angle));
}

bool Character::getCollar() {
  // Disabling the button is what makes this run once: a second call stops here.
  if (!isEnabled()) return false;
  engine::log(kLogTag, "===== touch COLLAR");
  setEnabled(false);
  unschedule(kGrowthTestKey);
  fryer_model::clearCollar(slotIndex_);
  stage_ = 0;
  runAction(character_motions::shrinkAway());
  return true;
}

void Character::onTap() {
  // True covers a harvest and a cleared collar alike, so the delegate hears of both.
  if (touchOnCharacter()) {
    if (delegate_ != nullptr) delegate_->onSelectCharacter(this);
  } else if (isGrowing() && parent() != nullptr) {
    fryer_captions::showTimeLeft(*parent(), position(), slotIndex_,
                                 startTime_ + duration_ - GameClock::now());
  }
}

bool Character::isGrowing() const {
  // Both flags are needed: harvest and getCollar put stage_ back to 0, which on its own would look
  // like growing.
  return !gone_ && !harvested_ && stage_ < growth_timing::kFinalStage;
}
