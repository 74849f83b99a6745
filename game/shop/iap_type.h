#pragma once

#include <string>

/// The products of the purchase service: the five A-POINT packs of the point shop and the two
/// speed-ups of the item screen.
enum class IAPType : int {
  Apoint400 = 0,
  Apoint1300 = 1,
  Apoint2300 = 2,
  Apoint4800 = 3,
  Apoint10000 = 4,
  Speedup2x = 5,
  Speedup5x = 6,
};

/// The name the purchase service sells `type` under ("400apoint" ... "5xspeedup"); "" for a
/// value outside the catalogue.
std::string iapProductName(IAPType type);
