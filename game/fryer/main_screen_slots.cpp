/*
 * Turns touches over the fryer into seeds put and characters touched, and rebuilds the characters
 * from the stored slot records. A move first offers the slot under the finger to tapOnPosition,
 * then goes to every character under it. What was chosen lives in selectedSeed_ and is dropped
 * once a character reacts. The model decides whether a slot is free, while characters_ lists the
 * nodes on screen.
 */
#include "engine/audio.h"
#include "engine/device_clock.h"
#include "engine/image_button.h"
#include "engine/log.h"
#include "fryer/fryer_captions.h"
#include "fryer/fryer_counters.h"
#include "fryer/fryer_positions.h"
#include "fryer/main_screen.h"
#include "fryer/seed_prices.h"
#include "model/fryer_model.h"
#include "model/wallet.h"
#include "screen_kit/interstitial_ads.h"
#include "screen_kit/screen_change.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>
#include <utility>

namespace {

constexpr const char* kLogTag = "fryer";

// Taking long lets int arguments share the %ld formats. Numbers a format does not use are ignored,
// and a line over 95 characters is cut.
void logLine(const char* format, long a, long b = 0, long c = 0) {
  char line[96];
  std::snprintf(line, sizeof line, format, a, b, c);
  engine::log(kLogTag, line);
}

}  // namespace

void Main::tapOnPosition(int slot) {
  if (slot < 0 || slot >= SlotRecords::kSlotCount) return;
  if (!fryer_model::isOccupied(slot)) putSeed(slot);
}

void Main::putSeed(const int& slot) {
  logLine("tap on slot %ld", slot);
  // A selection of -1 has no offer, so tapping a free slot without a chosen seed ends here.
  std::optional<SeedOffer> offer = seedOfferFor(selectedSeed_);
  if (!offer) return;
  // Checked before the price is taken, so an offline tap costs nothing.
  if (!ConnectNative::checkNetworkAvailable()) {
    leaveForConnectError(ScreenChange::kFadeSeconds);
    return;
  }
  // The last condition to pass: a refused payment leaves the slot free and creates no character.
  if (!Wallet::spend(offer->price)) return;
  updateAPOINT();
  logLine("====elapsed time %ld",
          long(engine::DeviceClock::now()) - Utils::getLongForKey(StoreKey::kLocalAnchorDate, 0));

  auto character = Character::create(slot, offer->seed);
  character->setPosition(kFryerSlotPositions[std::size_t(slot)]);
  character->setDelegate(this);
  character->setRewardHost(this);
  // The screen owns the node as a child; characters_ only keeps a plain pointer to it.
  characters_.push_back(&add(std::move(character)));
  engine::audio().playEffect("in.wav", false, 1.0f, 0.0f, 1.0f);
  InterstitialAds::countSeedPut();
  refreshFirstSteps();
}

void Main::onTouchMoved(engine::Vec2 location) {
  // While swipeConsumed_ is set, moves put no more seeds but still reach the characters below.
  if (!swipeConsumed_) {
    for (int slot = 0; slot < int(slotButtons_.size()); ++slot) {
      if (slotButtons_[std::size_t(slot)]->boundingBox().contains(location)) tapOnPosition(slot);
    }
  }
  // A seed put by the loop above is already in this list, so the same move can touch its new
  // character.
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
  // The flag is taken only for a harvested character, and taking it clears it, so one credited
  // award shows one caption.
  if (character.isHarvested() && std::exchange(lastAwardCredited_, false)) {
    fryer_captions::showReward(*this, character.position(), apointCounterCentre(),
                               character.reward());
  }
  refreshFirstSteps();
}

engine::Vec2 Main::apointCounterCentre() const {
  const engine::Node* counter = getChildByTag(fryer_counters::kApointTag);
  // Without a counter on the screen the caption still gets a fixed point to aim for.
  if (counter == nullptr) return {320, 1006};
  const engine::Rect box = counter->boundingBox();
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

void Main::refreshFirstSteps() {
  if (!firstSteps_) return;
  firstSteps_->show(selectedSeed_, fryer_model::isEmpty());
}

void Main::updateCurrentCharacter() {
  ConnectNative::clearAllNotification();
  // Nodes and pointers go together: a pointer kept in characters_ after its node left the screen
  // could dangle.
  for (Character* character : characters_) character->removeFromParent();
  characters_.clear();
  const SlotRecords::Slots slots = fryer_model::restore();
  bool anyGone = false;
  for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
    const SlotInfo& record = slots[std::size_t(slot)];
    logLine("====== saved data[%ld] %ld, %ld", slot, record.character, record.occupied ? 1 : 0);
    if (!record.occupied) continue;
    auto character = Character::createWithSlotInfo(record);
    character->setPosition(kFryerSlotPositions[std::size_t(slot)]);
    character->setDelegate(this);
    character->setRewardHost(this);
    // Only noted here, so that several characters gone at once bring up a single notice after the
    // loop.
    anyGone = anyGone || character->isGone();
    characters_.push_back(&add(std::move(character), kRestoredCharacterZOrder));
  }
  refreshFirstSteps();
  if (anyGone) showDialogCharacterDone();
}
