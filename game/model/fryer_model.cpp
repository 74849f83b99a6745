/*
 * Applies puts, speed-ups, harvests and collar removals to the stored slot records, keeping no
 * copy between calls. Settings and records are read through Utils and the key-value store, and a
 * changed record is written back at once. A put fixes the duration in the record; a later speed-up
 * replaces that duration but keeps the start time, so growth is still measured from the put.
 */
#include "model/fryer_model.h"

#include "engine/kv_store.h"
#include "native/connect_native.h"
#include "rules/character_table.h"
#include "state/game_manager.h"
#include "state/store_keys.h"
#include "state/utils.h"

namespace fryer_model {
namespace {

engine::KvStore& store() { return engine::KvStore::shared(); }

int drawCharacter(SEEDTYPE seed) {
  const int pattern = store().getInt(StoreKey::kGrowPattern, 1);
  const int level = Utils::getLevel();
  switch (seed) {
    case SEEDTYPE::Cool:
      return Utils::getRandomCharacterC(pattern, level);
    case SEEDTYPE::Special:
      return Utils::getRandomCharacterS(pattern, level);
    // Leaves the switch for the draw below, which also serves a seed value outside the enumerators
    // named here.
    case SEEDTYPE::Normal:
      break;
  }
  return Utils::getRandomCharacterN(pattern, level);
}

}  // namespace

SlotInfo put(int slot, SEEDTYPE seed, long now) {
  const int character = drawCharacter(seed);
  SlotInfo record(slot, character, double(now), double(durationUnderRunningBoost(character)), true,
                  seed);
  record.kind = character % rules::kCharactersPerRow;
  Utils::setFryerSlot(slot, record);
  return record;
}

int durationUnderRunningBoost(int character) {
  const bool boostRunning = Utils::getBoostTimeLeft() > 0;
  return putDuration(rules::baseGrowthSeconds(character), boostRunning,
                     store().getInt(StoreKey::kSpeedUp, 1));
}

void storeDuration(int slot, int duration) {
  // The whole record is read and written back, so its other fields survive. The slot must be a
  // valid index.
  SlotInfo record = Utils::getFryerSlots()[std::size_t(slot)];
  record.duration = duration;
  Utils::setFryerSlot(slot, record);
}

int harvest(int slot, int character) {
  Utils::setFryerSlot(slot, SlotInfo{});
  // Only a status of 0 is raised to 1, so a harvest leaves any other status alone.
  if (Utils::getCollectionStatus(character) == 0) Utils::setCollectionStatus(character, 1);
  store().setInt(StoreKey::kAmerican, store().getInt(StoreKey::kAmerican, 0) + 1);
  return rules::harvestReward(character);
}

void clearCollar(int slot) { Utils::setFryerSlot(slot, SlotInfo{}); }

SlotRecords::Slots restore() {
  Utils::initFryerSlotStatus();
  SlotRecords::Slots slots = Utils::getFryerSlots();
  for (int slot = 0; slot < SlotRecords::kSlotCount; ++slot) {
    // Set on the returned copy only; the store is not written.
    slots[std::size_t(slot)].slotIndex = slot;
  }
  return slots;
}

bool isOccupied(int slot) {
  if (slot < 0 || slot >= SlotRecords::kSlotCount) return false;
  return Utils::getFryerSlots()[std::size_t(slot)].occupied;
}

bool isEmpty() {
  const SlotRecords::Slots slots = Utils::getFryerSlots();
  return std::none_of(slots.begin(), slots.end(),
                      [](const SlotInfo& record) { return record.occupied; });
}

void announceReady(long deviceMoment) {
  // Kept even when notifications are off; only the registration depends on the setting, which
  // counts as on when absent.
  GameManager::getInstance()->updateTriggerTimeNotification(deviceMoment);
  if (store().getBool(StoreKey::kNotifyOn, true)) ConnectNative::registerNotification(deviceMoment);
}

void startBoost(int multiplier, long now) {
  store().setInt(StoreKey::kSpeedUp, multiplier);
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, now);
}

void endBoost() {
  // Durations already in the records stay as they are.
  Utils::setLongForKey(StoreKey::kServerBoostStartTime, 0);
  store().setInt(StoreKey::kSpeedUp, 1);
}

void startBoostWithoutScreen(int multiplier, long now) {
  startBoost(multiplier, now);
  SlotRecords::Slots slots = Utils::getFryerSlots();
  for (SlotInfo& record : slots) {
    // Tested against the old duration, before it is replaced. A character put at 1000 is 600
    // seconds old at 1600; empty, ripe and gone ones keep their records.
    if (!isGrowing(record, now - long(record.startTime))) continue;
    record.duration = speedUpDuration(rules::baseGrowthSeconds(record.character), multiplier);
  }
  Utils::setFryerSlots(slots);
}

}  // namespace fryer_model
