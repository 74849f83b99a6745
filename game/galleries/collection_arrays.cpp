/*
 * Loads, edits and saves the collection statuses as four parallel arrays, one per member position,
 * with the group as the index in each. Reading a group thus gathers one element from every array.
 * Changes stay in the object until save() writes them back.
 */
#include "galleries/collection_arrays.h"

#include "state/store_keys.h"
#include "state/utils.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, CollectionArrays::kMembers> kKeys = {
    StoreKey::kCollectionStatus1, StoreKey::kCollectionStatus2, StoreKey::kCollectionStatus3,
    StoreKey::kCollectionStatus4};

// Checks the group number only, not the array lengths. A default-constructed object holds empty
// arrays, so group() and markSeen() need one that came from load().
bool inRange(int group) { return group >= 0 && group < CollectionArrays::kGroupCount; }

}  // namespace

CollectionArrays CollectionArrays::load() {
  CollectionArrays loaded;
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    loaded.arrays_[k] = Utils::getIntArrayForKey(kKeys[k], Utils::kCollectionRowCount);
  }
  return loaded;
}

void CollectionArrays::save() const {
  for (std::size_t k = 0; k < kKeys.size(); ++k) Utils::setIntArrayForKey(kKeys[k], arrays_[k]);
}

CollectionArrays::Group CollectionArrays::group(int group) const {
  Group members{};
  if (!inRange(group)) return members;
  for (std::size_t k = 0; k < arrays_.size(); ++k) {
    members[k] = arrays_[k][static_cast<std::size_t>(group)];
  }
  return members;
}

// Statuses 0, 1, 2, 1 become 0, 2, 2, 2: a character not made yet must not turn into a seen one.
void CollectionArrays::markSeen(int group) {
  if (!inRange(group)) return;
  for (std::vector<int32_t>& array : arrays_) {
    int32_t& status = array[static_cast<std::size_t>(group)];
    if (status == kNew) status = kSeen;
  }
}

// Counts new and seen members alike, as both lie above kNotMade.
bool CollectionArrays::anyMade(const Group& members) {
  return std::any_of(members.begin(), members.end(), [](int32_t s) { return s > kNotMade; });
}

bool CollectionArrays::anyNew(const Group& members) {
  return std::any_of(members.begin(), members.end(), [](int32_t s) { return s == kNew; });
}
