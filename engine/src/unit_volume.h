#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Volumes and gains run from 0 to 1; anything else (NaN included) is brought into range.
inline float clampUnit(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace engine
