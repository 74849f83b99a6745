/*
 * Finds a pack in the fixed table by type, by sold name or by the store's identifier; the last
 * strips the application id and hands the rest to the name lookup. The pointers returned lead into
 * the table, so they stay valid and are not to be freed.
 */
#include "shop/point_packs.h"

#include "shop/application_id.h"

#include <string>

// clang-format off
const std::array<PointPack, 5> kPointPacks = {{
    {IAPType::Apoint400,   400,    "400 A-POINT            120円"},
    {IAPType::Apoint1300,  1'300,  "1,300 A-POINT          360円"},
    {IAPType::Apoint2300,  2'300,  "2,300 A-POINT          600円"},
    {IAPType::Apoint4800,  4'800,  "4,800 A-POINT        1,200円"},
    {IAPType::Apoint10000, 10'000, "10,000 A-POINT       2,200円"},
}};
// clang-format on

const PointPack* pointPackOf(IAPType type) {
  for (const PointPack& pack : kPointPacks) {
    if (pack.type == type) return &pack;
  }
  return nullptr;
}

const PointPack* pointPackNamed(std::string_view productName) {
  for (const PointPack& pack : kPointPacks) {
    if (iapProductName(pack.type) == productName) return &pack;
  }
  return nullptr;
}

const PointPack* pointPackConfirmedAs(std::string_view productId) {
  const std::string prefix = std::string(kApplicationId) + ".";
  // With the id "local.test", "local.test.1300apoint" leaves "1300apoint" and finds the 1,300
  // pack. An identifier shorter than the prefix is compared whole and fails to match.
  if (productId.substr(0, prefix.size()) != prefix) return nullptr;
  return pointPackNamed(productId.substr(prefix.size()));
}
