#include "engine/audio.h"
#include "engine/device_clock.h"
#include "engine/image_button.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "fryer/fryer_captions.h"
#include "fryer/fryer_counters.h"
#include "fryer/fryer_positions.h"
#include "fryer/main_screen.h"
#include "fryer/seed_prices.h"
#include "screen_kit/interstitial_ads.h"
#include "screen_kit/screen_change.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr const char* kLogTag = "fryer";

engine::KvStore& store() { return engine::KvStore::shared(); }

void logLine(const char* format, long a, long b = 0, long c = 0) {
  char line[96];
  std::snprintf(line, sizeof line, format, a, b, c);
  engine::log(kLogTag, line);
}

}  // namespace

void Main::tapOnPosition(int slot) {
  if (slot < 0 || slot >= SlotRecords::kSlotCount) return;
  if (!Utils::getFryerSlots()[std::size_t(slot)].occupied) putSeed(slot);
}

void Main::putSeed(const int& slot) {
  logLine("tap on slot %ld", slot);
  std::optional<SeedOffer> offer = seedOfferFor(selectedSeed_);
  if (!offer) return;
  if (!ConnectNative::checkNetworkAvailable()) {
    leaveForConnectError(ScreenChange::kFadeSeconds);
    return;
  }
  int balance = Utils::getAPointBalance();
  if (balance < offer->price) return;
  store().setInt(StoreKey::kAPoint, balance - offer->price);
  updateAPOINT();
  logLine("====elapsed time %ld",
          long(engine::DeviceClock::now()) - Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0));

  auto character = Character::create(slot, offer->seed);
  character->setPosition(kFryerSlotPositions[std::size_t(slot)]);
  character->setDelegate(this);
  characters_.push_back(&add(std::move(character)));
  engine::audio().playEffect("in.wav", false, 1.0f, 0.0f, 1.0f);
  InterstitialAds::countSeedPut();
  refreshFirstSteps();
}

void Main::onTouchMoved(engine::Vec2 location) {
  if (!swipeConsumed_) {
    for (int slot = 0; slot < int(slotButtons_.size()); ++slot) {
      if (slotButtons_[std::size_t(slot)]->boundingBox().contains(location)) tapOnPosition(slot);
    }
  }
  for (Character* character : characters_) {
    if (!character->boundingBox().contains(location)) continue;
    if (character->touchOnCharacter()) {
      swipeConsumed_ = true;
      afterCharacterTouched(*character);
    }
  }
}

void Main::afterCharacterTouched(const Character& character) {
  selectedSeed_ = -1;
  if (character.isHarvested() && std::exchange(lastAwardCredited_, false)) {
    fryer_captions::showReward(*this, character.position(), apointCounterCentre(),
                               Utils::sellCharacter(character.character()));
  }
  refreshFirstSteps();
}

engine::Vec2 Main::apointCounterCentre() const {
  const engine::Node* counter = getChildByTag(fryer_counters::kApointTag);
  if (counter == nullptr) return {320, 1006};
  const engine::Rect box = counter->boundingBox();
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

void Main::refreshFirstSteps() {
  if (!firstSteps_) return;
  const SlotRecords::Slots slots = Utils::getFryerSlots();
  const bool empty =
      std::none_of(slots.begin(), slots.end(), [](const SlotInfo& slot) { return slot.occupied; });
  firstSteps_->show(selectedSeed_, empty);
}

void Main::updateCurrentCharacter() {
  ConnectNative::clearAllNotification();
  for (Character* character : characters_) character->removeFromParent();
  characters_.clear();
  Utils::initFryerSlotStatus();
  SlotRecords::Slots slots = Utils::getFryerSlots();
  bool anyGone = false;
  for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
    SlotInfo record = slots[std::size_t(slot)];
    logLine("====== saved data[%ld] %ld, %ld", slot, record.character, record.occupied ? 1 : 0);
    if (!record.occupied) continue;
    // The record's place in the array names its slot; its stored index may not.
    record.slotIndex = slot;
    auto character = Character::createWithSlotInfo(record);
    character->setPosition(kFryerSlotPositions[std::size_t(slot)]);
    character->setDelegate(this);
    anyGone = anyGone || character->isGone();
    characters_.push_back(&add(std::move(character), kRestoredCharacterZOrder));
  }
  refreshFirstSteps();
  if (anyGone) showDialogCharacterDone();
}
