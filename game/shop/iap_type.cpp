/*
 * Looks up a product's sold name by its enum value, so the table must keep the order of IAPType.
 */
#include "shop/iap_type.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<const char*, 7> kProductNames = {
    "400apoint", "1300apoint", "2300apoint", "4800apoint", "10000apoint", "2xspeedup", "5xspeedup",
};

}  // namespace

std::string iapProductName(IAPType type) {
  // A negative value casts to a huge index and so gets "" too.
  const auto index = static_cast<std::size_t>(type);
  return index < kProductNames.size() ? kProductNames[index] : "";
}
