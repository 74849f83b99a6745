#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// The four collection status arrays ("UD_COLLECTION_STATUS_1" ... "_4"), 22 groups each:
/// member k (0-3) of group g (0-21) is character 4g + k + 1. A status is 0 (not made yet),
/// 1 (made, new) or 2 (made and looked at).
class CollectionArrays {
 public:
  static constexpr int kGroupCount = 22;
  static constexpr int kMembers = 4;
  static constexpr int32_t kNotMade = 0;
  static constexpr int32_t kNew = 1;
  static constexpr int32_t kSeen = 2;

  using Group = std::array<int32_t, kMembers>;

  /// The arrays as stored now; a missing or damaged array reads as zeros.
  static CollectionArrays load();
  /// Stores all four arrays whole.
  void save() const;

  /// The four member states of group `group`, in array order; zeros outside 0-21.
  Group group(int group) const;
  /// Every new member of group `group` becomes seen; others stay as they are.
  void markSeen(int group);

  static bool anyMade(const Group& members);
  static bool anyNew(const Group& members);

 private:
  std::array<std::vector<int32_t>, kMembers> arrays_;
};
