#pragma once

namespace rules {

inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 999;

/// LEVEL (1-999) for an A-POINT history value; any value below 100, negative ones included,
/// is LEVEL 1.
int levelFromHistory(int history);

}  // namespace rules
