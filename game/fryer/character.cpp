#include "fryer/character.h"

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/device_clock.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "fryer/character_motions.h"
#include "fryer/fryer_captions.h"
#include "native/connect_native.h"
#include "rules/character_table.h"
#include "rules/growth_timing.h"
#include "shop/reward_host.h"
#include "state/game_clock.h"
#include "state/game_manager.h"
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

int drawCharacter(SEEDTYPE seed) {
  int pattern = store().getInt(StoreKey::kGrowPattern, 1);
  int level = Utils::getLevel();
  switch (seed) {
    case SEEDTYPE::Cool:
      return Utils::getRandomCharacterC(pattern, level);
    case SEEDTYPE::Special:
      return Utils::getRandomCharacterS(pattern, level);
    case SEEDTYPE::Normal:
      break;
  }
  return Utils::getRandomCharacterN(pattern, level);
}

/// The growth duration of character n under the speed-up running now.
int currentDuration(int base) {
  bool boostRunning = Utils::getBoostTimeLeft() > 0;
  return growth_timing::boostedDuration(base, boostRunning, store().getInt(StoreKey::kSpeedUp, 1));
}

int baseDurationOf(int character) { return int(Utils::getParama(character) * 1500.0f); }

void logDurations(const char* format, long base, long duration) {
  char line[128];
  std::snprintf(line, sizeof line, format, base, duration);
  engine::log(kLogTag, line);
}

std::string localDateTimeText(long seconds) {
  std::tm local = engine::DeviceClock::localTime(seconds);
  char text[32];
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

std::unique_ptr<Character> Character::create(const int& slot, const SEEDTYPE& seed) {
  int character = drawCharacter(seed);
  std::unique_ptr<Character> made(new Character(slot, character, seed, character % 4));
  made->startGrowing();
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
  if (*back != '\0') {
    auto picture = engine::Sprite::create(back);
    picture->setPosition(kPictureCentre);
    backPicture_ = &add(std::move(picture), 0);
  }
  auto picture = engine::Sprite::create(pictures_.stage(1));
  picture->setPosition(kPictureCentre);
  mainPicture_ = &add(std::move(picture), 1);
}

void Character::startGrowing() {
  startTime_ = GameClock::now();
  int base = baseDurationOf(character_);
  duration_ = currentDuration(base);
  logDurations("=======[new]durationWithoutBoost %ld, new duration %ld", base, duration_);
  scheduleGrowthTest();
  scheduleOnce([this](float dt) { disappear(dt); }, float(growth_timing::kLifetimeSeconds),
               kDisappearKey);

  SlotInfo record(slotIndex_, character_, double(startTime_), double(duration_), true, seedType_);
  record.kind = kind_;
  Utils::setFryerSlot(slotIndex_, record);

  registerReadyNotification(long(engine::DeviceClock::now()) + duration_);
}

void Character::restoreFrom(const SlotInfo& info) {
  startTime_ = long(info.startTime);
  duration_ = info.duration;
  engine::log(kLogTag, "====== fryerStartime = " + localDateTimeText(startTime_));
  customUpdate(0);
  scheduleGrowthTest();

  long elapsed = GameClock::now() - startTime_;
  if (elapsed < growth_timing::kLifetimeSeconds) {
    scheduleOnce([this](float dt) { disappear(dt); },
                 float(growth_timing::kLifetimeSeconds - elapsed), kDisappearKey);
    registerReadyNotification(GameClock::deviceTimeOf(startTime_ + duration_));
  } else {
    disappear(0);
  }
}

void Character::scheduleGrowthTest() {
  schedule([this](float dt) { customUpdate(dt); }, 1.0f, kGrowthTestKey);
}

void Character::registerReadyNotification(long deviceMoment) const {
  GameManager::getInstance()->updateTriggerTimeNotification(deviceMoment);
  if (store().getBool(StoreKey::kNotifyOn, true)) ConnectNative::registerNotification(deviceMoment);
}

void Character::customUpdate(float) {
  if (harvested_) {
    unschedule(kGrowthTestKey);
    return;
  }
  long elapsed = GameClock::now() - startTime_;
  int step = growth_timing::stepAt(elapsed, duration_);
  if (step >= 1 && step <= growth_timing::kFinalStage && step != stage_) {
    logStage(step);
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
  int base = baseDurationOf(character_);
  int boosted = currentDuration(base);
  registerReadyNotification(GameClock::deviceTimeOf(startTime_ + boosted));
  if (boosted == duration_) return;
  duration_ = boosted > 0 ? boosted : 1;
  logDurations("=======[existed]durationWithoutBoost %ld, new duration %ld", base, duration_);
  SlotInfo record = Utils::getFryerSlots()[slotIndex_];
  record.duration = duration_;
  Utils::setFryerSlot(slotIndex_, record);
}

void Character::disappear(float) {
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
  if (gone_) return getCollar();
  if (stage_ < growth_timing::kFinalStage) return false;
  return harvest();
}

bool Character::harvest() {
  if (harvested_ || stage_ <= 9) return false;
  harvested_ = true;
  if (store().getBool(StoreKey::kVibrate, true)) engine::Device::vibrate(kVibrationSeconds);
  clearSlotRecord();
  stage_ = 0;
  if (Utils::getCollectionStatus(character_) == 0) Utils::setCollectionStatus(character_, 1);
  store().setInt(StoreKey::kAmerican, store().getInt(StoreKey::kAmerican, 0) + 1);
  if (auto* host = dynamic_cast<RewardHost*>(parent())) {
    host->addApoint(Utils::sellCharacter(character_), false);
  }
  flyOff();
  playEffect(character_looks::harvestSound(character_));
  return true;
}

void Character::flyOff() {
  std::uniform_int_distribution<int> targetX(0, 640);
  std::uniform_int_distribution<int> degrees(-40, 40);
  float x = float(targetX(engine::sharedRandom()));
  float angle = float(degrees(engine::sharedRandom()));
  runAction(character_motions::flyOff(position(), x, angle));
}

bool Character::getCollar() {
  if (!isEnabled()) return false;
  engine::log(kLogTag, "===== touch COLLAR");
  setEnabled(false);
  unschedule(kGrowthTestKey);
  clearSlotRecord();
  stage_ = 0;
  runAction(character_motions::shrinkAway());
  return true;
}

void Character::clearSlotRecord() const { Utils::setFryerSlot(slotIndex_, SlotInfo{}); }

void Character::onTap() {
  if (touchOnCharacter()) {
    if (delegate_ != nullptr) delegate_->onSelectCharacter(this);
  } else if (isGrowing() && parent() != nullptr) {
    fryer_captions::showTimeLeft(*parent(), position(), slotIndex_,
                                 startTime_ + duration_ - GameClock::now());
  }
}

bool Character::isGrowing() const {
  return !gone_ && !harvested_ && stage_ < growth_timing::kFinalStage;
}
