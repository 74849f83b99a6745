/*
 * Reads and writes the game's values in the shared key-value store: long numbers as text, status
 * arrays and fryer slots as byte blocks. Array reads check the length first and fall back to zeros
 * or empty slots, so callers can index the result without asking whether data exists. Changing one
 * element means reading the whole array, altering it and storing it again. The full reset walks
 * the key catalogue, then relies on the same initialisers that fill in arrays without data.
 */
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "state/int_array_bytes.h"
#include "state/key_catalogue.h"
#include "state/store_keys.h"
#include "state/utils.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

constexpr const char* kLogTag = "fryer";
constexpr int kCharacterCount = 88;

engine::KvStore& store() { return engine::KvStore::shared(); }

// A 64-bit long needs at most 20 characters with its sign, plus the terminator, so 32 bytes hold
// any value.
std::string formatLong(long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", value);
  return text;
}

// Damaged or foreign data is reported once per key and length, not on every read.
void logWrongLength(const char* key, std::size_t found, std::size_t expected) {
  std::string line = std::string("====stored array ") + key + " has " + std::to_string(found) +
                     " bytes, expected " + std::to_string(expected);
  engine::logOnce(std::string("array-length:") + key + ":" + std::to_string(found), kLogTag, line);
}

// True when key holds exactly `size` bytes. Absent or empty data is plain "no data"; any
// other length is damage and gets logged.
bool holdsBytesOfSize(const char* key, std::size_t size) {
  auto bytes = store().getBytes(key);
  if (!bytes || bytes->empty()) return false;
  if (bytes->size() == size) return true;
  logWrongLength(key, bytes->size(), size);
  return false;
}

// An array of the right length is left alone, so repeated calls keep the player's progress;
// anything else is replaced by zeros.
void initIntArray(const char* key, std::size_t count) {
  if (Utils::hasIntArrayForKey(key, count)) return;
  Utils::setIntArrayForKey(key, std::vector<int32_t>(count, 0));
}

// The kind and the type held in resetValue must agree in each catalogue entry: std::get throws
// std::bad_variant_access on a mismatch.
void storeResetValue(const KeyCatalogueEntry& entry) {
  std::string key(entry.key);
  switch (entry.kind) {
    case StoredKind::Boolean:
      store().setBool(key, std::get<bool>(entry.resetValue));
      break;
    case StoredKind::Integer:
      store().setInt(key, std::get<int>(entry.resetValue));
      break;
    case StoredKind::Float:
      store().setFloat(key, std::get<float>(entry.resetValue));
      break;
    case StoredKind::String:
      store().setString(key, std::get<std::string_view>(entry.resetValue));
      break;
    case StoredKind::LongText:
      Utils::setLongForKey(key.c_str(), std::get<long>(entry.resetValue));
      break;
    // Byte arrays have no single value to store; the RecreateArray rule and the initialisers
    // restore them.
    case StoredKind::Bytes:
      break;
  }
}

}  // namespace

void Utils::setLongForKey(const char* key, long value) {
  store().setString(key, formatLong(value));
}

long Utils::getLongForKey(const char* key, long defaultValue) {
  // The default takes the same route as a stored value, to text and back, so one parse serves both
  // cases.
  std::string text = store().getString(key, formatLong(defaultValue));
  return std::strtol(text.c_str(), nullptr, 10);
}

std::vector<int32_t> Utils::getIntArrayForKey(const char* key, std::size_t count) {
  auto bytes = store().getBytes(key);
  if (!bytes || bytes->empty()) return std::vector<int32_t>(count, 0);
  if (auto values = decodeIntArray(*bytes, count)) return *values;
  // Each element takes 4 bytes: the 20 wallpaper statuses must be exactly 80 bytes long.
  logWrongLength(key, bytes->size(), count * 4);
  return std::vector<int32_t>(count, 0);
}

void Utils::setIntArrayForKey(const char* key, const std::vector<int32_t>& values) {
  store().setBytes(key, encodeIntArray(values));
}

bool Utils::hasIntArrayForKey(const char* key, std::size_t count) {
  return holdsBytesOfSize(key, count * 4);
}

void Utils::initWallpapersStatus() { initIntArray(StoreKey::kWallpapersStatus, kWallpaperCount); }

void Utils::initCollectionStatus() {
  for (const char* key : StoreKey::kCollectionStatus) initIntArray(key, kCollectionRowCount);
}

