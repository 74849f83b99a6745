#pragma once

// The two notices of the point shop.
namespace point_shop_texts {

inline constexpr const char* kCapTitle = "A-POINTの上限";
inline constexpr const char* kCapBody =
    "A-POINTが上限値に達している\nため購入することができません。";

inline constexpr const char* kGiftTitle = "壁紙プレゼント！";
inline constexpr const char* kGiftBody =
    "課金をしていただいたので、\n壁紙をプレゼントさせていただきます！\n"
    "タイトル画面”壁紙”で御確認ください。";

}  // namespace point_shop_texts
