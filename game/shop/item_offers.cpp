#include "shop/item_offers.h"

// clang-format off
const std::array<ItemOffer, 5> kItemOffers = {{
    {"shopbtn_01_off.png", "shopbtn_01_on.png", 816, "0",     nullptr},
    {"shopbtn_02_off.png", "shopbtn_02_on.png", 686, "22",    nullptr},
    {"shopbtn_03_off.png", "shopbtn_03_on.png", 556, "55",    nullptr},
    {"shopbtn_04_off.png", "shopbtn_04_on.png", 426, "240円", "2xspeedup"},
    {"shopbtn_05_off.png", "shopbtn_05_on.png", 296, "600円", "5xspeedup"},
}};
// clang-format on