void Utils::initFryerSlotStatus() {
  if (holdsBytesOfSize(StoreKey::kFryerSlotInfo, SlotRecords::kArraySize)) return;
  setFryerSlots(SlotRecords::initialSlots());
}

void Utils::unlockWallpaper(const int& index) {
  if (index < 0 || index >= int(kWallpaperCount)) {
    engine::log(kLogTag, "====unlockWallpaper: no wallpaper " + std::to_string(index));
    return;
  }
  auto status = getIntArrayForKey(StoreKey::kWallpapersStatus, kWallpaperCount);
  // Only a locked wallpaper changes; without the test, one already seen (2) would turn new again.
  if (status[index] == 0) status[index] = 1;
  setIntArrayForKey(StoreKey::kWallpapersStatus, status);
}

void Utils::updateNewWallpaper() {
  auto status = getIntArrayForKey(StoreKey::kWallpapersStatus, kWallpaperCount);
  for (int32_t& element : status) {
    if (element == 1) element = 2;
  }
  setIntArrayForKey(StoreKey::kWallpapersStatus, status);
}

std::optional<Utils::CollectionPosition> Utils::collectionPositionOf(int character) {
  if (character < 1 || character > kCharacterCount) return std::nullopt;
  // Characters go round the four arrays in turn. Character 5 gives array 1, index 1; character 88
  // has remainder 0, which stands for array 4, and index 87 / 4 = 21, the last of the 22 elements.
  int array = character % 4 == 0 ? 4 : character % 4;
  return CollectionPosition{StoreKey::kCollectionStatus[array - 1], (character - 1) / 4};
}

int Utils::getCollectionStatus(int character) {
  auto position = collectionPositionOf(character);
  if (!position) return 0;
  return getIntArrayForKey(position->key, kCollectionRowCount)[position->index];
}

void Utils::setCollectionStatus(int character, int status) {
  auto position = collectionPositionOf(character);
  if (!position) return;
  // If the stored row is damaged it reads as zeros, and the write below then replaces it with a
  // row holding only this status.
  auto row = getIntArrayForKey(position->key, kCollectionRowCount);
  row[position->index] = status;
  setIntArrayForKey(position->key, row);
}

SlotRecords::Slots Utils::getFryerSlots() {
  auto bytes = store().getBytes(StoreKey::kFryerSlotInfo);
  if (!bytes || bytes->empty()) return SlotRecords::Slots{};
  if (auto slots = SlotRecords::decode(*bytes)) return *slots;
  logWrongLength(StoreKey::kFryerSlotInfo, bytes->size(), SlotRecords::kArraySize);
  return SlotRecords::Slots{};
}

void Utils::setFryerSlots(const SlotRecords::Slots& slots) {
  store().setBytes(StoreKey::kFryerSlotInfo, SlotRecords::encode(slots));
}

void Utils::setFryerSlot(int slot, const SlotInfo& info) {
  if (slot < 0 || slot >= SlotRecords::kSlotCount) {
    engine::log(kLogTag, "====setFryerSlot: no slot " + std::to_string(slot));
    return;
  }
  auto slots = getFryerSlots();
  slots[slot] = info;
  setFryerSlots(slots);
}

int Utils::drawGrowPattern() { return engine::drawBetween(engine::sharedRandom(), 1, 3); }

void Utils::resetFryerSlots() {
  // Clearing comes first because the initialiser keeps any array of the right length; without it
  // the old slots would stay.
  store().setBytes(StoreKey::kFryerSlotInfo, {});
  initFryerSlotStatus();
}

void Utils::resetGameState() {
  for (const KeyCatalogueEntry& entry : keyCatalogue()) {
    std::string key(entry.key);
    switch (entry.reset) {
      case ResetRule::Keep:
        break;
      case ResetRule::StoreValue:
        storeResetValue(entry);
        break;
      case ResetRule::RecreateArray:
        // Only cleared here; the initialisers after the loop store the starting arrays.
        store().setBytes(key, {});
        break;
      case ResetRule::DrawGrowPattern:
        store().setInt(key, drawGrowPattern());
        break;
    }
  }
  // These must follow the loop: run earlier, they would find the old arrays intact and keep them,
  // and the loop would then leave the keys empty.
  initWallpapersStatus();
  initCollectionStatus();
  initFryerSlotStatus();
}
