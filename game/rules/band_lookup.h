#pragma once

#include <span>

namespace rules {

/// The last band whose `first` is at most key; the first band when key lies below them all.
/// Bands are sorted by `first`, ascending, and never empty.
template <class Band>
const Band& bandFor(std::span<const Band> bands, int key) {
  const Band* found = &bands.front();
  for (const Band& band : bands) {
    if (band.first > key) break;
    found = &band;
  }
  return *found;
}

}  // namespace rules
