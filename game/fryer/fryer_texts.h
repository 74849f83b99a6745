#pragma once

// What the fryer says: the questions before a speed-up, the first visit's guidance, the time
// left in a slot.
namespace FryerText {

// The two questions of the item screen before a speed-up is bought.
inline constexpr const char* kSpeedupTitle = "スピードアップについて";

inline constexpr const char* kSpeedupExplanationBody =
    "スピードアップアイテムは、\n当アイテムを購入した後にフライヤー\nに入れたアメリカンドッグに有効"
    "と\n"
    "なります。また、スピードアップア\nイテムの効果は当アイテム購入後24時\n"
    "間有効となりますので御注意ください。";

inline constexpr const char* kSpeedupReplacementBody =
    "現在使用中のスピードアップアイテ\nムがあります。新たにスピードアッ\nプアイテムを購入するとこれ"
    "まで使\n"
    "用していたアイテムが無効となり、\nこれから24時間有効となりますがよ\nろしいですか？";

// The first visit's guidance, a caption a step. Each breaks its own lines, between words: the
// plate's width would cut a word in two.
inline constexpr const char* kGuideOpenItems = "「アイテム」からタネをえらぼう";
inline constexpr const char* kGuideChooseNormalSeed = "「ふつうのタネ」をえらぼう\n（無料）";
inline constexpr const char* kGuidePutSeed = "あいているビンをタップして\nタネを入れよう";
inline constexpr const char* kGuideTapToSeeTime = "タップすると、揚げあがりまでの\n時間がわかるよ";
inline constexpr const char* kGuideWait = "揚げあがるまで待とう";
inline constexpr const char* kGuideHarvest = "揚げあがり！\nスワイプでしゅうかくしよう";

// The time left in a slot, shown for a moment when it is tapped.
inline constexpr const char* kSecondsLeft = "あと%ld秒";
inline constexpr const char* kMinutesLeft = "あと%ld分";

}  // namespace FryerText
