#pragma once

// The two questions of the item screen before a speed-up is bought.
namespace speedup_dialog_texts {

inline constexpr const char* kTitle = "スピードアップについて";

inline constexpr const char* kExplanationBody =
    "スピードアップアイテムは、\n当アイテムを購入した後にフライヤー\nに入れたアメリカンドッグに有効"
    "と\n"
    "なります。また、スピードアップア\nイテムの効果は当アイテム購入後24時\n"
    "間有効となりますので御注意ください。";

inline constexpr const char* kReplacementBody =
    "現在使用中のスピードアップアイテ\nムがあります。新たにスピードアッ\nプアイテムを購入するとこれ"
    "まで使\n"
    "用していたアイテムが無効となり、\nこれから24時間有効となりますがよ\nろしいですか？";

}  // namespace speedup_dialog_texts
