#pragma once

#include "shop/iap_type.h"

#include <array>
#include <string_view>

/// One A-POINT pack of the point shop.
struct PointPack {
  IAPType type;
  int apoint;
  /// The amount and the price, spaced out to 27 characters.
  const char* priceLabel;
};

/// The five packs, in the order of their buttons from the top.
extern const std::array<PointPack, 5> kPointPacks;

/// The pack of `type`; null for a product that is no pack.
const PointPack* pointPackOf(IAPType type);
/// The pack sold under `productName` ("1300apoint"); null for any other name.
const PointPack* pointPackNamed(std::string_view productName);
/// The pack the store confirms as `productId`: the application id, ".", the product name;
/// null for any other identifier.
const PointPack* pointPackConfirmedAs(std::string_view productId);
